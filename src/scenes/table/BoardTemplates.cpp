/*
 * Builds the node trees of the player's board, a neighbour's board and the discard zone, and hands
 * each view the nodes it drives. Each function adds a root under the given parent, attaches the
 * view to it, then fills the view's fields as the parts are made. Repeated parts, such as mini
 * cards, are stored as template functions and not built here. Both boards get their grid from one
 * helper; the player's board adds drop handling and an overlay, which start hidden like the
 * overlay of the discard zone.
 */
#include "scenes/table/BoardTemplates.h"

#include "scenes/table/CardTemplates.h"
#include "scenes/table/TablePieces.h"
#include "ui/audio/FXManager.h"
#include "ui/input/DragAndDropZone.h"
#include "views/table/board/BoardGrid.h"
#include "views/table/board/DiscardZoneView.h"
#include "views/table/board/NeighbourBoardView.h"
#include "views/table/widgets/SpriteView.h"

namespace tg
{

using namespace TablePieces;

namespace
{

/// Above every mini card of the board.
constexpr int OVERLAY_ORDER = 100;

// Gives either kind of board its card template, a hidden holder and the grid. The grid is returned
// because the callers still set its padding, and the player's board its start axis.
BoardGrid& AddCards(PlayerBoardView& p_view, GridLayoutGroup::Constraint p_constraint, float p_spacing)
{
    p_view.m_miniCardTemplate = MakeMiniCardView;
    p_view.m_hiddenTransform = Box(p_view.node(), "Hidden").Hidden();
    auto& grid = Box(p_view.node(), "Cards").Add<BoardGrid>();
    grid.SetConstraint(p_constraint);
    grid.SetSpacing({p_spacing, p_spacing});
    grid.SetAlignment(Align::TopLeft);
    p_view.m_grid = grid;
    return grid;
}

Node& MakeRefusalPicto(Node& p_parent)
{
    const auto root = Box(p_parent, "Refusal");
    root.Add<SpriteView>().m_spriteRenderer = EmptyPicture(root, "Picto");
    return root;
}

void AddDragOverlay(PlayerBoardView& p_view)
{
    const auto overlay = Box(p_view.node(), "Overlay").Layer(SortingLayer::Inherit, OVERLAY_ORDER).Hidden();
    p_view.m_overlay = overlay;
    p_view.m_overlayBackground = EmptyPicture(overlay, "Illustration").Cover().Rounded(CORNER);
    p_view.m_overlayBackground->m_focus = {0.5f, 0.45f};
    DropMarks(overlay);
    // The negative inset makes the frame stand 4 units outside the overlay on each side.
    p_view.m_overlayForeground = Plate(overlay, "Frame", "Outline").Inset(-4);

    // In a top corner, the one away from the card under the finger.
    const auto holder =
        Slab(overlay, "Outcome", theme::TealDark.WithAlpha(0.85f), 24).Place(Align::TopLeft, {300, 130}, {20, -20});
    p_view.m_powersHolder = holder;
    p_view.m_overlayPowersTransform = Box(holder, "Pictos").Inset(24, 14);
    p_view.m_overlayPowersTemplate = MakePowersView;
    p_view.m_overlaySpriteViewTemplate = MakeRefusalPicto;
}

} // namespace

Node& MakePlayerBoardView(Node& p_parent)
{
    const auto root = Box(p_parent, "PlayerBoard");
    auto& view = root.Add<PlayerBoardView>();
    view.m_isPlayerBoard = true;
    view.m_dropZone = AcceptDrops(root);
    // A card dragged straight up from either end of the hand rises beside the town, over a neighbour's column, and is
    // still meant for the town.
    Box(root, "Reach").Anchors({-0.2f, 0}, {1.2f, 1}).Add<HitArea>();
    Tray(root);
    const auto caption = Label(root, "TXT_YourTown", Caption.Right()).Place(Align::BottomRight, {170, 30}, {-16, 8});

    BoardGrid& grid = AddCards(view, GridLayoutGroup::Constraint::FixedRowCount, 4);
    grid.SetStartAxis(Axis::Y);
    grid.SetPadding(Edges::All(8));
    // It stands in the very last cell.
    ShowWhile(caption, [&grid] {
        // Doomed cells are still listed as children, so they are dropped before counting. With 3
        // rows and at least 4 lines the room is 12: the caption shows with 11 cells, shows with 12
        // if the last holds no mini card, and hides with 13. The grid is captured by reference,
        // which works because it hangs under the same root as the caption.
        std::vector<Node*> cells = grid.node().Children();
        std::erase_if(cells, std::mem_fn(&Node::IsDoomed));
        const int room = grid.constraintCount() * grid.m_minLines;
        return std::ssize(cells) < room || (std::ssize(cells) == room && !cells.back()->Get<MiniCardView>());
    });
    AddDragOverlay(view);
    return root;
}

Node& MakeNeighbourBoardView(Node& p_parent)
{
    constexpr float FOOTER = 30;
    const auto root = Box(p_parent, "NeighbourBoard");
    auto& view = root.Add<NeighbourBoardView>();
    Tray(root);
    Label(root, "TXT_NeighbourTown", Caption).Dock(Align::Bottom, FOOTER).Inset(8, 2, 8, 0);
    // The caption's height is also the grid's padding, so that the cards leave its strip free.
    AddCards(view, GridLayoutGroup::Constraint::FixedColumnCount, 2).SetPadding({5, FOOTER, 5, 6});
    return root;
}

Node& MakeDiscardZoneView(Node& p_parent)
{
    const auto root = Box(p_parent, "DiscardZone");
    auto& view = root.Add<DiscardZoneView>();
    view.m_dropZone = AcceptDrops(root);
    view.m_dropZone->OnDragDrop.Add([] { FXManager::Instance()->PlayUIFX(FXManager::UIFX_Type::DropOnDiscard); });

    const auto overlay =
        Slab(root, "Overlay", theme::TealDark.WithAlpha(0.88f)).Inset(6).Layer(SortingLayer::Effects).Hidden();
    DropMarks(overlay).Tint(theme::Gold);
    view.m_overlay = overlay;
    // On an overlay 100 high the picture spans 36 to 86 and the label below it 8 to 34, so the two
    // don't meet.
    view.m_overlayPicto = Picture(overlay, "ui/ingame", "DiscardCard").Anchors({0.1f, 0.36f}, {0.9f, 0.86f});
    Label(overlay, "TXT_DropToSell", theme::Body.Bold()).Anchors({0.06f, 0.08f}, {0.94f, 0.34f});
    view.m_pictoNotOverColor = Color::White().WithAlpha(0.6f);
    view.m_pictoOverColor = Color::White();
    return root;
}

} // namespace tg
