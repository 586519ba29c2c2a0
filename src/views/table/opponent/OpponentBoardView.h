#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class GestureRecognizer;
class HitArea;
class HorizontalCardView;

/// An opponent's drop-down board: a strip for each card, sorted by colour.
class OpponentBoardView final : public BasePlayerView
{
public:
    /// The swipes on the board. While nobody listens, a swipe up just hides it.
    Event<const GestureRecognizer&> onSwipeGesture;

    /// Has a grid.
    Ref<Node> m_contentTransform;
    Template m_horizontalCardTemplate;
    Ref<HitArea> m_collider;

private:
    void OnEnable() override;
    void OnDisable() override;
    void RegisterView() override;

    void RefreshBoard();
    HorizontalCardView& AddStrip();
    void HandleSwipe(const GestureRecognizer& p_gesture);
};

} // namespace tg
