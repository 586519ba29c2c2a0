/*
 * Changes a player's board, heroes and monument on the host, and applies the powers of the action
 * held in m_nextAction. Adding a card only writes the list; the list's change callback then
 * updates the agent, raises the event and, where the state is writable, sets off the powers that
 * answer a played card. The action must therefore be stored before its card is added, and cleared
 * only once its powers have been applied.
 */
#include "rules/agent/TG_IA.h"
#include "rules/agent/TG_IACost.h"
#include "rules/database/S_DataBase.h"
#include "rules/model/GameEvent.h"
#include "rules/state/HostOnly.h"
#include "rules/state/WireForms.h"

namespace tg
{
namespace
{

/// The step that lets its builder play the last card of an age.
constexpr int LAST_CARD_MONUMENT = 3;
constexpr char LAST_CARD_FACE = 'B';
constexpr int LAST_CARD_STEP = 2;

} // namespace

// Cards

void TG_Player::AddCardOnBoard(int p_cardID)
{
    if (RequireHost(*this))
        m_cardsOnBoards.Add(p_cardID);
}

void TG_Player::OnBoardCardsUpdated(ListOperation p_operation, int p_index)
{
    // Other operations bring no new card, and after them the index need not name an entry.
    if (p_operation != ListOperation::Add && p_operation != ListOperation::Insert)
        return;
    const int cardID = m_cardsOnBoards[p_index];
    m_IA->UpdatePlayerBoard();
    OnNewCardOnBoard.Raise(cardID);

    const Card* card = S_DataBase::Instance()->GetCard(cardID);
    if (!card || !IsWritable(*this))
        return;
    // The whole action is compared, not just the payment: a card fetched from the discard pile
    // arrives under PLAY_FROM_DISCARD and so never counts as chained.
    const bool isChained = m_nextAction->ActionType == CardActionType::PLAY && m_nextAction->CardID == cardID &&
                           m_nextAction->Payment.Type == PaymentType::Chainable;
    OnGameEvent(GameEventPlayCard(card->Color(), isChained));
}

void TG_Player::ApplyCardActionPowers()
{
    if (!RequireHost(*this) || m_nextAction->ActionType != CardActionType::PLAY)
        return;
    // The agent still holds the candidates that it computed for this choice, with their costs, so
    // it can play the card by its ID.
    if (!m_choiceInherited)
        return m_IA->PlayHandCard(m_nextAction->CardID);

    // The previous host's candidates are gone, but the payment still tells whether the card was chained.
    if (const Card* card = S_DataBase::Instance()->GetCard(m_nextAction->CardID))
        TG_IACard(*card, std::make_shared<TG_IACost>(m_nextAction->Payment.Type)).PlayForPlayer(*m_IA);
}

void TG_Player::ClearNextAction()
{
    if (!RequireHost(*this))
        return;
    // The two are reset together, or the next choice would be treated as one inherited from
    // another host.
    m_nextAction = CardAction();
    m_choiceInherited = false;
}

// With no cloning under way the list is empty, which makes ExecuteCardClonage refuse whatever card
// it is given.
std::vector<int> TG_Player::GetClonableCards() const
{
    if (!m_currentClone->cloning)
        return {};
    return m_IA->GetColorCardIDList(m_currentClone->element, m_currentClone->range);
}

// Chieftains

void TG_Player::ExecuteAddHero(int p_cardID)
{
    if (RequireHost(*this))
        m_heroes.Add(p_cardID);
}

void TG_Player::ExecuteRemoveHero(int p_cardID)
{
    if (RequireHost(*this))
        m_heroes.Remove(p_cardID);
}

void TG_Player::DrawHero(int p_count)
{
    if (!RequireHost(*this))
        return;
    // A draw of -1 adds nothing, so the player may end up with fewer than p_count heroes.
    for (int drawn = 0; drawn < p_count; ++drawn)
        if (const int cardID = m_game->DrawChieftainCard(); cardID != -1)
            m_heroes.Add(cardID);
}

// The Monument

const MonumentFace* TG_Player::GetMonumentFace() const
{
    const Monument* monument = S_DataBase::Instance()->GetMonument(MonumentID());
    return monument ? monument->GetFace(MonumentFace()) : nullptr;
}

const MonumentStep* TG_Player::GetLastMonumentStepBuilt() const
{
    const tg::MonumentFace* face = GetMonumentFace();
    // Steps are counted from one but stored from zero: with 2 built, the last is Steps()[1]. No
    // step built, or a count beyond the face, gives null.
    const int built = MonumentStepsBuild();
    return face && built > 0 && built <= std::ssize(face->Steps()) ? face->Steps()[built - 1] : nullptr;
}

// The number of steps built is also the index of the next one: with 1 built, Steps()[1] is added.
// ExecutePlayHero runs the step's powers only if this returns true, so an unknown face or a
// finished monument must return false.
bool TG_Player::BuildNextMonumentStep(int p_cardID, AgeType p_age)
{
    const tg::MonumentFace* face = GetMonumentFace();
    if (!RequireHost(*this) || !face || MonumentStepsBuild() >= std::ssize(face->Steps()))
        return false;
    m_monumentStepsBuilt.Add({face->Steps()[MonumentStepsBuild()]->ID(), p_cardID, ToInt(p_age)});
    return true;
}

void TG_Player::ApplyMonumentStepPowers()
{
    if (RequireHost(*this) && m_nextAction->ActionType == CardActionType::BUILD_MONUMENT)
        m_IA->PlayMonument();
}

// The action is part of the test so that the right holds only while the build of that step is the
// current action. Once ClearNextAction has run, the same monument gives false.
bool TG_Player::ActivePlayLastCardThisTurn() const
{
    return MonumentID() == LAST_CARD_MONUMENT && MonumentFace() == LAST_CARD_FACE &&
           MonumentStepsBuild() == LAST_CARD_STEP && m_nextAction->ActionType == CardActionType::BUILD_MONUMENT;
}

} // namespace tg
