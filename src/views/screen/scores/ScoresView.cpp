/*
 * Lays out one score column per player in order of rank, reusing the columns it already has and
 * hiding legend captions that no cell matches.
 */
#include "views/screen/scores/ScoresView.h"

#include "match/controller/NetworkGameController.h"
#include "views/screen/scores/PlayerScoreView.h"

namespace tg
{

void ScoresView::PrepareView()
{
    Fill();
    m_initialized = true;
}

void ScoresView::OnEnable()
{
    // Until PrepareView has run, each opening fills the sheet afresh; afterwards the prepared
    // scores stay.
    if (!m_initialized)
        Fill();
    m_playerScoreViewParent->SetActive(true);
}

void ScoresView::Fill()
{
    if (!NetworkGameController::Instance())
        return;
    const std::vector<TG_Player*> players = NetworkGameController::GetPlayerSortedByClassement();
    // Surplus columns go from the end: with four columns and three players, the last is destroyed
    // and the others are refilled by rank.
    for (; m_playerScoreViews.size() > players.size(); m_playerScoreViews.pop_back())
        m_playerScoreViews.back()->node().Destroy();
    while (m_playerScoreViews.size() < players.size())
        AddSortingLayerChild(m_playerScoreViews.emplace_back(
                                 Instantiate<PlayerScoreView_NEW>(m_playerScoreViewTemplate, *m_playerScoreViewParent)),
                             1);
    for (std::size_t rank = 0; rank < players.size(); ++rank)
        m_playerScoreViews[rank]->Init(*players[rank], players[rank]->IsLocalHumanPlayer());

    if (players.empty())
        return;
    // The first column's cells stand for the whole sheet when choosing captions.
    const auto cells = m_playerScoreViews.front()->themeScoreViews();
    for (const auto& [theme, caption] : m_legend)
        caption->SetActive(std::ranges::find(cells, theme, &ThemeScoreView_NEW::themeScore) != cells.end());
}

} // namespace tg
