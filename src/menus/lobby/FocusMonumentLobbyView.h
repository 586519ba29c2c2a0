#pragma once

#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

class CurrentMonumentFocus;
class Image;
class MonumentBarView;
class MonumentBasePowerView;
class Text;

/// The Monument in focus, large, with what its face gives from the start and at each step.
class FocusMonumentLobbyView final : public BaseSortingLayer
{
public:
    void UpdateMonumentUI(int p_monumentID, char p_face);

    Ref<CurrentMonumentFocus> m_currentMonumentFocus;
    Ref<Image> m_monumentIllustration;
    Template m_monumentBarViewTemplate;
    Ref<Node> m_monumentBarViewParent;
    Ref<Text> m_textMonument;
    Ref<Node> m_monumentPowersTransform;
    Template m_monumentBasePowerTemplate;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowFocus();

    Ref<MonumentBarView> m_monumentBarView;
    Ref<MonumentBasePowerView> m_monumentBasePowersView;
};

} // namespace tg
