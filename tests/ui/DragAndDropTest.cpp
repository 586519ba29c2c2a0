/*
 * Drags cards between a hand zone and a board zone with a simulated pointer, and checks where they
 * end up and which events fired. SetTable builds a new scene with both zones and one card, and
 * each event adds a word to m_log, so a single string shows number and order. ExpectBackHome is
 * the common check that a drag has left no trace. A test that compares the log after earlier drags
 * has to clear it first.
 */
#include "platform/engine/controls/ScrollRect.h"
#include "ui/PointerTest.h"
#include "ui/input/DragItem.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{
namespace
{

constexpr Vec2 HOME{300, 300};
constexpr Vec2 BOARD{1000, 700};
// Lies outside both zones: the board, 200 units wide, reaches only from 900 to 1100.
constexpr Vec2 NOWHERE{1600, 200};

Node& CardTemplate(Node& p_parent)
{
    // The anchors leave a tenth free on each side, so in a zone 200 wide the card is 160 wide and
    // reaches 80 from the centre, the figures the checks below use.
    Node& card = p_parent.AddChild("Card").Anchors({0.1f, 0.1f}, {0.9f, 0.9f});
    card.Add<HitArea>();
    card.Add<BaseSortingLayer>().SetSortingLayerID(SortingLayer::Hand);
    card.Add<DragItem>().m_changeOrderLayer = true;
    return card;
}

struct DragAndDropTest : PointerTest
{
    DragAndDropTest()
    {
        // These handlers are added once, here and not in SetTable, which runs again for a second
        // scene and would then make each event log its word twice.
        DragItem::OnWillBeginDragObjectEvent().Add([this] { m_log += "will "; });
        DragItem::OnBeginDragObjectEvent().Add([this] { m_log += "begin "; });
        DragItem::OnEndDragObjectEvent().Add([this] { m_log += "end "; });
        SetTable();
    }

    void SetTable()
    {
        LoadScene("Table", [this](Node& p_root) {
            Node& canvas = p_root.AddChild("Canvas").Add<Canvas>().node();
            m_hand = Area(canvas, HOME).node().Add<DragAndDropZone>();
            m_hand->m_type = DragZoneType::Drag;
            m_board = Area(canvas, BOARD).node().Add<DragAndDropZone>();
            m_board->OnDragEnter.Add([this] { m_log += "enter "; });
            m_board->OnDragDrop.Add([this](DragItem& p_item) { p_item.DropOnZone(m_board); });
            m_card = Instantiate<DragItem>(CardTemplate, m_hand->node());
            // A sibling behind the card. Without it, a card put back at the end of the hand would
            // still be child 0, and ExpectBackHome could not tell.
            m_hand->node().AddChild("Next card");
        });
        m_log.clear();
    }

    // Leaves the pointer down with the card in the air, so the caller has to release it or end the
    // drag in another way.
    void Lift()
    {
        Press(HOME);
        GlideTo(NOWHERE);
    }

    void ExpectBackHome()
    {
        EXPECT_EQ(&m_hand->node().Child(0), &m_card->node());
        EXPECT_EQ(m_card->node().WorldRect(), (Rect{HOME - Vec2{80, 80}, HOME + Vec2{80, 80}}));
        EXPECT_EQ(Layer(), SortingLayer::Hand);
        EXPECT_TRUE(m_card->raycastTarget());
        EXPECT_EQ(DragItem::draggedObject(), nullptr);
    }

    int Layer() const { return m_card->node().Get<BaseSortingLayer>()->sortingLayerID(); }

