#pragma once

#include "rules/model/CardAction.h"
#include "views/screen/panels/CardChoicePanel.h"

namespace tg
{

class FontSwitcher;
class Image;
struct Card;

/// Shows a chosen action, which goes out only once the player confirms it.
class ActionValitationView final : public CardChoicePanel
{
public:
    const Card* card() const;
    const CardAction& cardAction() const { return m_cardAction; }
    void SetCardAction(CardAction p_action);

    void OnOkClick();
    void OnCancelClick();

    Event<CardView*> OnPlayerCancel;
    Event<CardView*, const CardAction&> OnPlayerAction;

    Ref<Image> m_picto;
    Ref<FontSwitcher> m_caption;

private:
    void UpdateAction();

    CardAction m_cardAction;
};

} // namespace tg
