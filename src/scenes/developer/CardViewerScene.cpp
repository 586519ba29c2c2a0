/*
 * Fills the canvas with a grid of card slots above a foot that shows the two faces of a Monument.
 * Each slot gives one card initializer three views, and the parser and the viewer on this page
 * move on together when the button is pressed.
 */
#include "devtools/CardsParser_v2.h"
#include "devtools/MonumentsViewer.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/kit/Kit.h"
#include "scenes/screen/HelpTemplates.h"
#include "scenes/table/BoardTemplates.h"
#include "scenes/table/CardTemplates.h"
#include "views/table/ScreenType.h"
#include "views/table/cards/CardView.h"
#include "views/table/cards/HorizontalCardView.h"
#include "views/table/cards/MiniCardView.h"

namespace tg
{

namespace
{

/// About the sizes at which a match shows the three views.
constexpr float SLOT_HEIGHT = 400;
constexpr Vec2 MINI_CARD{190, 58};
constexpr float GAP = 10;
constexpr float MONUMENT_HEIGHT = 230;

// The mini card takes 58, the horizontal one 40 and the two gaps 8, so a slot of 400 leaves 294
// for the face.
void CardSlot(Node& p_grid)
{
    const auto column = Column(p_grid, "Slot", 4);
    auto& slot = column.Add<CardInitializer_v2>();
    slot.m_cardView = Widget(MakeHandCardView(Box(column, "FaceRoom")));
    slot.m_miniCardView = Widget(MakeMiniCardView(column)).Size(MINI_CARD.x, MINI_CARD.y);
    slot.m_horizontalCardView = Widget(MakeHorizontalCardView(column)).Height(40);
}

} // namespace

void CardViewerScene(Node& p_root)
{
    Backdrop(p_root);
    // As wide as an opponent's strip at a full table.
    const Vec2 slot{ScreenType::IsSmartPhone() ? 304.f : 212.f, SLOT_HEIGHT};
    // Counts a gap after the last column too, so a row always fits. On a canvas 1920 wide, 1920 /
    // 222 gives 8 columns and 16 slots; on a phone, 1920 / 314 gives 6 and 12.
    const int columns = int(Scenes().Canvas().Size().x / (slot.x + GAP));
    // The inset equals the docked height of the foot, 240, which keeps the two apart. Change both
    // together.
    const auto grid = Grid(p_root, "Cards", slot, columns, GAP).Inset(0, MONUMENT_HEIGHT + GAP, 0, 0);
    for (int i = 0; i < 2 * columns; ++i)
        CardSlot(grid);
    auto& cards = p_root.Add<CardsParser_v2>();

    const auto foot = Row(p_root, "Foot").Dock(Align::Bottom, MONUMENT_HEIGHT + GAP).Padding({30, GAP, 30, 0});
    const auto faces = Column(foot, "Monument", GAP).Flex();
    auto& monuments = faces.Add<MonumentsViewer>();
    monuments.m_stepTemplate = [](Node& p_row) -> Node& {
        return Widget(MakeMonumentStepView(p_row))
            .Width(ScreenType::IsSmartPhone() ? 300 : 245)
            .Add<PopupTrigger>(PopupTrigger::PopupType::MonumentStep)
            .node();
    };
    for (const char* face : {"FaceA", "FaceB"})
        monuments.m_faceRows.push_back(Row(faces, face, GAP).Flex());

    // One click runs both handlers, so cards and Monument advance in step.
    PrimaryButton(foot, "TXT_CardViewerNext")
        .OnClick(cards, &CardsParser_v2::ShowNextCards)
        .OnClick(monuments, &MonumentsViewer::ShowNextMonument);
    MakePopupHelpView(p_root);
}

} // namespace tg
