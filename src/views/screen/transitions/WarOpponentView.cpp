/*
 * Fills and animates the card of one conflict. Its animated steps go through Play, which sets an
 * animator flag and calls back when the named state is reached; the callbacks raise the events
 * that let the owner move on. A swap is a close whose callback opens the card again with its
 * current player. The result is worked out from both sides' tokens for the same age and stays in
 * WarResult, which the token effect reads later.
 */
#include "views/screen/transitions/WarOpponentView.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/TG_Player.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/panels/AnimatorExtension.h"
#include "ui/pictures/ImageProxy.h"
#include "views/table/bars/ElementCountView.h"

namespace tg
{
namespace
{

/// By `WarResultType`.
constexpr std::array RESULT_KEYS = {"TXT_WarWinAgainst", "TXT_WarDraw", "TXT_WarLooseAgainst", "TXT_WarImpossible"};

} // namespace

void ShowWarStanding(ElementCountView& p_counter, const SnapWarTokens& p_snapshot)
{
    // The diplomacy token is shown as one however many are held: Diplomacy 2 with Shields 5 gives
    // a count of 1, Diplomacy 0 with Shields 5 gives 5.
    const bool atPeace = p_snapshot.Diplomacy > 0;
    p_counter.SetElement(atPeace ? Element::DiplomacyToken : Element::ShieldToken);
    p_counter.SetCount(atPeace ? 1 : p_snapshot.Shields);
}

void WarOpponentView::ShowOpponent()
{
    UpdateOpponentInfos();
    // Cleared on opening, so that a later plain close does not open the card again.
    m_isSwapping = false;
    Play("Open", true, "Base Layer", "Open", {this, [this] { OnOpponentSet.Raise(*this); }});
}

void WarOpponentView::HideOpponent()
{
    // The flag is read when the closed state is reached, so SwapOpponent has to set it before
    // that.
    Play("Open", false, "Base Layer", "Closed", {this, [this] { m_isSwapping ? ShowOpponent() : void(); }});
}

void WarOpponentView::SwapOpponent()
{
    m_isSwapping = true;
    HideOpponent();
}

void WarOpponentView::ShowResult(const SnapWarTokens& p_local)
{
    const auto opponent = player() ? player()->GetWarTokensForAge(p_local.Age) : std::nullopt;
    // A card without a player and a player without tokens for that age both end as IMPOSSIBLE.
    WarResult = opponent ? GetWarResult(p_local, *opponent) : WarResultType::IMPOSSIBLE;
    // With nothing to show, the war still has to go on.
    if (!opponent)
        return OnResultShown.Raise(*this);

    const ImageProxy& images = *ImageProxy::Instance();
    // The enum's value is the index into RESULT_KEYS, so the two must keep the same order and
    // length.
    m_fswWarStatus->UpdateText(RESULT_KEYS[ToInt(WarResult)]);
    SetResultToken(WarResult == WarResultType::WIN     ? images.GetVictoryTokenSpriteByAge(p_local.Age)
                   : WarResult == WarResultType::LOOSE ? images.GetElementImage(Element::DefeatToken)
                                                       : nullptr);
    Play("ShowResult", true, "Result", "ShowResult", {this, [this] { OnResultShown.Raise(*this); }});
}

void WarOpponentView::ShowOrmelda()
{
    Play("Ormelda", true, "Ormelda", "Ormelda", {this, [this] { OnOrmeldaShown.Raise(*this); }});
}

void WarOpponentView::PlayFXShield() { FXManager::Instance()->PlayUIFX(FXManager::UIFX_Type::Shield); }

void WarOpponentView::PlayFXToken()
{
    if (WarResult == WarResultType::WIN || WarResult == WarResultType::LOOSE)
        FXManager::Instance()->PlayUIFX(FXManager::UIFX_Type::WarToken);
}

void WarOpponentView::UpdateOpponentInfos()
{
    const TG_Player* opponent = player();
    const Monument* monument = opponent ? S_DataBase::Instance()->GetMonument(opponent->MonumentID()) : nullptr;
    m_opponentName->SetLiteral(opponent ? opponent->DisplayedName() : "No Opponent");
    m_txtMonumentName->SetLiteral(monument ? monument->Name() : "");
    m_opponentMonumentRenderer->m_sprite =
        opponent ? ImageProxy::Instance()->GetMonumentIllustration(opponent->MonumentID(),
                                                                   ImageProxy::MonumentIllustrationType::Full)
                 : nullptr;
    SetResultToken(nullptr);

    m_elementCountTransform->SetActive(opponent != nullptr);
    // Without a snapshot the counter keeps what it showed before.
    if (const auto snapshot = opponent ? opponent->GetLastWarTokens() : std::nullopt)
        ShowWarStanding(elementCountView(), *snapshot);
}

void WarOpponentView::SetResultToken(SpritePtr p_sprite)
{
    // The test has to come before the move, which leaves p_sprite empty.
    m_militaryResultToken->node().SetActive(p_sprite != nullptr);
    m_militaryResultToken->m_sprite = std::move(p_sprite);
}

void WarOpponentView::Play(const char* p_flag, bool p_value, const char* p_layer, const char* p_state,
                           Delegate<int> p_then)
{
    m_animator->SetBool(p_flag, p_value);
    // The state is named together with its layer, as in "Result.ShowResult", so a renamed layer or
    // state in the animator must be renamed in the callers too.
    StartRoutine(AnimatorExtension::CallWhenStateReached(
        m_animator, std::move(p_then), Format("{0}.{1}", p_layer, p_state), m_animator->GetLayerIndex(p_layer)));
}

ElementCountView& WarOpponentView::elementCountView()
{
    if (!m_elementCountView)
    {
        m_elementCountView = Instantiate<ElementCountView>(m_elementCountTemplate, *m_elementCountTransform);
        AddSortingLayerChild(m_elementCountView, 2);
    }
    return *m_elementCountView;
}

} // namespace tg
