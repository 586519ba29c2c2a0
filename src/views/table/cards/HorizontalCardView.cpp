/*
 * Draws one strip from one of several sources: a card, a Monument step, a Monument face or a sale.
 * `Initialize` reads the player's action and picks the matching source, while
 * `InitializeMonumentBasePower` goes straight to the face. Whatever is newly shown goes through
 * `Draw`, which replaces the picture and powers and drops the remembered card and step; the caller
 * then sets the name.
 */
#include "views/table/cards/HorizontalCardView.h"

#include "rules/database/DBHelper.h"
#include "rules/database/LocalizedDB.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/TG_Player.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/pictures/ImageProxy.h"
#include "views/table/LazyView.h"
#include "views/table/powers/PowersView.h"

namespace tg
{

namespace
{

constexpr int SELL_POWER_ID = 52;

SpritePtr ActionPicture(const char* p_name)
{
    return ImageProxy::Instance()->GetSprite(ImageProxy::BUNDLE_CARD_HORIZONTAL, p_name);
}

void Caption(FontSwitcher& p_label, LocalizedDB* p_table, const std::string& p_key)
{
    p_label.UpdateDatabase(p_table);
    p_label.UpdateText(p_key);
}

} // namespace

void HorizontalCardView::SetCard(const Card* p_card)
{
    // Null or the card already on show draws nothing. Null still clears `m_card` below, and the
    // old picture stays.
    if (p_card && p_card != m_card)
    {
        const ImageProxy& images = *ImageProxy::Instance();
        Draw(images.GetCardIllustration(p_card, ImageProxy::CardIllustrationType::Horizontal), p_card->Powers(),
             p_card->Color());
        Caption(*m_cardName, S_DataBase::Instance()->CardNameDB(), DBHelper::stringIdFromId(p_card->CardID()));
        // `Draw` has just emptied this image, so the colour has to be set after it.
        if (m_colorRenderer)
            m_colorRenderer->m_sprite = images.GetCardBackground(p_card);
    }
    m_card = p_card;
}

void HorizontalCardView::SetMonumentStep(const MonumentStep* p_step)
{
    if (p_step && p_step != m_monumentStep)
    {
        Draw(ActionPicture("LastAction_Monument"), p_step->Powers(), Element::MonumentStep);
        Caption(*m_cardName, S_DataBase::Instance()->UIStringDB(), "TXT_BuildMonument");
    }
    // `Draw` reset this to null, so it is stored last.
    m_monumentStep = p_step;
}

void HorizontalCardView::SetMonumentFace(const MonumentFace* p_face)
{
    m_monumentFace = p_face;
    if (!p_face)
        return;
    Draw(ActionPicture("LastAction_Monument"), p_face->Powers(), Element::Monument);
    Caption(*m_cardName, S_DataBase::Instance()->MonumentNameDB(), DBHelper::stringIdFromId(p_face->MonumentID()));
    SetPopupType(PopupTrigger::PopupType::MonumentBasePower);
}

void HorizontalCardView::Initialize(const TG_Player& p_player)
{
    const S_DataBase& rules = *S_DataBase::Instance();
    const CardAction& action = p_player.NextAction();
    switch (action.ActionType)
    {
    case CardActionType::PLAY:
    case CardActionType::CLONE:
    case CardActionType::PLAY_FROM_DISCARD:
    case CardActionType::PLAY_HERO:
        SetPopupType(PopupTrigger::PopupType::CardView);
        SetCard(rules.GetCard(action.CardID));
        break;
    case CardActionType::SELL:
        SetPopupType(PopupTrigger::PopupType::None);
        InitializeSellAction();
        break;
    case CardActionType::BUILD_MONUMENT:
        SetPopupType(PopupTrigger::PopupType::MonumentStep);
        SetMonumentStep(p_player.GetLastMonumentStepBuilt());
        m_monument = rules.GetMonument(p_player.MonumentID());
        break;
    // Other actions only lose their popup; the strip keeps what it showed.
    default: SetPopupType(PopupTrigger::PopupType::None);
    }
}

void HorizontalCardView::InitializeMonumentBasePower(const TG_Player& p_player)
{
    m_monument = S_DataBase::Instance()->GetMonument(p_player.MonumentID());
    // When the rules give no Monument, the strip stays as it is.
    if (m_monument)
        SetMonumentFace(m_monument->GetFace(p_player.MonumentFace()));
}

void HorizontalCardView::InitializeSellAction()
{
    Draw(ActionPicture("LastAction_Sell"), SellPowers(), Element::Card);
    Caption(*m_cardName, S_DataBase::Instance()->UIStringDB(), "TXT_SellCard");
}

std::span<const Power* const> HorizontalCardView::SellPowers()
{
    // Looked up on first use and kept. An empty result is not taken as final, so the next call
    // asks again.
    if (m_sellPowers.empty())
        m_sellPowers = DBHelper::ExtractPowers(std::array{SELL_POWER_ID});
    return m_sellPowers;
}

PowersView* HorizontalCardView::powerView()
{
    return m_powersTemplate ? &LazyView(*this, m_powerView, m_powersTemplate, *m_powersTransform, 1) : nullptr;
}

void HorizontalCardView::Draw(SpritePtr p_picture, std::span<const Power* const> p_powers, Element p_source)
{
    // Forgetting both lets the same item be drawn again later. With card A, then a step, then card
    // A, the third call finds `m_card` null and redraws, where a stale pointer would make it skip.
    m_card = nullptr;
    m_monumentStep = nullptr;
    m_spriteRenderer->m_sprite = std::move(p_picture);
    if (m_colorRenderer)
        m_colorRenderer->m_sprite = nullptr;
    // A strip without a powers template shows just its picture and name.
    if (PowersView* powers = powerView())
        powers->InitializePowers(p_powers, p_source);
}

void HorizontalCardView::SetPopupType(PopupTrigger::PopupType p_type)
{
    if (m_popupTrigger)
        m_popupTrigger->m_popupType = p_type;
}

} // namespace tg
