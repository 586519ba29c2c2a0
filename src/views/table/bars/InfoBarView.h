#pragma once

#include "rules/model/Element.h"
#include "views/BasePlayerView.h"

namespace tg
{

class ElementCountView;

/// A player's coins, debt tokens, shields and diplomacy tokens. The match waits while they count.
class InfoBarView final : public BasePlayerView
{
public:
    /// Each is made on first use.
    ElementCountView& coinCountView();
    ElementCountView& debtCountView();
    ElementCountView& shieldCountView();
    ElementCountView& diplomacyCountView();

    Template m_elementCountTemplate;
    /// For the coins of the local human player.
    Template m_playerGoldCountView;

private:
    /// A counter, and what it should show.
    struct Reading
    {
        ElementCountView& counter;
        int value;
    };

    void RegisterView() override;

    ElementCountView& AddCounter(const Template& p_template, Element p_element);
    void HandleUpdate(ActionView p_action);
    Reading ReadingFor(ActionView p_action);
    bool IsLocalHuman() const;
    bool PlaysSounds() const;

    Ref<ElementCountView> m_coinCount;
    Ref<ElementCountView> m_debtCount;
    Ref<ElementCountView> m_shieldCount;
    Ref<ElementCountView> m_diplomacyCount;
};

} // namespace tg
