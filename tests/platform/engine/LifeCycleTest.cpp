/*
 * Records the order in which the engine calls a component's hooks, routines, delayed calls and
 * event handlers, and compares it with a list. A Probe notes each call in a journal shared by the
 * probes of a test, and can run one action from inside a chosen hook to disturb the engine at that
 * moment. Take empties the journal, so a list holds just what happened since the last one. The
 * final test leaves the journal aside and checks rectangles.
 */
#include "support/EngineTest.h"

namespace tg
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Writes its hooks into a journal, and does something of the test's choosing in one of them.
class Probe : public Component
{
public:
    explicit Probe(Journal& p_journal) : m_journal(p_journal) {}

    // Writes the entry first, so it is there even if the action throws. The action is swapped for
    // an empty one before it runs, so it runs once and may come back into Note without looping.
    // Set m_action whenever m_hook is set, since calling an unset function throws.
    void Note(const std::string& p_hook)
    {
        m_journal.push_back(name() + "." + p_hook);
        if (p_hook == m_hook)
            std::exchange(m_action, [] {})();
    }

    void Ping() { Note("Ping"); }

    Routine Waits()
    {
        Note("begun");
        co_await NextFrame{};
        Note("frame");
        co_await Inner();
        Note("done");
    }

    Routine Inner()
    {
        co_await Seconds{1};
        Note("second");
        co_await EndOfFrame{};
    }

    Routine After(RoutineHandle p_other)
    {
        co_await p_other;
        Note("after");
    }

    std::string m_hook;
    std::function<void()> m_action;
    bool m_notesUpdates = false;

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { m_notesUpdates ? Note("Update") : void(); }
    void LateUpdate() override { m_notesUpdates ? Note("LateUpdate") : void(); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    Journal& m_journal;
};

/// A base of its own, so that the journal outlives the engine's last hooks.
struct WithJournal
{
    Journal m_journal;
};

// WithJournal has to come first: bases are destroyed in reverse order, so EngineTest ends while
// m_journal still exists. A plain member would be gone by then.
class LifeCycleTest : public WithJournal, public EngineTest
{
protected:
    // The node is switched off before the probe is added, so no hook runs until the test switches
    // it on.
    Probe& Dormant(const std::string& p_name) { return Node::Create(p_name).SetActive(false).Add<Probe>(m_journal); }

    Probe& Started(const std::string& p_name)
    {
        Probe& probe = Node::Create(p_name).Add<Probe>(m_journal);
        Frames();
        Take();
        return probe;
    }

    Journal Take() { return std::exchange(m_journal, {}); }
};

TEST_F(LifeCycleTest, ATemplateWakesWholeAndDiesAtTheEndOfTheFrame)
{
    const Ref<Probe> top = Instantiate<Probe>(
        [&](Node& p_parent) -> Node& {
            Node& node = p_parent.AddChild("top");
            node.Add<Probe>(m_journal).m_notesUpdates = true;
            node.AddChild("child").Add<Probe>(m_journal);
            node.AddChild("hidden").SetActive(false).Add<Probe>(m_journal);
            EXPECT_THAT(m_journal, IsEmpty());
            return node;
        },
        Scenes().ActiveRoot());
    // Children wake before their parent but are enabled after it. The hidden node does neither,
    // and gets no later hooks either.
    EXPECT_THAT(Take(), ElementsAre("child.Awake", "top.Awake", "top.OnEnable", "child.OnEnable"));

    // Destruction waits for the end of the frame, so the probe still starts and updates once;
    // after that the Ref is empty and using it throws.
    top->node().Destroy();
    EXPECT_TRUE(top);
    Frames();
    EXPECT_THAT(Take(), ElementsAre("top.Start", "child.Start", "top.Update", "top.LateUpdate", "top.OnDisable",
                                    "child.OnDisable", "top.OnDestroy", "child.OnDestroy"));
    EXPECT_FALSE(top);
    EXPECT_THROW(top->Ping(), std::logic_error);
}

TEST_F(LifeCycleTest, ANodeMaySwitchItselfOffInAnyHook)
{
    const std::pair<std::string, Journal> cases[] = {
        {"Awake", {"p.Awake"}},
        {"OnEnable", {"p.Awake", "p.OnEnable", "p.OnDisable"}},
        {"Start", {"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable"}},
        {"Update", {"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.OnDisable"}}};
    // Switched off in Awake, a probe is not enabled and so gets no OnDisable; once OnEnable has
    // run, OnDisable follows.
    for (const auto& [hook, expected] : cases)
    {
        Probe& probe = Dormant("p");
        probe.m_notesUpdates = true;
        probe.m_hook = hook;
        probe.m_action = [&] { probe.node().SetActive(false); };
        probe.node().SetActive(true);
        Frames(2);
        EXPECT_EQ(Take(), expected) << hook;
    }
}

TEST_F(LifeCycleTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn)
{
    Probe& thrower = Dormant("a");
    thrower.m_hook = "Start";
    thrower.m_action = [] { throw std::runtime_error("boom"); };
    thrower.node().SetActive(true);
    Node::Create("b").Add<Probe>(m_journal);
    Frames();
    EXPECT_THAT(TakeErrors(), ElementsAre("boom"));
    EXPECT_EQ(m_journal.back(), "b.Start");
}

TEST_F(LifeCycleTest, RoutinesWaitForFramesTimeAndEachOther)
{
    Probe& probe = Started("p");
    EXPECT_FALSE(probe.StartRoutine(probe.After({})));
    Take();

    const RoutineHandle handle = probe.StartRoutine(probe.Waits());
    probe.StartRoutine(probe.After(handle));
    EXPECT_THAT(Take(), ElementsAre("p.begun"));
    // The first frame ends NextFrame and starts the wait of one second. At about 60 frames a
    // second the other 59 fall just short of it, and the next two complete it.
    Frames(60);
    EXPECT_THAT(Take(), ElementsAre("p.frame"));
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("p.second", "p.done", "p.after"));
    EXPECT_FALSE(handle);
}

