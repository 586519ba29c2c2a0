#pragma once

#include "match/online/OnlineMatchFinder.h"
#include "platform/engine/scene/Node.h"

namespace tg
{

class Animator;
class FontSwitcher;
class PictoConfigView;
class ScreenManager;
class Text;
class TextConfigView;

/// The progress of a quick-match search: what it looks for, and for how long it has been looking.
class QuickMatchResearchView final : public Component
{
public:
    void AvoidResearch() { m_onlineMatchFinder->AvoidResearch(false); }

    Ref<FontSwitcher> m_title;
    Ref<PictoConfigView> m_chieftains;
    Ref<PictoConfigView> m_harbors;
    Ref<TextConfigView> m_nbPlayer;
    Ref<Text> m_time;
    Ref<Node> m_foundPanel;
    Ref<Node> m_researchPanel;
    /// Holds the cancel button.
    Ref<Node> m_PanelAvoidResearch;
    /// Gets the trigger "ShowAndHide" when the search widens.
    Ref<Animator> m_animatorFiltresUpdateText;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetUIMode(bool p_gameFound);
    void ShowQuickMatchResearchUI(FlexConfigResearch p_level, const MatchConfig& p_filter);
    void HandleOnStartResearch();
    void HandleOnEndResearch() { m_PanelAvoidResearch->SetActive(false); }
    void HandleOnFlexibilityUpdate(FlexConfigResearch p_level);
    void HandleOnMatchFound() { SetUIMode(true); }

    Ref<OnlineMatchFinder> m_onlineMatchFinder;
};

/// Opens the panel of a search or of an online match being created. Its node needs a `ScreenManager`.
class LoadingView final : public Component
{
public:
    Ref<Animator> m_quickMatchResearch;
    Ref<Animator> m_createMatch;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleOnStartResearch();
    void HandleOnCreatingOnlineMatch();

    Ref<OnlineMatchFinder> m_onlineMatchFinder;
    Ref<ScreenManager> m_screenManager;
};

} // namespace tg
