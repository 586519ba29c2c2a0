#pragma once

#include "views/table/CardDropView.h"
#include "views/table/board/ColorTheme.h"
#include "views/table/cards/MiniCardView.h"

namespace tg
{

class BoardGrid;
class Image;
class PowersView;

/// What a player has built, as mini cards filed by colour; and, on the player's own board, where cards are played.
class PlayerBoardView : public CardDropView
{
public:
    static constexpr float DESATURATE_ALPHA = 175.f / 255;

    bool IsValidPlayerAction() const override;

    /// In order of arrival.
    std::vector<MiniCardView*> GetMiniCardsViews() const;
    MiniCardView* GetCardView(int p_cardID) const;
    std::vector<PowersView*> GetCardsPowersViews() const;
    PowersView* GetCardPowersView(int p_cardID) const;
    std::vector<MiniCardView*> GetResourcesCardsViews() const;
    std::vector<MiniCardView*> GetChainToCardsViews() const;
    /// Those that the last update added.
    std::vector<MiniCardView*> GetLastPlayedCards() const;

    Event<CardView*, DragAndDropZone&> OnDropCard;
    Event<CardView*> OnEnterZone;

    bool m_isPlayerBoard = false;
    Ref<BoardGrid> m_grid;
    /// Holds the mini cards that are not in the grid.
    Ref<Node> m_hiddenTransform;
    Template m_miniCardTemplate;
    /// Shown during a drag: the card's picture in a frame of its border colour.
    Ref<Node> m_overlay;
    Ref<Image> m_overlayBackground;
    Ref<Image> m_overlayForeground;
    /// Shown while the card is over the board: its powers, or why it cannot be played.
    Ref<Node> m_powersHolder;
    Ref<Node> m_overlayPowersTransform;
    Template m_overlayPowersTemplate;
    Template m_overlaySpriteViewTemplate;

protected:
    /// In filling order; null is an empty cell.
    using Cells = std::vector<MiniCardView*>;

    void InitializeSortingLayerChildren() override {}
    void InitializeView() override;
    void OnPlayerChanged() override { ClearThemeLists(); }
    void RegisterView() override;

    virtual void FillBoardGrid();
    Cells CardsOfTheme(Element p_theme) const;
    void FillGrid(const Cells& p_cells);

private:
    struct MiniCardDesc
    {
        bool operator==(const MiniCardDesc&) const = default;

        MiniCardView::Origin origin{};
        const MonumentFace* monumentFace = nullptr;
        const Card* card = nullptr;
        Element elementTheme{};
    };

    void PopulateBoard();
    void UpdateNewBoardCardsList();
    void AddMiniCardCardView(const MiniCardDesc& p_desc);
    void ClearThemeLists();
    void CleanBoardGrid();
    std::vector<Cells> GetColumns(std::size_t p_cellsPerColumn) const;
    Cells CardsWhere(const std::function<bool(const MiniCardView&)>& p_test) const;

    // PlayerBoardView.Drag.cpp
    void HandleOnBeginDrag(DragItem& p_item) override;
    void HandleOnEndDrag() override;
    void HandleOnDragEnter(DragItem& p_item) override;
    void HandleOnDragExit(DragItem& p_item) override;
    void HandleOnDragDrop(DragItem& p_item) override;
    void KeepOutcomeInSight(const CardView& p_card);
    void TintOverlay(const CardView& p_card, Color p_tint, bool p_desaturate, bool p_showPowers);
    /// A board built without the drag overlay still takes drops; it only shows no preview.
    bool HasOverlay() const;

    std::vector<Ref<MiniCardView>> m_cards;
    std::vector<MiniCardDesc> m_newBoardCards;
    std::vector<MiniCardDesc> m_lastBoardCards;
};

} // namespace tg