TEST_F(LifeCycleTest, ARoutineEndsWithItsNodeButNotWithItsComponent)
{
    Probe& disabled = Started("disabled");
    Probe& off = Started("off");
    Probe& self = Started("self");
    self.m_hook = "frame";
    self.m_action = [&] { self.node().SetActive(false); };
    for (Probe* probe : {&disabled, &off, &self})
        probe->StartRoutine(probe->Waits());
    Frames(5);
    disabled.SetEnabled(false);
    // Switching the node back on does not bring its routine back.
    off.node().SetActive(false).SetActive(true);
    Take();
    RunFor(2);
    EXPECT_THAT(Take(), ElementsAre("disabled.second", "disabled.done"));
}

TEST_F(LifeCycleTest, DelayedCallsFollowGameTimeUntilCancelled)
{
    Probe& probe = Started("p");
    probe.InvokeRepeating(&Probe::Ping, 1, 0.5f);
    Time::SetScale(0);
    RunFor(5);
    Time::SetScale(1);
    // Nothing counted while the scale was 0. In these 1.6 seconds the calls come at 1 and 1.5; the
    // third, due at 2, is cancelled.
    RunFor(1.6);
    probe.CancelInvoke(&Probe::Ping);
    RunFor(5);
    EXPECT_THAT(Take(), ElementsAre("p.Ping", "p.Ping"));
    EXPECT_FALSE(probe.IsInvoking(&Probe::Ping));
}

TEST_F(LifeCycleTest, AnEventSurvivesWhatItsHandlersDo)
{
    Probe& first = Started("first");
    Probe& removed = Started("removed");
    Probe& last = Started("last");
    Event<int> event;
    for (Probe* probe : {&first, &removed, &last})
        event.Add(probe, &Probe::Ping);
    first.m_hook = "Ping";
    first.m_action = [&] {
        first.node().Destroy();
        event.Remove(&removed, &Probe::Ping);
        event.Raise(2);
    };
    // The first handler raises 2 from within 1. Its probe lives until the frame ends, so the inner
    // round calls first and last, and the outer one then skips the removed probe and calls last.
    event.Raise(1);
    EXPECT_THAT(Take(), ElementsAre("first.Ping", "first.Ping", "last.Ping", "last.Ping"));

    Frames();
    Take();
    event.Raise(3);
    EXPECT_THAT(Take(), ElementsAre("last.Ping"));
    EXPECT_THAT(event.Owners(), ElementsAre(&last));
}

TEST_F(LifeCycleTest, AHeldSceneReplacesAllButTheKeptNodesOnceAllowed)
{
    LoadScene("Old");
    const Ref<Probe> gone = Started("gone");
    const Ref<Probe> kept = Started("kept");
    kept->node().KeepAcrossScenes();
    Scenes().Register("New", [&](Node& p_root) { p_root.AddChild("new").Add<Probe>(m_journal); });
    Scenes().OnSceneUnloaded.Add(kept.Get(), &Probe::Note);

    const auto load = Scenes().LoadAsync("New", false);
    Frames(3);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Old");
    load->allowActivation = true;
    Frames();
    EXPECT_THAT(Take(),
                ElementsAre("gone.OnDisable", "gone.OnDestroy", "kept.Old", "new.Awake", "new.OnEnable", "new.Start"));
    EXPECT_EQ(Scenes().FindAll<Probe>().size(), 2u);
}

TEST_F(LifeCycleTest, RectanglesFollowTheirAncestorsAtOnce)
{
    Node& parent = Node::Create("parent").Anchors({0.5f, 0}, {1, 0.5f});
    Node& child = parent.AddChild("child").Place({1, 1}, {100, 50}, {-10, -10});
    // The parent covers 960 to 1920 by 0 to 540. The child sits 10 in from its top right corner,
    // which gives 1910 and 530.
    EXPECT_EQ(child.WorldRect(), (Rect{{1810, 480}, {1910, 530}}));

    // The parent is 920 x 500 about {480, -270}; doubled, its top right corner is {1400, 230}. The
    // child's offset and size double as well: 1400 - 20 = 1380, and 1380 - 200 = 1180.
    parent.Anchors({0, -0.5f}, {0.5f, 0}).Inset(20).SetScale(2);
    EXPECT_EQ(child.WorldRect(), (Rect{{1180, 110}, {1380, 210}}));
    child.SetWorldPosition({300, 200});
    EXPECT_TRUE(child.ContainsWorldPoint({101, 101}));
    parent.SetScale(0);
    EXPECT_FALSE(child.ContainsWorldPoint(child.WorldPosition()));
}

} // namespace
} // namespace tg
