/*
 * Builds the forms in which a card appears (full face, hand card, mini card and strip) and the
 * hands that hold them. The full face is the base: the hand card is the same tree with dragging,
 * help and animation added. Powers, costs and chains are not built here; their views receive a
 * holder node and a template function. Several functions split a node into an outer one for layout
 * or input and an inner body that is drawn, so that animations can move the body without
 * disturbing the layout. The face is laid out at one fixed size and scaled to its room.
 */
#include "scenes/table/CardTemplates.h"

#include "platform/engine/layout/ScaleToFit.h"
#include "scenes/kit/Kit.h"
#include "ui/input/DragItem.h"
#include "ui/pictures/ImageProxy.h"
#include "views/table/ScreenType.h"
#include "views/table/cards/CardView.h"
#include "views/table/cards/ChainToView.h"
#include "views/table/cards/ChieftainsHandView.h"
#include "views/table/cards/HorizontalCardView.h"
#include "views/table/cards/MiniCardView.h"
#include "views/table/cards/PlayerHandView.h"

namespace tg
{

namespace
{

// The layout size of a face, in its own units. CARD_RATIO in the header repeats the same 200 by
// 310, so the two have to change together.
constexpr Vec2 FACE{200, 310};
/// The patterned header of a card's frame, which shows the card's colour wherever there is no frame.
constexpr Rect HEADER_CROP{{0.07f, 0.79f}, {0.93f, 0.965f}};

/// Tells the node's animator that the pointer is over it.
class HoverFlag final : public Component, public IHoverHandler
{
    // Needs an Animator on the same node, with a flag of exactly this name; MakeHandCardView
    // supplies both.
    void OnPointerEnter(const PointerEventData&) override { node().Get<Animator>()->SetBool("Hover", true); }
    void OnPointerExit(const PointerEventData&) override { node().Get<Animator>()->SetBool("Hover", false); }
};

/// A long name takes two close lines.
Widget<FontSwitcher> Name(Node& p_parent, const TextLook& p_look)
{
    return Label(p_parent, "", p_look.With(&TextStyle::lineHeight, 0.92f)).Named("Name");
}

/// Sand shows while there is no card.
Widget<Image> ColourField(Node& p_parent)
{
    Fill(p_parent, "Sand", Color::Rgb(0xc9b07a)).Rounded(5);
    const auto field = EmptyPicture(p_parent, "Colour").Cover().Rounded(5);
    // Of a frame 200 x 310, the crop keeps a band 172 wide and about 54 high.
    field->m_crop = HEADER_CROP;
    return field;
}

Node& MakeChainToView(Node& p_parent)
{
    Node& node = p_parent.AddChild("ChainTo");
    auto& view = node.Add<ChainToView>();
    // The height is a quarter of the width. The chain holder of a face is 65 wide, its 63 from the
    // anchors plus 2 from the inset, which makes a strip about 16 high.
    view.m_aspectRatio = node.Add<AspectRatioFitter>(AspectRatioFitter::Mode::WidthControlsHeight, 4);

    Fill(node, "Plate", theme::Parchment).Rounded(4);
    view.m_lineTop = Fill(node, "LineTop", theme::Parchment).Rounded().Dock(Align::Top, 4);
    view.m_lineBot = Fill(node, "LineBottom", theme::Parchment).Rounded().Dock(Align::Bottom, 4);
    view.m_defaultLineColor = theme::InkMuted;
    view.m_blueLineColor = Color::Rgb(0x245c9e);
    view.m_greenLineColor = Color::Rgb(0x2f8f4a);
    view.m_yellowLineColor = Color::Rgb(0xe8a90f);
    view.m_redLineColor = Color::Rgb(0xc43c31);

    // Half of its 26 units hang over the left edge, so the link seems to tie the strip to what
    // lies beside it.
    Picture(node, ImageProxy::BUNDLE_UI_INGAME, "Payment_Chained")
        .Named("Link")
        .Place(Align::TopLeft, {26, 26}, {-13, 10})
        .Order(1);

    view.m_cardName = Name(node, theme::Body.Sized(15).DownTo(12).Bold().Left().Tinted(theme::Ink))
                          .Anchors({0.08f, 0.1f}, {0.62f, 0.9f})
                          .Order(1);
    view.m_powersTransform = node.AddChild("PowersHolder").Anchors({0.6f, 0.1f}, {0.99f, 0.9f});
    view.m_powersTemplate = MakePowersView;
    return node;
}

void SetBorderColors(CardView& p_view)
{
    // Clear, so no border is seen until the view chooses one of the other colours.
    p_view.m_defaultBorderColor = Color::Clear();
    p_view.m_freeCardBorderColor = Color::Rgb(0x5fe07c);
    p_view.m_selfBuyableBorderColor = Color::Rgb(0xffe45c);
    p_view.m_playableCardBorderColor = Color::Rgb(0xff9a2e);
    p_view.m_buyableWithoutMarketBorderColor = Color::Rgb(0xc5ef5a);
    p_view.m_chainedBorderColor = Color::Rgb(0x5cc4ff);
    p_view.m_unplayableBorderColor = Color::Rgb(0xb01c1c);
    p_view.m_unplayableTint = Color::Rgb(0x787882);
}

} // namespace

Node& MakeCardView(Node& p_parent)
{
    Node& node = p_parent.AddChild("CardFace");
    auto& view = node.Add<CardView>();
    // Has to come before the border is made, since the border takes its first tint from
    // m_defaultBorderColor.
    SetBorderColors(view);

    // Two nodes on purpose: "Face" belongs to ScaleToFit, and "Body" is free to be scaled and
    // moved by animations. MakeHandCardView finds the inner one by its name, so a new name must be
    // changed there too.
    Node& face = ScaleToFit::Hold(node, "Face", FACE).AddChild("Body");
    view.m_illustrationRenderer =
        EmptyPicture(face, "Illustration").Stretched().Anchors({0.02f, 0.015f}, {0.98f, 0.985f});
    // The frame lies over the illustration, and the border and the name lie over the frame.
    view.m_backgroundRenderer = EmptyPicture(face, "Frame").Stretched().Order(1);
    view.m_borderRenderer = EmptyPicture(face, "Border").Stretched().Tint(view.m_defaultBorderColor).Order(2);

    // The hand shows a face at nine tenths of its size, which brings 20 down to the smallest text there may be.
    view.m_cardNameText =
        Name(face, theme::Heading.Sized(23).DownTo(20)).Order(2).Anchors({0.04f, 0.02f}, {0.96f, 0.144f});

    view.m_powersTransform = face.AddChild("PowersHolder").Anchors({0.05f, 0.772f}, {0.95f, 0.972f});
    view.m_powersTemplate = MakePowersView;
    view.m_costTransform = face.AddChild("CostHolder").Anchors({0.05f, 0.305f}, {0.3f, 0.757f});
    view.m_costTemplate = MakeCostView;

    // The view moves one corner of each of these two to suit the screen.
    view.m_costMiniViewTransform =
        face.AddChild("BadgeHolder").Anchors({0.01f, 0.155f}, {0.4f, 0.25f}).Inset(-6, 0, -7, -33);
    view.m_costMiniViewTemplate = MakeCostMiniView;
    view.m_chainToTransform = face.AddChild("Chains").Anchors({0.65f, 0.15f}, {0.965f, 0.66f}).Inset(-2, 3, 0, 0);
    // Strips are stacked with a gap of 3 and gather at the bottom of the holder.
    view.m_chainToTransform->Add<LinearLayoutGroup>(Axis::Y, 3).SetAlignment(Align::Bottom);
    view.m_chainToTemplate = MakeChainToView;
    return node;
}

Node& MakeHandCardView(Node& p_parent)
{
    Node& node = MakeCardView(p_parent).SetName("Card");
    node.Add<HitArea>();
    node.Add<PopupTrigger>();

    auto& drag = node.Add<DragItem>();
    drag.m_changeOrderLayer = true;
    drag.m_leaveToScrollRectX = true;
    // The view keeps the drag item, which a plain face from MakeCardView doesn't have.
    node.Get<CardView>()->m_dragItem = drag;

    Node& body = *node.Find("Body");
    auto& animator = node.Add<Animator>();
    // A dealt card fades in over 0.2 seconds while it rises 40 units to its place in 0.25.
    animator.Layer().State("Dealt",
                           AnimationClip().Opacity(body, {{0, 0}, {0.2f, 1}}).Move(body, {{0, {0, -40}}, {0.25f, {}}}));
    // A layer of its own, so that hovering can overlap with dealing: this one changes the scale
    // alone, the other opacity and position. The first clip runs when the flag is set, and the
    // second brings the body back to its size.
    animator.Layer("Pointer").Flag("Hover", AnimationClip().Scale(body, {{0.15f, 1.04f}}),
                                   AnimationClip().Scale(body, {{0.15f, 1}}));
    node.Add<HoverFlag>();
    return node;
}

Node& MakeMiniCardView(Node& p_parent)
{
    Node& node = p_parent.AddChild("MiniCard");
    auto& view = node.Add<MiniCardView>();
    view.m_popupTrigger = node.Add<PopupTrigger>();

    Node& body = node.AddChild("Body");
    Fill(body, "Edge", theme::Ink).Rounded(7);
    // The inset leaves 2 units of the ink behind it in view, which draws the card's edge.
    Node& inner = body.AddChild("Inner").Inset(2);
    view.m_colorRenderer = ColourField(inner);

    // Starts at 27 hundredths of the width, so the colour field stays visible as a band on the
    // left. The origin picture ends at 26 and keeps within that band.
    view.m_spriteRenderer =
        EmptyPicture(inner, "Illustration").Cover().Rounded(4).Left(0.27f).Inset(2, 2, 0, 2).Order(1);
    view.m_originSpriteRenderer = EmptyPicture(inner, "Origin").Anchors({0, 0}, {0.26f, 0.6f}).Order(2);
    view.m_originSpriteRenderer->m_focus = Align::BottomLeft;

    view.m_powersTransform = inner.AddChild("PowersHolder").Anchors({0.28f, 0.03f}, {0.99f, 0.97f});
    view.m_powersTemplate = MakePowersView;

    // "Idle" holds the body at full size. The "popup" trigger makes it grow from 0.3 in 0.3
    // seconds, going slightly past full size before it settles.
    view.m_animator = node.Add<Animator>();
    view.m_animator->Layer()
        .State("Idle", AnimationClip().Scale(body, {{0, 1}}))
        .OnTrigger("popup", AnimationClip().Scale(body, {{0, 0.3f}, {0.3f, 1, Ease::OutBack}}));
    return node;
}

Node& MakeHorizontalCardView(Node& p_parent)
{
    Node& node = p_parent.AddChild("CardStrip");
    auto& view = node.Add<HorizontalCardView>();
    view.m_popupTrigger = node.Add<PopupTrigger>();

    Fill(node, "Edge", theme::Ink).Rounded(6);
    Node& inner = node.AddChild("Inner").Inset(1.5f);
    Node& left = inner.AddChild("Left").Anchors({0, 0}, {0.58f, 1});
    // Dimmed, so that the name reads on any picture.
    view.m_spriteRenderer = EmptyPicture(left, "Illustration").Cover().Rounded(5).Tint(Color::Rgb(0x858585));
    // A tablet's strips can be too low for two lines of the usual smallest size.
    const float smallest = ScreenType::IsSmartPhone() ? theme::MinTextSize : 14;
    const TextLook name =
        theme::Body.Sized(20).DownTo(smallest).Bold().Left().Outlined().With(&TextStyle::ellipsis, true);
    view.m_cardName = Name(left, name).Inset(7, 0, 2, 0).Order(1);

    Node& right = inner.AddChild("Right").Anchors({0.58f, 0}, {1, 1}).Inset(1.5f, 0, 0, 0);
    view.m_colorRenderer = ColourField(right);
    view.m_powersTransform = right.AddChild("PowersHolder").Inset(2, 1, 2, 1);
    view.m_powersTemplate = MakePowersView;
    return node;
}

Node& MakePlayerHandView(Node& p_parent)
{
    Node& node = p_parent.AddChild("Hand");
    auto& view = node.Add<PlayerHandView>();
    view.m_cardTemplate = MakeHandCardView;

    // The viewport clips the row, and the row inside it is what scrolls.
    view.m_viewPortTransform = node.AddChild("Viewport");
    view.m_viewPortTransform->Add<Mask>();
    view.m_cardsTransform = view.m_viewPortTransform->AddChild("Cards").SetPivot(Align::Top);
    view.m_cardsTransform->Add<LinearLayoutGroup>(Axis::X, 8).SetPadding(Edges::All(6));
    // The row is as wide as its cards, so it can outgrow the viewport and be scrolled sideways.
    // Its height is left to the viewport: in one 300 high, the padding leaves 288 for the cards.
    view.m_cardsTransform->Add<ContentSizeFitter>(true, false);

    view.m_ScrollRect = node.Add<ScrollRect>();
    view.m_ScrollRect->m_content = view.m_cardsTransform;
    view.m_ScrollRect->m_vertical = false;
    return node;
}

Node& MakeChieftainsHandView(Node& p_parent)
{
    Node& node = p_parent.AddChild("ChieftainsHand");
    auto& view = node.Add<ChieftainsHandView>();
    view.m_chieftainsHandTransform = node;
    // The return type has to be written out: without it the lambda would return a Node by value
    // and not the node in the tree.
    view.m_chieftainsHandTemplate = [](Node& p_holder) -> Node& {
        return MakePlayerHandView(p_holder).SetName("Picked");
    };
    return node;
}

} // namespace tg
