/*
 * Opens the match menu on its main page, moves on to the settings and leaves the match, while a
 * separate button toggles the whole menu.
 */
#include "views/screen/controls/InGameMenuView.h"

#include "match/controller/NetworkGameController.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/input/Input.h"
#include "ui/input/AndroidBackButton.h"
#include "ui/panels/ScreenManager.h"

namespace tg
{

void InGameMenuView::OnEnable()
{
    // Hides settings left over from the last visit before the main page opens.
    m_settingsMenu->node().SetActive(false);
    m_screenManager->OpenPanel(m_mainMenu);
}

void InGameMenuView::LeaveGame()
{
    if (NetworkGameController* controller = NetworkGameController::Instance(); controller && player())
        controller->DisconnectAndLeave();
}

void InGameMenuView::ShowSettingsMenu()
{
    if (player())
        m_screenManager->OpenPanel(m_settingsMenu);
}

void ButtonInGameMenuView::ShowMenu()
{
    if (m_gameMenuGO)
        m_gameMenuGO->SetActive(!m_gameMenuGO->IsActiveInHierarchy());
}

void ButtonInGameMenuView::Update()
{
    // An open modal that has claimed the back key keeps it from toggling the menu.
    if (Input::WasKeyReleased(Key::Escape) && !AndroidBackButton::IsTakenByModal())
        ShowMenu();
}

} // namespace tg
