#pragma once

#include "framework/Framework.h"
#include "rules/model/Enums.h"

namespace tg
{

class Animator;
class FontSwitcher;
class Image;

struct PopUpConfigUI
{
    tg::AgeType AgeType{};
    std::string TextID;
    Color ColorEffect;
};

/// Announces a new age. It is done when its opening clip has played, or at a tap once a part of it has.
class AgeTransitionView final : public Component
{
public:
    /// An age without a configuration changes nothing.
    void PreparePanel(AgeType p_age);
    const PopUpConfigUI* FindPopUpConfigByAge(AgeType p_age) const;
    void OnClickToClose();

    Event<Node&> OnTransitionDone;

    float m_minimumPercentToClose = 0.2f;
    Ref<Image> m_illustrationLeft;
    Ref<Image> m_illustrationRight;
    Ref<Image> m_illustrationRightShadow;
    Ref<Image> m_colorizeEffect;
    Ref<FontSwitcher> m_title;
    Ref<Animator> m_animator;
    std::vector<PopUpConfigUI> m_popUpConfig;

private:
    void OnEnable() override;
    void Update() override { m_elapsedTime += Time::DeltaTime(); }
    void TransitionDone();

    float m_elapsedTime = 0;
    float m_minimumTimeToClose = 0;
    bool m_done = false;
};

/// Shows the pop-up over and over, with a random age each time.
class PopUpAgeTest final : public Component
{
public:
    Ref<AgeTransitionView> m_popUp;
    bool infiniteAnim = true;
    float m_secBetweenAnimation = 6;

private:
    void OnEnable() override { StartRoutine(Replay()); }
    Routine Replay();
};

} // namespace tg
