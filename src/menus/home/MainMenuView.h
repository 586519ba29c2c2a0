/*
 * Switches the home screen between its panels by handing the chosen animator to one ScreenManager,
 * and routes the back key to the main content while the screen is enabled.
 */
#pragma once

#include "ui/input/AndroidBackButton.h"
#include "ui/panels/ScreenManager.h"

namespace tg
{

/// The panels of the home screen. The back key leads from any of them to the main one.
class MainMenuView final : public Component
{
public:
    void ShowMainContent() { m_screenManager->OpenPanel(m_animatorMainContent); }
    void ShowCredits() { m_screenManager->OpenPanel(m_animatorCredits); }
    void ShowParameters() { m_screenManager->OpenPanel(m_animatorParameters); }
    void ShowBotNames() { m_screenManager->OpenPanel(m_animatorBotNames); }
    void ShowTutos() { m_screenManager->OpenPanel(m_animatorTutoriels); }
    void ShowRules() { m_screenManager->OpenPanel(m_animatorRules); }

    // The manager and the panels are assigned from outside. They are used without a test, so each
    // must be set before its Show method is called.
    Ref<ScreenManager> m_screenManager;
    Ref<Animator> m_animatorMainContent;
    Ref<Animator> m_animatorCredits;
    Ref<Animator> m_animatorParameters;
    Ref<Animator> m_animatorBotNames;
    Ref<Animator> m_animatorTutoriels;
    Ref<Animator> m_animatorRules;

private:
    // The back button is optional: without one on this node, the subscriptions below are skipped
    // and the panels still work.
    void Awake() override { m_androidBackButton = node().Get<AndroidBackButton>(); }

    void OnEnable() override
    {
        if (m_androidBackButton)
            m_androidBackButton->OnAndroidBackButton.Add(this, &MainMenuView::ShowMainContent);
    }

    void OnDisable() override
    {
        if (m_androidBackButton)
            m_androidBackButton->OnAndroidBackButton.RemoveAll(this);
    }

    Ref<AndroidBackButton> m_androidBackButton;
};

} // namespace tg
