/*
 * Writes the state of the running match into labels for developers. The overlays poll that state
 * on each update and keep little of their own, while the panel for a chosen action is filled and
 * shown on demand.
 */
#include "devtools/MatchOverlays.h"

#include "match/controller/NetworkGameController.h"
#include "match/setup/GameManager.h"
#include "platform/engine/draw/Text.h"
#include "rules/database/S_DataBase.h"

namespace tg
{

void GameInfos::Update() { node().Get<Text>()->SetText(Format("- {0} game -", GameManager::Instance()->GameMode())); }

void StateSyncInfos::Update() { node().Get<Text>()->SetText(ToString(S_DataBase::Instance()->SyncStatus())); }

void NetworkGameInfoUI::Update()
{
    // The search repeats each frame until a game exists. The frame that finds it writes nothing
    // yet; the labels follow on the next one.
    if (!m_game)
    {
        m_game = Scenes().Find<Game>();
        return;
    }
    m_txtDecks->SetText("Liste des cartes jouées :\n");
    m_extension->SetText(Format("Extensions : {0} / Age : {1}", m_game->ExtentionFlags(), m_game->Age()));
    m_txtHands->SetText({});
}

void ViewConnectionID::Update() { m_text->SetText(Describe()); }

std::string ViewConnectionID::Describe() const
{
    if (!m_gameCtrl)
        return "<color=red>NetworkGameController null</color>";
    if (!m_gameCtrl->IsActiveAndEnabled())
        return "<color=red>NetworkGameController not active</color>";
    const std::string role = m_gameCtrl->isServer() ? "Server" : "Client";
    const std::string matchID = m_gameCtrl->GameID();
    // A match without an ID shows the role alone, "Client"; with the ID 42 it reads "Client 42".
    return matchID.empty() ? role : role + " " + matchID;
}

void PNL_CarteSelected::Init(CardActionType p_type)
{
    m_text->SetText(ToString(p_type));
    node().SetActive(true);
}

} // namespace tg
