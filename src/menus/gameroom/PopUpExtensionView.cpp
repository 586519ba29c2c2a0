/*
 * Fills and opens the pop-up for one expansion, and remembers its record so that GoToTutorial
 * knows which tutorial to start.
 */
#include "menus/gameroom/PopUpExtensionView.h"

#include "match/setup/GameManager.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/draw/Image.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/panels/ScreenBlur.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{

void PopUpExtensionView::ShowPopUp(GameExtension p_extension)
{
    const auto config = std::ranges::find(m_extensionConfig, p_extension, &ExtensionConfig::Extension);
    if (config == m_extensionConfig.end())
        return;
    // A copy, so the choice survives later changes to the list of records.
    m_currentExtensionConfig = *config;

    m_illusExtension->m_sprite = ImageProxy::Instance()->GetGameroomUI(config->IllustrationRscName);
    m_titleIllusExtension->m_sprite = ImageProxy::Instance()->GetGameroomUI(config->IllustrationTitleRscName);
    m_textDescription->UpdateText(config->TextIDDescription);
    node().SetActive(true);
    m_screenBlur->RenderBlur();
    m_animator->SetBool("open", true);
}

void PopUpExtensionView::GoToTutorial()
{
    // Starts nothing before a pop-up has been shown, or when the record is for an expansion other
    // than these two.
    for (const GameExtension extension : {GameExtension::Chieftains, GameExtension::Harbors})
        if (m_currentExtensionConfig && m_currentExtensionConfig->Extension == extension)
            GameManager::Instance()->StartTutorial(extension);
}

} // namespace tg
