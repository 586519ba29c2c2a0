/*
 * Records the hooks that BasePlayerView calls in one string, so that a test checks both which of
 * them ran and in what order. Registration needs a bound player and an enabled node together, and
 * sub-views follow their parent's player.
 */
#include "views/BasePlayerView.h"

#include "rules/state/TG_Player.h"
#include "support/EngineTest.h"

namespace tg
{
namespace
{

struct Probe final : BasePlayerView
{
    explicit Probe(std::string& p_log) : m_log(p_log) {}
    using BasePlayerView::AddSubView;
    using BasePlayerView::ClearSubViews;

    void InitializeView() override { m_log += name() + ":init "; }
    void RegisterView() override { m_log += name() + "+" + player()->name() + " "; }
    // Reads the player's name, so the old player must still be bound when this hook runs.
    void UnregisterView() override { m_log += name() + "-" + player()->name() + " "; }

    std::string& m_log;
};

class BasePlayerViewTest : public EngineTest
{
protected:
    // Makes a bound view unregister while m_log still exists: members are destroyed before the
    // EngineTest base, and the probes hold a reference to the string.
    ~BasePlayerViewTest() override { m_root.SetActive(false); }
    std::string TakeLog() { return std::exchange(m_log, {}); }

    // Declared before the probe, as is m_root, because members are initialised in this order.
    std::string m_log;
    Node& m_root = Node::Create("top").SetActive(false);
    Probe& m_view = m_root.Add<Probe>(m_log);
    TG_Player& m_ann = Node::Create("Ann").SetActive(false).Add<TG_Player>();
    TG_Player& m_bob = Node::Create("Bob").SetActive(false).Add<TG_Player>();
};

TEST_F(BasePlayerViewTest, IsSetUpOnceAndRegisteredOnlyWhileEnabledAndBound)
{
    m_view.SetPlayer(&m_ann);
    m_view.SetPlayer(&m_bob);
    EXPECT_EQ(TakeLog(), "top:init ");

    m_root.SetActive(true);
    m_view.SetPlayer(&m_bob);
    m_root.SetActive(false).SetActive(true);
    EXPECT_EQ(TakeLog(), "top+Bob top-Bob top+Bob ");

    m_view.SetPlayer(nullptr);
    m_root.SetActive(false).SetActive(true);
    EXPECT_EQ(TakeLog(), "top-Bob ");
    EXPECT_FALSE(m_view.registeredView());
}

TEST_F(BasePlayerViewTest, SubViewsFollowItsPlayerAndItsDrawingOrder)
{
    m_root.SetActive(true);
    m_view.SetPlayer(&m_ann);
    const Ref<Probe> first = m_view.AddSubView<Probe>(
        [this](Node& p_parent) -> Node& { return p_parent.AddChild("a").Add<Probe>(m_log).node(); }, m_root);
    m_view.AddSubView(m_root.AddChild("b").Add<Probe>(m_log));
    // A view that is already a sub-view is refused with null and logs nothing.
    EXPECT_EQ(m_view.AddSubView(*first), nullptr);
    EXPECT_EQ(TakeLog(), "top:init top+Ann a:init a+Ann b:init b+Ann ");

    // The parent changes player first, then the sub-views in the order they were added.
    m_view.SetPlayer(&m_bob);
    EXPECT_EQ(TakeLog(), "top-Ann top+Bob a-Ann a+Bob b-Ann b+Bob ");
    m_view.SetSortingOrder(20);
    EXPECT_EQ(first->sortingOrder(), 21);

    m_view.ClearSubViews();
    Frames();
    EXPECT_FALSE(first);
}

} // namespace
} // namespace tg
