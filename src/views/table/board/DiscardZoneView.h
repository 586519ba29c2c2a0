#pragma once

#include "platform/engine/draw/Image.h"
#include "rules/model/CardAction.h"
#include "views/table/CardDropView.h"

namespace tg
{

/// Where a card is dropped to be sold.
class DiscardZoneView final : public CardDropView
{
public:
    bool IsValidPlayerAction() const override;
    void UpdateOverlay(bool p_activate, Color p_color, bool p_callLinkedZone);

    Event<CardView*, const CardAction&> OnPlayerActionChoice;
    Event<CardView*> OnEnterZone;

    /// The zone on the other side of the screen, which lights up with this one.
    Ref<DiscardZoneView> m_linkedZone;
    Ref<Node> m_overlay;
    Ref<Image> m_overlayPicto;
    Color m_pictoNotOverColor;
    Color m_pictoOverColor;

private:
    void HandleOnBeginDrag(DragItem& p_item) override;
    void HandleOnEndDrag() override;
    void HandleOnDragEnter(DragItem& p_item) override;
    void HandleOnDragExit(DragItem& p_item) override;
    void HandleOnDragDrop(DragItem& p_item) override;
};

} // namespace tg
