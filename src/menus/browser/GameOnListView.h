#pragma once

#include "menus/browser/GamesListView.h"

namespace tg
{

class Image;
class Text;

/// One match of the browser. It follows the answers of its domain, and goes when they no longer list it.
class GameOnListView final : public BaseSortingLayer
{
public:
    void SetMatchInfos(int p_domain, const MatchInfoSnapshot& p_match);
    void SendClick();

    Event<int /*domain*/, const MatchInfoSnapshot&> OnClick;
    Event<std::uint64_t /*network id*/> OnGameDestroy;

    Ref<Image> m_backgroundIllus;
    Ref<Text> m_lblGameName;
    Ref<Text> m_lblPlayers;
    Ref<Node> m_lockedGame;
    /// With the flag "Selected". May be absent.
    Ref<Animator> m_animator;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void HandleMatchList(int p_domain, const GamesListView::MatchesByID& p_matches);
    void SetSelected(bool p_selected);

    int m_domain = -1;
    std::optional<MatchInfoSnapshot> m_matchInfo;
};

} // namespace tg
