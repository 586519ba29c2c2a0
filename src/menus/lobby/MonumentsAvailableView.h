#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class CurrentMonumentFocus;
class Image;
class Text;
struct Monument;

/// One Monument of the list, with the name of whoever holds it.
class MonumentAvailableView final : public Component
{
public:
    void SetMonument(const Monument& p_monument);
    void SetCurrentMonumentFocusComponent(const Ref<CurrentMonumentFocus>& p_focus);
    /// Null when nobody holds it. It turns grey when a human does.
    void SetMonumentPickedUI(const TG_Player* p_player);
    void SetFocusUI(bool p_isFocused) { m_focusMonument->SetActive(p_isFocused); }
    void OnClickMonumentAvailable();

    Ref<Image> m_monumentIllustration;
    Ref<Node> m_focusMonument;
    Ref<Text> m_textMonumentName;
    Ref<Text> m_textPlayerName;
    /// What the holder's name is written on; hidden while there is no name.
    Ref<Node> m_playerNamePlate;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateFocus();

    const Monument* m_monument = nullptr;
    Ref<CurrentMonumentFocus> m_currentMonumentFocusComponent;
};

/// The list of all the Monuments of the match.
class MonumentsAvailableView final : public BasePlayerView
{
public:
    Ref<CurrentMonumentFocus> m_currentMonumentFocusComponent;
    Template m_monumentAvailableViewTemplate;
    Ref<Node> m_monumentAvailableViewParent;

private:
    void RegisterView() override;
    void UnregisterView() override;

    void BuildList();
    void ShowHolders();

    std::map<int, Ref<MonumentAvailableView>> m_monumentAvailableViewList;
};

} // namespace tg
