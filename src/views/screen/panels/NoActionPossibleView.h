#pragma once

#include "rules/model/PlayerAction.h"
#include "views/BasePlayerView.h"

namespace tg
{

class Image;

/// Lets the player pass on a decision that has no legal choice.
class NoActionPossibleView final : public BasePlayerView
{
public:
    tg::PlayerActionEvent PlayerActionEvent() const { return m_playerActionEvent; }
    /// Each call is a new question, which takes one answer.
    void SetPlayerActionEvent(tg::PlayerActionEvent p_decision);
    void OnConfirm();

    Ref<Image> m_pictoAction;

private:
    tg::PlayerActionEvent m_playerActionEvent = tg::PlayerActionEvent::None;
    bool m_answered = false;
};

} // namespace tg
