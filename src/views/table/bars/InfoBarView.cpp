/*
 * Builds a player's four counters on demand and keeps them in step with the match. Registration
 * fills each counter without animation and then follows its update action. When such an action
 * arrives, the same lookup finds the counter and its new value, the counter animates, and its
 * callback reports the action as done. Sounds and the choice of coin counter depend on whether the
 * player is the local human.
 */
#include "views/table/bars/InfoBarView.h"

#include "rules/state/Game.h"
#include "rules/state/TG_Player.h"
#include "views/table/bars/PlayerGoldCountView.h"

namespace tg
{

ElementCountView& InfoBarView::coinCountView()
{
    if (!m_coinCount)
    {
        // Decided once, when the counter is made: a later change of player does not swap the
        // template. Without a purse template, the local human gets the plain counter too.
        const bool purse = IsLocalHuman() && m_playerGoldCountView;
        m_coinCount = AddCounter(purse ? m_playerGoldCountView : m_elementCountTemplate, Element::Coin);
        // ElementCountView itself knows no player, so a counter that needs one, such as the purse,
        // is found through this interface.
        if (auto* view = m_coinCount->node().Get<IPlayerView>())
            view->SetPlayer(player());
        if (PlaysSounds())
            m_coinCount->SetupFXSounds(FXManager::UIFX_Type::WinCoin, FXManager::UIFX_Type::LooseCoin);
    }
    return *m_coinCount;
}

ElementCountView& InfoBarView::debtCountView()
{
    if (!m_debtCount)
    {
        m_debtCount = AddCounter(m_elementCountTemplate, Element::DebtToken);
        m_debtCount->SetHideEmpty(true);
    }
    return *m_debtCount;
}

ElementCountView& InfoBarView::shieldCountView()
{
    if (!m_shieldCount)
    {
        m_shieldCount = AddCounter(m_elementCountTemplate, Element::ShieldToken);
        if (PlaysSounds())
            m_shieldCount->SetupFXSounds(FXManager::UIFX_Type::Shield, FXManager::UIFX_Type::Shield);
    }
    return *m_shieldCount;
}

ElementCountView& InfoBarView::diplomacyCountView()
{
    if (!m_diplomacyCount)
    {
        m_diplomacyCount = AddCounter(m_elementCountTemplate, Element::DiplomacyToken);
        // One token is a bare pictogram, two show the number 2, and none hides the counter.
        m_diplomacyCount->SetMinShowCount(2);
        m_diplomacyCount->SetHideEmpty(true);
    }
    return *m_diplomacyCount;
}

ElementCountView& InfoBarView::AddCounter(const Template& p_template, Element p_element)
{
    auto& counter = Instantiate<ElementCountView>(p_template, node());
    counter.node().SetName(std::string(ToString(p_element)) + "Count");
    AddSortingLayerChild(&counter, 2);
    counter.SetElement(p_element);
    return counter;
}

void InfoBarView::RegisterView()
{
    using enum ActionView;
    for (const ActionView action : {GOLD_UPDATE, DEBTS_UPDATE, SHIELDS_UPDATE, DIPLOMACY_TOKEN_UPDATE})
    {
        const auto [counter, value] = ReadingFor(action);
        counter.SetCount(value);
        FollowStepAction(action, {this, &InfoBarView::HandleUpdate});
    }
}

void InfoBarView::HandleUpdate(ActionView p_action)
{
    const auto [counter, value] = ReadingFor(p_action);
    // The report waits for the end of the count: at 0.1 seconds a unit, going from 3 to 6 coins
    // holds it for about 0.3 seconds. A hidden counter reports at once.
    counter.SetCountAnimated(value, {this, [this, p_action] { ReportDone(p_action); }});
}

InfoBarView::Reading InfoBarView::ReadingFor(ActionView p_action)
{
    switch (p_action)
    {
    case ActionView::GOLD_UPDATE: return {coinCountView(), player()->Gold()};
    case ActionView::DEBTS_UPDATE: return {debtCountView(), player()->Debts()};
    case ActionView::SHIELDS_UPDATE: return {shieldCountView(), player()->Shields()};
    // Stands for DIPLOMACY_TOKEN_UPDATE. Another action added to the list in RegisterView needs
    // its own case, or it would drive the diplomacy counter.
    default: return {diplomacyCountView(), player()->DiplomacyTokens()};
    }
}

bool InfoBarView::IsLocalHuman() const { return player() && player()->IsLocalHumanPlayer(); }

bool InfoBarView::PlaysSounds() const
{
    // Without a game the sounds stay on; only a tutorial silences the local human's counters.
    return IsLocalHuman() && !(game() && game()->GameMode() == GameMode::Tutorial);
}

} // namespace tg
