/*
 * Offers the return to a match that was left, for a limited time. OnEnable decides whether to make
 * the offer, Update counts it down on the slider, and FindMatch can confirm or end it early. These
 * paths meet in CanJoinMatch, which switches the panels and, on refusal, clears the shared record
 * in `S_CurrentGame`.
 */
#include "menus/browser/RejoinGameController.h"

#include "match/network/TG_NetworkManager.h"
#include "match/online/LeaveGameChecker.h"
#include "match/online/S_CurrentGame.h"
#include "match/setup/GameManager.h"
#include "platform/engine/controls/Slider.h"
#include "ui/panels/ScreenManager.h"

namespace tg
{
namespace
{

S_CurrentGame& Record() { return *S_CurrentGame::Instance(); }

} // namespace

void RejoinGameController::OnEnable()
{
    m_canJoinMatch = false;
    if (!GameManager::Instance()->ForceLeavedGameReconnection)
    {
        Trace::TLogInfo(TAG,
                        "GameManager.Instance.ForceLeavedGameReconnection est set to FALSE, ne recherche pas si une "
                        "partie a été quittée.",
                        Record().MatchID, Record().MatchDomain);
        // Opens the panel directly instead of through CanJoinMatch(false), so the record is kept.
        return m_screenManager->OpenPanel(m_findGamePanel);
    }
    // The slider is also the clock: its value is the number of seconds shown so far, from 0 to
    // 180.
    m_sliderDeserteur->SetRange(0, DESERTEUR_TIME_SEC);
    m_sliderDeserteur->SetValue(0);
    CanJoinMatch(LeaveGameChecker::NeedToReconnect());
}

void RejoinGameController::Update()
{
    if (!m_canJoinMatch)
        return;
    // The offer ends when the time is up, or when either number in the record has become 0.
    if (m_sliderDeserteur->value() >= m_sliderDeserteur->maxValue() || Record().MatchID == 0 ||
        Record().MatchDomain == 0)
        CanJoinMatch(false);
    else
        m_sliderDeserteur->SetValue(m_sliderDeserteur->value() + Time::DeltaTime());
}

void RejoinGameController::CanJoinMatch(bool p_state)
{
    m_canJoinMatch = p_state;
    m_screenManager->OpenPanel(p_state ? m_reconnectToGamePanel : m_findGamePanel);
    if (!p_state)
        Record().LeaveGame();
}

void RejoinGameController::RejoinMatch()
{
    if (m_canJoinMatch)
        LeaveGameChecker::RejoinMatch();
}

// A list would not do: a match that has started is in none.
void RejoinGameController::FindMatch()
{
    MatchMaker* matchMaker = TG_NetworkManager::Instance()->StartMatchMaker();
    if (!matchMaker)
        return;
    // Remembered so that a late answer about one match is not applied to another.
    const std::uint64_t id = Record().MatchID;
    matchMaker->MatchExists({id, Record().MatchDomain}, [self = Ref<RejoinGameController>(*this),
                                                         id](bool p_success, const std::string&, bool p_exists) {
        // The view may be gone or the offer over by the time the answer comes. A failed request
        // changes nothing.
        if (self && self->m_canJoinMatch && p_success && Record().MatchID == id)
            self->CanJoinMatch(p_exists);
    });
}

void LeavedGameController::RejoinGame() { LeaveGameChecker::RejoinMatch(); }

void LeavedGameController::SurrendGame() { Record().LeaveGame(); }

} // namespace tg
