#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

/// The button that deals the Monuments again.
class RedistributeMonumentsView final : public BasePlayerView
{
public:
    void RedistributeMonuments();
};

/// What the host of a local match can do to the Monuments as a whole. Guests see none of it.
class MonumentConfigsView final : public BasePlayerView
{
public:
    Template m_redistributeMonumentsView;
    Ref<Node> m_parent1;

private:
    void InitializeView() override { AddSubView(m_redistributeMonumentsView, *m_parent1); }
    void RegisterView() override;
    void UnregisterView() override;
    void ShowToHost();
};

} // namespace tg
