#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class CardView;

/// A panel that asks one question about a card, and holds the card until it has the answer.
class CardChoicePanel : public BasePlayerView
{
public:
    CardView* cardView() const { return m_cardView; }
    /// Moves the card into the panel's slot.
    void SetCardView(CardView* p_cardView);
    /// Ends the question. Null when it was over already, as for a second press on a panel that is closing.
    CardView* ReleaseCardView();

    Ref<Node> m_cardTransform;

private:
    Ref<CardView> m_cardView;
};

} // namespace tg