    Ref<DragAndDropZone> m_hand;
    Ref<DragAndDropZone> m_board;
    Ref<DragItem> m_card;
    std::string m_log;
};

TEST_F(DragAndDropTest, AnItemFollowsThePointerAndReturnsExactlyInEveryScene)
{
    // SetTable runs after each round, so the second one plays in a freshly loaded scene and shows
    // that the first left nothing behind.
    for (int scene = 0; scene < 2; ++scene, SetTable())
    {
        Lift();
        EXPECT_LT((m_card->node().WorldRect().Center() - NOWHERE).Length(), 0.01);
        // A card in the air is drawn half as large again: 160 * 1.5 = 240.
        EXPECT_NEAR(m_card->node().WorldRect().Width(), 160 * 1.5, 0.01);
        EXPECT_EQ(Layer(), SortingLayer::DragDrop);
        Release();
        ExpectBackHome();
        EXPECT_EQ(m_log, "will begin end ");
    }
}

TEST_F(DragAndDropTest, OnlyAnOpenTargetZoneTakesADrop)
{
    // The first case has the right type but is closed; the others are open but of the wrong type.
    // Each reason alone must send the card home.
    for (const auto& [type, enabled] : {std::pair{DragZoneType::Drop, false},
                                        {DragZoneType::Drag, true},
                                        {DragZoneType::DragCloned, true},
                                        {DragZoneType::Swap, true}})
    {
        m_board->m_type = type;
        m_board->m_dropZoneEnabled = enabled;
        Drag(HOME, BOARD);
        ExpectBackHome();
    }

    m_log.clear();
    m_board->m_type = DragZoneType::Drop;
    Drag(HOME, BOARD);
    // An accepted drop logs "end" twice, a drag that returns home only once.
    EXPECT_EQ(m_log, "will begin enter end end ");
    Press(BOARD);
    GlideTo(NOWHERE);
    EXPECT_EQ(m_card->node().Parent(), &m_board->node()) << "nothing leaves a drop-only zone";
}

TEST_F(DragAndDropTest, AnInterruptedDragNeverSticks)
{
    auto& other = Instantiate<DragItem>(CardTemplate, m_board->node());
    other.m_changeOrderLayer = false;
    // Each of these must end the drag at once, with the pointer still down. The first is called
    // through another card than the one held; the last switches the whole canvas off for two
    // frames and on again, so that the card can be measured.
    const std::function<void()> interruptions[] = {
        [&] { other.SetDragEnabled(false); },
        [] { Engine::Current().NotifyFocus(true); },
        [&] {
            m_hand->node().Parent()->SetActive(false);
            Frames(2);
            m_hand->node().Parent()->SetActive(true);
        },
    };
    for (const auto& interrupt : interruptions)
    {
        Lift();
        interrupt();
        ExpectBackHome();
        Release();
    }

    m_log.clear();
    Lift();
    // The held card itself goes away, and the end of the drag must still be reported, so that
    // listeners are not left waiting.
    m_card->node().Destroy();
    Frames();
    EXPECT_EQ(m_log, "will begin end ");
}

TEST_F(DragAndDropTest, ACloningZoneKeepsItsItem)
{
    m_hand->m_type = DragZoneType::DragCloned;
    Drag(HOME, BOARD);
    ExpectBackHome();
    EXPECT_NE(m_board->node().GetInChildren<DragItem>(), nullptr);
}

TEST_F(DragAndDropTest, SwapZonesExchangeTheirItems)
{
    m_hand->m_type = m_board->m_type = DragZoneType::Swap;
    Drag(HOME, BOARD);
    EXPECT_EQ(m_card->node().WorldPosition(), BOARD) << "into an empty zone";

    auto& other = Instantiate<DragItem>(CardTemplate, m_hand->node());
    // The first card now lies on the board, so this press at HOME picks up the new one. Dropping
    // it on the occupied zone sends the first card back to the hand.
    Drag(HOME, BOARD);
    EXPECT_EQ(m_card->node().WorldPosition(), HOME);
    EXPECT_EQ(other.node().WorldPosition(), BOARD);
    EXPECT_EQ(m_hand->swapItem(), m_card);
}

TEST_F(DragAndDropTest, InAListTheFirstMovementDecidesBetweenScrollingAndDragging)
{
    auto& list = Area(Scenes().ActiveRoot(), {1500, 900}).node().Add<ScrollRect>();
    list.m_content = list.node().AddChild("Content").Place({0.5f, 0.5f}, {2000, 200});
    list.m_horizontal = true;
    m_card->m_scrollRect = list;
    m_card->m_leaveToScrollRectX = true;

    // A move of 200 across and 40 down is mainly horizontal, so the list scrolls and no drag event
    // fires. With 40 across and 200 down, the card is dragged instead.
    Drag(HOME, HOME + Vec2{200, 40});
    EXPECT_EQ(m_log, "");
    EXPECT_GT(list.m_content->AnchoredPosition().x, 100);
    Drag(HOME, HOME + Vec2{40, 200});
    EXPECT_EQ(m_log, "will begin end ");
    m_log.clear();
    // Straight down, the case in which the horizontal part is exactly zero.
    Drag(HOME, HOME + Vec2{0, 200});
    EXPECT_EQ(m_log, "will begin end ");
}

} // namespace
} // namespace tg
