#pragma once

#include "match/steps/StepActions.h"
#include "platform/engine/core/Event.h"
#include "ui/sorting/BaseSortingLayer.h"

#include <map>

namespace tg
{

class Game;
class TG_Player;

/// Whatever a parent can hand its player down to.
class IPlayerView
{
public:
    virtual TG_Player* player() const = 0;
    virtual void SetPlayer(TG_Player* p_player) = 0;

protected:
    ~IPlayerView() = default;
};

/// A view of one player, which its sub-views follow. It is registered, and so listens to the match, only while it is
/// both enabled and bound.
class BasePlayerView : public BaseSortingLayer, public IPlayerView
{
public:
    TG_Player* player() const final { return m_player; }
    void SetPlayer(TG_Player* p_player) final;
    /// Null without a player.
    Game* game() const;
    bool registeredView() const { return m_registered; }

protected:
    void Awake() override;
    void OnEnable() override { Enroll(); }
    void OnDisable() override { Withdraw(); }

    /// Once in the view's life: when it wakes, or sooner if it is given a player while inactive.
    virtual void InitializeView() {}
    /// Each time the view is given another player or none, active or not, before it registers.
    virtual void OnPlayerChanged() {}
    /// These two run in pairs, with a player bound.
    virtual void RegisterView() {}
    virtual void UnregisterView() {}

    /// For `RegisterView`: the sequencer calls the handler, and waits for `ReportDone`, until the view unregisters.
    /// The handler must be a method, not a lambda.
    void FollowStepAction(ActionView p_action, Delegate<ActionView> p_handler);
    /// The same for a redraw that takes no time: the action is reported done after it.
    void RedrawOn(ActionView p_action, std::function<void()> p_redraw);
    void ReportDone(ActionView p_action);

    /// Null when the template's top node has no T; the node stays all the same.
    template <class T = BasePlayerView> T* AddSubView(const Template& p_template, Node& p_parent)
    {
        T* subView = Instantiate(p_template, p_parent).Get<T>();
        if (subView)
            AddSubView(*subView);
        return subView;
    }

    /// Gives it this view's player, and draws it just above this view. Null when it is a sub-view already.
    BasePlayerView* AddSubView(BasePlayerView& p_subView);
    void ClearSubViews();

    /// A part made on first use: `return LazySubView(m_board, m_boardTemplate, *m_boardTransform);`
    template <class T> T& LazySubView(Ref<T>& p_part, const Template& p_template, Node& p_parent)
    {
        if (!p_part)
            p_part = AddSubView<T>(p_template, p_parent);
        return *p_part;
    }

private:
    void EnsureInitialized();
    /// Enrolling registers the view once it has a player; withdrawing unregisters it and drops its step actions.
    void Enroll();
    void Withdraw();
    void Redraw(ActionView p_action);

    Ref<TG_Player> m_player;
    bool m_initialized = false;
    bool m_registered = false;
    std::vector<Ref<BasePlayerView>> m_subViews;
    std::vector<std::pair<ActionView, Delegate<ActionView>>> m_stepActions;
    std::map<ActionView, std::function<void()>> m_redraws;
};

} // namespace tg
