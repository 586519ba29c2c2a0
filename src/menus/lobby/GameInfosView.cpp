/*
 * Describes the match in the lobby through badges, pictograms and a name. Two classes here are
 * called `GameInfosView`: the one in `Tollgard` creates its badges when a player is bound and
 * destroys them when unbound, while the one directly in `tg` fills pictograms that already exist.
 * That one and `GameNameView` look for their data at each update and disable themselves once they
 * have shown it.
 */
#include "menus/lobby/GameInfosView.h"

#include "match/controller/NetworkGameController.h"
#include "match/setup/GameManager.h"
#include "menus/lobby/ConfigViews.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{

void GameInfoView::InitGameInfo(GameMode p_gameMode)
{
    if (GameManager::IsOnlineMode(p_gameMode))
        Show("TXT_Internet", m_spriteGameModeOnline);
    else if (p_gameMode == GameMode::Local)
        Show("TXT_Local", m_spriteGameModeLocal);
}

void GameInfoView::InitGameInfo(GameExtension p_extension)
{
    if (p_extension == GameExtension::Chieftains)
        Show("TXT_Chieftains", m_spriteGameExtensionChieftains);
    else if (p_extension == GameExtension::Harbors)
        Show("TXT_Harbors", m_spriteGameExtensionHarbors);
}

void GameInfoView::Show(const char* p_titleKey, const std::string& p_sprite)
{
    m_txtGameInfoTitle->UpdateText(p_titleKey);
    m_illustrationGameInfo->m_sprite = ImageProxy::Instance()->GetIngameUI(p_sprite);
}

void Tollgard::GameInfosView::RegisterView()
{
    AddBadge().InitGameInfo(game()->GameMode());
    // `Standard` has no title or sprite in `InitGameInfo`, so without this test it could add a
    // badge that still shows its template's contents. With only Harbors in use, the row is the
    // mode and then Harbors.
    for (const GameExtension extension : EnumValues<GameExtension>())
        if (extension != GameExtension::Standard && game()->IsExtensionUsed(extension))
            AddBadge().InitGameInfo(extension);
}

GameInfoView& Tollgard::GameInfosView::AddBadge()
{
    auto& badge = Instantiate<GameInfoView>(m_gameInfoTemplate, *m_gameInfoContener);
    badge.SetSortingLayer(sortingLayerID(), 1);
    return badge;
}

void Tollgard::GameInfosView::CleanGameInfos()
{
    // Every child of the container goes, whatever created it, so the container should hold nothing
    // but badges.
    for (Node* badge : m_gameInfoContener->Children())
        badge->Destroy();
}

void GameInfosView::Update()
{
    const NetworkGameController* controller = NetworkGameController::Instance();
    const Game* game = controller ? controller->TG_Game() : nullptr;
    // The controller or its game may not be there yet; the next update tries again.
    if (!game)
        return;
    m_pictoChieftains->SetState(game->IsExtensionUsed(GameExtension::Chieftains));
    m_pictoHarbors->SetState(game->IsExtensionUsed(GameExtension::Harbors));
    m_pictoRandom->SetState(game->RandomMonuments());
    m_pictoInit = true;
    // Ends the polling, so the options are read once. A later change does not show unless the
    // component is enabled again.
    SetEnabled(false);
}

void GameNameView::Update()
{
    const NetworkGameController* controller = NetworkGameController::Instance();
    const std::string matchName = controller ? controller->GameName() : "";
    // An empty name counts as not known yet, so the view stays enabled and keeps looking.
    if (matchName.empty())
        return;
    const auto attributes = GameManager::ExtractCustomizedMatchAttributes(matchName);
    // A name that can be parsed as a customized match shows only its display name; any other name
    // is shown whole.
    node().Get<Text>()->SetLiteral(attributes ? attributes->displayName : matchName);
    SetEnabled(false);
}

} // namespace tg
