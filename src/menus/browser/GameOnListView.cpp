/*
 * Shows one match as a list entry and keeps it current. SetMatchInfos fills the entry, and each
 * later answer of the same domain either refreshes it or destroys it. Clicks and destruction are
 * reported through its events, while the selection comes back through the static events of
 * `GamesListView`.
 */
#include "menus/browser/GameOnListView.h"

#include "match/setup/GameManager.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{
namespace
{

std::string BannerOf(const GameManager::MatchAttributes& p_match)
{
    // With both expansions the result is "GameRoom_btn_GameChieftainsHarbors", with neither
    // "GameRoom_btn_GameStandard".
    const std::string expansions =
        std::string(p_match.chieftains ? "Chieftains" : "") + (p_match.harbors ? "Harbors" : "");
    return "GameRoom_btn_Game" + (expansions.empty() ? "Standard" : expansions);
}

} // namespace

void GameOnListView::OnEnable()
{
    GamesListView::OnUpdateMatchListEvent().Add(this, &GameOnListView::HandleMatchList);
    // Selecting another match also clears this entry's mark.
    GamesListView::OnSelectMatch().Add(
        this, [this](std::uint64_t p_networkId) { SetSelected(m_matchInfo && m_matchInfo->networkId == p_networkId); });
    GamesListView::OnDeselectMatch().Add(this, [this] { SetSelected(false); });
}

void GameOnListView::OnDisable()
{
    GamesListView::OnUpdateMatchListEvent().RemoveAll(this);
    GamesListView::OnSelectMatch().RemoveAll(this);
    GamesListView::OnDeselectMatch().RemoveAll(this);
}

void GameOnListView::OnDestroy()
{
    if (m_matchInfo)
        OnGameDestroy.Raise(m_matchInfo->networkId);
}

void GameOnListView::SetMatchInfos(int p_domain, const MatchInfoSnapshot& p_match)
{
    m_domain = p_domain;
    m_matchInfo = p_match;
    // The match is stored before its name is parsed, so an entry destroyed for a bad name can
    // still report its id in OnDestroy.
    const auto attributes = GameManager::ExtractCustomizedMatchAttributes(p_match.name);
    if (!attributes)
        return node().Destroy();
    m_lblGameName->SetLiteral(Format("- {0} -", attributes->displayName));
    m_lblPlayers->SetText(Format("<size=80%>{0}/</size>{1}", p_match.currentSize, p_match.maxSize));
    m_lockedGame->SetActive(p_match.isPrivate);
    m_backgroundIllus->m_sprite = ImageProxy::Instance()->GetGameroomUI(BannerOf(*attributes));
}

void GameOnListView::HandleMatchList(int p_domain, const GamesListView::MatchesByID& p_matches)
{
    // An answer of another domain says nothing about this match; without this test it would remove
    // the entry.
    if (p_domain != m_domain || !m_matchInfo)
        return;
    if (const auto match = p_matches.find(m_matchInfo->networkId); match != p_matches.end())
        SetMatchInfos(p_domain, match->second);
    else
        node().Destroy();
}

void GameOnListView::SendClick()
{
    // The domain is -1 until SetMatchInfos has run.
    if (m_matchInfo && m_domain != -1)
        OnClick.Raise(m_domain, *m_matchInfo);
}

void GameOnListView::SetSelected(bool p_selected)
{
    if (m_animator)
        m_animator->SetBool("Selected", p_selected);
}

} // namespace tg
