#pragma once

#include "rules/model/Enums.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

class PlayerScoreView_NEW;

/// The score sheet of the current match: a column a player, the winner first.
class ScoresView final : public BaseSortingLayer
{
public:
    void PrepareView();
    const std::vector<Ref<PlayerScoreView_NEW>>& playerScoreViews() const { return m_playerScoreViews; }

    Ref<Node> m_playerScoreViewParent;
    Template m_playerScoreViewTemplate;
    /// The captions of the rows; those of themes that the match lacks are hidden.
    std::map<ScoreTheme, Ref<Node>> m_legend;

private:
    void OnEnable() override;
    void OnDisable() override { m_playerScoreViewParent->SetActive(false); }
    void Fill();

    bool m_initialized = false;
    std::vector<Ref<PlayerScoreView_NEW>> m_playerScoreViews;
};

} // namespace tg
