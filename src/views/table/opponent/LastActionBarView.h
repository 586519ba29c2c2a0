#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class HorizontalCardView;

/// What an opponent last played, sold or built. It keeps up with the match even while hidden.
class LastActionBarView final : public BasePlayerView
{
public:
    bool HasLastActionView() const { return m_lastActionView.Get() != nullptr; }
    /// What stands there before the first action.
    void ShowMonumentPowerBase();

    Template m_horizontalCardTemplate;

private:
    void InitializeView() override;
    void OnDestroy() override;

    void HandleUpdateLastAction(ActionView p_action);
    HorizontalCardView& ReplaceStrip();
    void CleanLastAction();

    Ref<HorizontalCardView> m_lastActionView;
};

} // namespace tg
