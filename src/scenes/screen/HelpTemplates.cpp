/*
 * Builds the help pop-up, with a preview on the left and a description on the right. PopupHelpView
 * receives functions that build the possible previews: a card, an element count, a monument's
 * step, a monument's powers or a row of powers. It can so create the one it needs under the
 * preview node when there is something to explain. The two monument previews share their picture
 * and name plate and differ in what they hold below.
 */
#include "scenes/screen/HelpTemplates.h"

#include "scenes/kit/Kit.h"
#include "scenes/table/BoardTemplates.h"
#include "scenes/table/CardTemplates.h"
#include "ui/audio/FXManager.h"
#include "views/screen/help/MonumentHelpView.h"
#include "views/screen/help/PopupHelpView.h"

namespace tg
{

namespace
{

/// The picture takes the top of the preview, with the name along its foot.
template <class View> View& MonumentPreview(Node& p_parent, float p_pictureShare)
{
    // View can be any component with an m_spriteRenderer and an m_monumentName. The share is the
    // part of the height that the picture takes, measured from the top.
    Node& node = p_parent.AddChild("MonumentPreview");
    auto& view = node.Add<View>();
    Fill(node, "Plate", theme::Teal).Rounded(12);

    const auto picture = EmptyPicture(node, "Illustration").Cover().Rounded(8).Top(p_pictureShare).Inset(6, 0, 6, 6);
    view.m_spriteRenderer = picture;
    // The orders 1 and 2 keep the band above the picture and the name above the band.
    Node& plate = Fill(picture, "NamePlate", theme::Ink.WithAlpha(0.78f)).Rounded(8).Dock(Align::Bottom, 62).Order(1);
    view.m_monumentName = PlainLabel(plate, "Name", theme::Heading.Sized(26)).Inset(8, 2).Order(2);
    return view;
}

Node& MakeMonumentStepHelpView(Node& p_parent)
{
    auto& view = MonumentPreview<MonumentStepHelpView>(p_parent, 0.48f);
    // Anchors count from the bottom. The picture's 0.48 begins at 0.52, so the step fits below it
    // from 0.29 to 0.505 and the costs from 0.02 to 0.27.
    view.m_monumentStepTransform = view.node().AddChild("StepHolder").Anchors({0.02f, 0.29f}, {0.98f, 0.505f});
    view.m_monumentStepTemplate = MakeMonumentStepView;
    view.m_costViewTransform = view.node().AddChild("CostHolder").Anchors({0.05f, 0.02f}, {0.95f, 0.27f});
    view.m_costViewTemplate = MakeStepCostView;
    return view.node();
}

Node& MakeMonumentPowersHelpView(Node& p_parent)
{
    auto& view = MonumentPreview<MonumentPowersHelpView>(p_parent, 0.7f);
    // The picture begins at 0.3 here, which leaves the powers the strip from 0.04 to 0.26.
    view.m_monumentPowersTransform = view.node().AddChild("PowersHolder").Anchors({0.05f, 0.04f}, {0.95f, 0.26f});
    view.m_monumentPowersTemplate = MakePowersView;
    return view.node();
}

} // namespace

Node& MakePopupHelpView(Node& p_parent)
{
    Node& node = p_parent.AddChild("HelpPopup").Place(Align::Center, {720, 540});
    node.Add<Canvas>(PopupHelpView::sortingLayerID());
    auto& view = node.Add<PopupHelpView>();
    view.m_cardTemplate = MakeCardView;
    view.m_elementCountTemplate = [](Node& p_room) -> Node& { return MakeElementCountView(p_room).SetScale(0.7f); };
    view.m_monumentStepTemplate = MakeMonumentStepHelpView;
    view.m_monumentPowersTemplate = MakeMonumentPowersHelpView;
    view.m_powersViewTemplate = MakePowersView;
    // Answers hiding alone; showing plays nothing from here.
    view.OnShowPopup.Add([](bool p_visible) {
        if (!p_visible)
            FXManager::Instance()->PlayUIFX(FXManager::UIFX_Type::HelpPopupClose);
    });

    // The content is a node of its own so that the view can place it and the animation can fade
    // and scale it, while the root keeps the canvas and the animator.
    Node& content = node.AddChild("Content");
    view.m_popupTransform = content;
    DropShadow(content);
    Plate(content, "Panel", "PanelParchment");

    // The preview takes 0.52 of the width and the description the other 0.48. The fitter sits on
    // an inner node, so that it shapes the preview within this room and leaves the room itself
    // alone.
    Node& ratio = content.AddChild("PreviewRoom").Anchors({0, 0}, {0.52f, 1}).Inset(20, 20, 0, 20).AddChild("Ratio");
    view.m_previewRatio = ratio.Add<AspectRatioFitter>();
    view.m_previewTransform = ratio.AddChild("Preview");

    view.m_textComponent =
        PlainLabel(content, "Description", theme::Body.Left().Tinted(theme::Ink)).Right(0.48f).Inset(16, 24, 22, 24);

    // The fade ends at 0.15 seconds, slightly before the growth from 0.92 to full size at 0.18.
    node.Add<Animator>().Layer().State(
        "Appear", AnimationClip().Opacity(content, {{0, 0}, {0.15f, 1}}).Scale(content, {{0, 0.92f}, {0.18f, 1}}));
    return node;
}

} // namespace tg
