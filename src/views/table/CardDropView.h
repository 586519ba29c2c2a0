#pragma once

#include "rules/model/PlayerAction.h"
#include "views/BasePlayerView.h"

namespace tg
{

class CardView;
class DragAndDropZone;
class DragItem;

/// A part of the table on which the player may drop a card: the board, the Monument bar, a discard zone.
class CardDropView : public BasePlayerView
{
public:
    bool dropZOneEnabled() const;
    void SetDropZOneEnabled(bool p_enabled);
    /// The zone is on, and serves the decision that the player has to take.
    virtual bool IsValidPlayerAction() const = 0;

    /// A drag left the zone, or its drop was refused. The card may be null.
    Event<CardView*> OnExitZone;

    /// None where the view only shows.
    Ref<DragAndDropZone> m_dropZone;

protected:
    void RegisterView() override;
    void UnregisterView() override;

    bool Serves(std::initializer_list<PlayerActionEvent> p_decisions) const;
    /// Null when the item is no card, or when the zone would not take one now.
    CardView* AcceptedCard(const DragItem& p_item) const;

    /// These two hear of every drag in the scene.
    virtual void HandleOnBeginDrag(DragItem& p_item) = 0;
    virtual void HandleOnEndDrag() = 0;
    virtual void HandleOnDragEnter(DragItem& p_item) = 0;
    virtual void HandleOnDragExit(DragItem& p_item) = 0;
    virtual void HandleOnDragDrop(DragItem& p_item) = 0;
};

} // namespace tg
