/*
 * Joins a coin counter to a player, so that holding its button can list that player's latest gold
 * movements.
 */
#pragma once

#include "views/BasePlayerView.h"
#include "views/table/bars/ElementCountView.h"

namespace tg
{

class GoldTransactionsView;
class QuickButtonView;

/// The local player's purse. While it is held, it lists the last gold movements.
class PlayerGoldCountView final : public ElementCountView, public IPlayerView
{
public:
    TG_Player* player() const override { return m_player; }
    void SetPlayer(TG_Player* p_player) override;

    Ref<Node> m_transactionsContainer;
    Template m_goldTransactionsTemplate;
    // An upper limit; 0 lists nothing.
    std::size_t m_transactionsMax = 6;

private:
    void Awake() override;
    void Start() override { SetElement(Element::Coin); }
    void OnEnable() override;
    void OnDisable() override;

    void ShowTransactions();
    void HideTransactions();

    // While this is null, a press shows nothing.
    Ref<TG_Player> m_player;
    Ref<QuickButtonView> m_quickButtonView;
    // Null until the first press with a player; later presses refill the same view.
    Ref<GoldTransactionsView> m_goldTransactions;
};

} // namespace tg
