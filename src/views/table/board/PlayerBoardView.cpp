/*
 * Turns a player's state into mini cards and lays them out in a grid. Each update lists what the
 * player has built, creates views for the entries not yet recorded and, if there were any, refills
 * the whole grid. Refilling moves existing views by way of a hidden node and does not recreate
 * them. m_lastBoardCards records which entries have a view; it grows along with m_cards, and both
 * are emptied when the player changes.
 */
#include "views/table/board/PlayerBoardView.h"

#include "rules/database/S_DataBase.h"
#include "rules/state/TG_Player.h"
#include "views/table/ScreenType.h"
#include "views/table/board/BoardGrid.h"

namespace tg
{

namespace
{

/// A neighbour's cards keep their size up to this many lines, which few boards exceed.
constexpr int USUAL_NEIGHBOUR_LINES = 12;

/// A Monument is filed with the cards that give the same kind of thing as it does.
Element MonumentTheme(int p_monumentID)
{
    switch (p_monumentID)
    {
    case 4:
    case 5:
    case 6: return Element::Grey;
    case 8: return Element::White;
    default: return Element::Brown;
    }
}

/// Joins short neighbouring columns, with an empty cell between them, until the screen has room for all or no more fit.
void ZipColumns(std::vector<std::vector<MiniCardView*>>& p_columns, std::size_t p_cellsPerColumn, std::size_t p_room)
{
    for (std::size_t next = 1; next < p_columns.size() && p_columns.size() > p_room;)
    {
        auto& receiving = p_columns[next - 1];
        // The empty cell between the two takes one place, hence >= and not >. With 7 cells per
        // column, 3 and 3 cards fit with their gap, while 3 and 4 do not.
        if (receiving.size() + p_columns[next].size() >= p_cellsPerColumn)
        {
            ++next;
            continue;
        }
        receiving.push_back(nullptr);
        std::ranges::copy(p_columns[next], std::back_inserter(receiving));
        // The index stays put after a merge, so the same column can take in the next one as well.
        p_columns.erase(p_columns.begin() + std::ptrdiff_t(next));
    }
}

} // namespace

void PlayerBoardView::InitializeView()
{
    using namespace ScreenType;
    // A grid line is a column on the player's own board and a row on a neighbour's, so the two
    // screen figures swap roles between the branches.
    m_grid->SetConstraintCount(m_isPlayerBoard ? PlayerBoardCardsPerColumn() : NeighborBoardColumnsCount());
    m_grid->m_minLines =
        m_isPlayerBoard ? PlayerBoardColumnsCount() : std::min(NeighborBoardCardsPerColumns(), USUAL_NEIGHBOUR_LINES);
}

void PlayerBoardView::RegisterView()
{
    // Filled once directly, so that cards already built appear without waiting for the next
    // update.
    PopulateBoard();
    RedrawOn(ActionView::UPDATE_BOARD, [this] { PopulateBoard(); });
    CardDropView::RegisterView();
}

// The cards

void PlayerBoardView::PopulateBoard()
{
    UpdateNewBoardCardsList();
    for (const MiniCardDesc& desc : m_newBoardCards)
    {
        AddMiniCardCardView(desc);
        m_lastBoardCards.push_back(desc);
    }
    // With nothing new the grid is left as it stands.
    if (!m_newBoardCards.empty())
        FillBoardGrid();
}

void PlayerBoardView::UpdateNewBoardCardsList()
{
    using Origin = MiniCardView::Origin;
    m_newBoardCards.clear();
    const auto add = [this](const MiniCardDesc& p_desc) {
        // Descriptions are equal when origin, theme and the addresses of face and card all match.
        // A clone therefore counts as new even beside the same card built normally.
        if (std::ranges::count(m_lastBoardCards, p_desc) == 0)
            m_newBoardCards.push_back(p_desc);
    };
    const auto addCard = [&](Origin p_origin, int p_cardID) {
        // An ID for which the database has no card is passed over.
        if (const Card* card = S_DataBase::Instance()->GetCard(p_cardID))
            add({p_origin, nullptr, card, card->Color()});
    };

    if (const MonumentFace* face = player()->GetMonumentFace())
        add({Origin::Monument, face, nullptr, MonumentTheme(face->MonumentID())});
    for (const int cardID : player()->Board())
        addCard(Origin::Card, cardID);
    // Clones of anything but a card get no mini card.
    for (const CloneLink& link : player()->ClonesLink())
        if (ElementHelper::ElementIsType(link.ClonedElement, Element::Card))
            addCard(Origin::Clone, link.ClonedID);
}

void PlayerBoardView::AddMiniCardCardView(const MiniCardDesc& p_desc)
{
    // The view starts under the hidden node; FillBoardGrid moves it into the grid once all new
    // views exist.
    auto& view = Instantiate<MiniCardView>(m_miniCardTemplate, *m_hiddenTransform);
    AddSortingLayerChild(&view, 0);
    view.SetOrigin(p_desc.origin);
    view.SetCard(p_desc.card);
    view.SetMonumentFace(p_desc.monumentFace);
    // CardsOfTheme files the view by this value, so it must be set before the grid is filled.
    view.m_elementTheme = p_desc.elementTheme;
    m_cards.emplace_back(view);
    if (node().IsActiveInHierarchy())
        StartRoutine(view.Popup());
}

void PlayerBoardView::ClearThemeLists()
{
    // A pop-up routine may still be waiting for one of these cards.
    StopAllRoutines();
    // Brings the mini cards back under the hidden node and destroys the empty slots, before the
    // views themselves go.
    CleanBoardGrid();
    // m_cards is emptied before the first view is destroyed, so no query can find a view that is
    // on its way out.
    for (const auto& view : std::exchange(m_cards, {}))
    {
        RemoveSortingLayerChild(view.Get());
        view->node().Destroy();
    }
    // With the record gone, the next update sees all of the new player's cards as new.
    m_lastBoardCards.clear();
    m_newBoardCards.clear();
}

// The grid

void PlayerBoardView::FillBoardGrid()
{
    const auto cellsPerColumn = std::size_t(m_grid->constraintCount());
    const auto room = std::size_t(ScreenType::PlayerBoardColumnsCount());
    std::vector<Cells> columns = GetColumns(cellsPerColumn);
    ZipColumns(columns, cellsPerColumn, room);

    // With room, each column starts at the top of the grid. Without, they run on, one empty cell apart.
    Cells cells;
    for (const Cells& column : columns)
    {
        std::ranges::copy(column, std::back_inserter(cells));
        // Take 7 cells per column and a first column of 5 cards. With room, 2 empty cells are
        // added and the next column starts at cell 7; without, 1 is added and it starts at cell 6,
        // still in the same grid column. When the cells end exactly on a column boundary, no gap
        // is needed.
        if (const std::size_t filled = cells.size() % cellsPerColumn; filled > 0)
            cells.resize(cells.size() + (columns.size() > room ? 1 : cellsPerColumn - filled));
    }
    FillGrid(cells);
}

std::vector<PlayerBoardView::Cells> PlayerBoardView::GetColumns(std::size_t p_cellsPerColumn) const
{
    std::vector<Cells> columns;
    for (const Element theme : ColorTheme::Order)
        for (std::size_t index = 0; MiniCardView * view : CardsOfTheme(theme))
        {
            // The index restarts with each theme, so themes never share a column here: 9 cards of
            // one theme at 7 per column give columns of 7 and 2. A theme without cards adds no
            // column.
            if (index++ % p_cellsPerColumn == 0)
                columns.emplace_back();
            columns.back().push_back(view);
        }
    return columns;
}

void PlayerBoardView::FillGrid(const Cells& p_cells)
{
    // The grid is emptied first, so that its children are added again in the order of p_cells.
    CleanBoardGrid();
    for (MiniCardView* view : p_cells)
        if (view)
            view->node().SetParent(m_grid->node());
        else
            m_grid->node().AddChild("EmptySlot");
}

void PlayerBoardView::CleanBoardGrid()
{
    // Mini cards are kept for reuse, while the fillers are made afresh on each fill.
    for (Node* cell : m_grid->node().Children())
        if (cell->Get<MiniCardView>())
            cell->SetParent(*m_hiddenTransform);
        else
            cell->Destroy();
}

// Queries

PlayerBoardView::Cells PlayerBoardView::CardsWhere(const std::function<bool(const MiniCardView&)>& p_test) const
{
    Cells views;
    for (const auto& view : m_cards)
        if (p_test(*view))
            views.push_back(view);
    return views;
}

PlayerBoardView::Cells PlayerBoardView::CardsOfTheme(Element p_theme) const
{
    return CardsWhere([&](const MiniCardView& p_view) { return ColorTheme::Of(p_view.m_elementTheme) == p_theme; });
}

std::vector<MiniCardView*> PlayerBoardView::GetMiniCardsViews() const { return {m_cards.begin(), m_cards.end()}; }

MiniCardView* PlayerBoardView::GetCardView(int p_cardID) const
{
    // Monument views carry no card and are skipped. If a card and its clone share an ID, the view
    // that arrived first is returned.
    for (const auto& view : m_cards)
        if (view->card() && view->card()->CardID() == p_cardID)
            return view;
    return nullptr;
}

std::vector<PowersView*> PlayerBoardView::GetCardsPowersViews() const
{
    std::vector<PowersView*> views;
    for (const auto& view : m_cards)
        views.push_back(view->powersView());
    return views;
}

PowersView* PlayerBoardView::GetCardPowersView(int p_cardID) const
{
    MiniCardView* view = GetCardView(p_cardID);
    return view ? view->powersView() : nullptr;
}

std::vector<MiniCardView*> PlayerBoardView::GetResourcesCardsViews() const
{
    // Goes by theme and not by card, so a Monument filed under Brown or Grey is included, and
    // callers must allow for a view without a card.
    return CardsWhere([](const MiniCardView& p_view) {
        return p_view.m_elementTheme == Element::Brown || p_view.m_elementTheme == Element::Grey;
    });
}

std::vector<MiniCardView*> PlayerBoardView::GetChainToCardsViews() const
{
    return CardsWhere([](const MiniCardView& p_view) { return p_view.card() && !p_view.card()->ChainTo().empty(); });
}

std::vector<MiniCardView*> PlayerBoardView::GetLastPlayedCards() const
{
    Cells views;
    // The list is rewritten by each update, so after one that added nothing the result is empty. A
    // new Monument is left out.
    for (const MiniCardDesc& desc : m_newBoardCards)
        if (desc.card)
            views.push_back(GetCardView(desc.card->CardID()));
    return views;
}

} // namespace tg
