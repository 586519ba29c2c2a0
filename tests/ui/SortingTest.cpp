/*
 * Checks how a sorting view passes its order on to its own pictures and to the views registered
 * with it. View builds a view from authored orders, and Orders reads back the resulting numbers in
 * hierarchy order, nested views included.
 */
#include "platform/engine/draw/Image.h"
#include "support/EngineTest.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{
namespace
{

using testing::ElementsAre;

/// A view with a picture for each authored order.
BaseSortingLayer& View(Node& p_parent, const std::vector<int>& p_orders)
{
    // The pictures must exist before the view wakes, since it takes its starting order from the
    // first of them.
    Node& node = p_parent.AddChild("View").SetActive(false);
    for (const int order : p_orders)
        node.AddChild("Picture").Add<Image>().m_sortingOrder = order;
    auto& view = node.Add<BaseSortingLayer>();
    node.SetActive(true);
    return view;
}

std::vector<int> Orders(const BaseSortingLayer& p_view)
{
    std::vector<int> orders;
    for (const Image* image : p_view.node().GetAllInChildren<Image>())
        orders.push_back(image->m_sortingOrder);
    return orders;
}

using SortingTest = EngineTest;

TEST_F(SortingTest, AViewMovesAllThatIsRegisteredAndKeepsTheOffsets)
{
    auto& parent = View(Scenes().ActiveRoot(), {0, 2});
    auto& plain = View(parent.node(), {0, 1});
    auto& offset = View(parent.node(), {0});
    parent.SetSortingOrder(20);
    EXPECT_THAT(Orders(parent), ElementsAre(20, 22, 0, 1, 0)) << "nested views follow only once registered";

    EXPECT_TRUE(parent.AddSortingLayerChild(plain));
    EXPECT_TRUE(parent.AddSortingLayerChild(offset, 10));
    EXPECT_FALSE(parent.AddSortingLayerChild(offset, 3));
    // The default offset is 1, so plain gets 20 + 1 + 0 and 20 + 1 + 1. The other view keeps its
    // offset of 10 and lands on 30, as the repeated registration changed nothing.
    EXPECT_THAT(Orders(parent), ElementsAre(20, 22, 21, 22, 30));

    plain.node().Child(0).Destroy();
    offset.node().Destroy();
    // The frame completes the destruction, so the parent now has a registered view that no longer
    // exists and must pass over it.
    Frames();
    parent.SetSortingLayer(SortingLayer::DragDrop, 25);
    // The picture left in plain was authored with 1, which gives 25 + 1 + 1.
    EXPECT_THAT(Orders(parent), ElementsAre(25, 27, 27));
    EXPECT_EQ(plain.node().GetInChildren<Image>()->m_sortingLayerID, SortingLayer::DragDrop);

    EXPECT_TRUE(parent.RemoveSortingLayerChild(plain));
    parent.ResetSortingLayer();
    // A removed view keeps its last order, so 27 stays while the parent returns to its authored
    // values.
    EXPECT_THAT(Orders(parent), ElementsAre(0, 2, 27));
}

TEST_F(SortingTest, TheFirstPictureGivesTheViewItsOrder)
{
    auto& view = View(Scenes().ActiveRoot(), {3, 4});
    EXPECT_EQ(view.defaultStartingOrder(), 3);
    // The starting order of 3 is added to the authored orders, giving 3 + 3 and 3 + 4.
    EXPECT_THAT(Orders(view), ElementsAre(6, 7));
}

TEST_F(SortingTest, TheChildrenOfARegisteredViewStartAboveIt)
{
    // The middle view is tried with and without pictures of its own, as an empty one must still
    // hand on its order.
    for (const auto& pictures : {std::vector<int>{0}, std::vector<int>{}})
    {
        auto& top = View(Scenes().ActiveRoot(), {0});
        auto& middle = View(top.node(), pictures);
        auto& leaf = View(middle.node(), {0});
        top.AddSortingLayerChild(middle, 10);
        middle.AddSortingLayerChild(leaf);
        // The top view is at 0, the middle one at 10, and the default offset puts the leaf at 11.
        EXPECT_EQ(leaf.sortingOrder(), 11) << pictures.size();
    }
}

} // namespace
} // namespace tg
