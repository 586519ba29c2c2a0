#include "scenes/screen/HelpTemplates.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/layout/Fitters.h"
#include "scenes/table/BoardTemplates.h"
#include "scenes/table/CardPieces.h"
#include "scenes/table/CardTemplates.h"
#include "views/screen/help/MonumentHelpView.h"
#include "views/screen/help/PopupHelpView.h"

namespace tg
{

namespace
{

using namespace CardPieces;

/// The picture takes the top of the preview, with the name along its foot.
template <class View> View& MonumentPreview(Node& p_parent, float p_pictureBottom)
{
    Node& node = p_parent.AddChild("MonumentPreview");
    auto& view = node.Add<View>();
    Plate(node, "Plate", Color::Rgb(0x12343b), 12);

    view.m_spriteRenderer = Slot(node, "Illustration", Image::Mode::Cover);
    view.m_spriteRenderer->m_cornerRadius = 8;
    Node& picture = view.m_spriteRenderer->node().Anchors({0, p_pictureBottom}, {1, 1}).Inset(6, 0, 6, 6);

    Node& plate =
        Plate(picture, "NamePlate", INK.WithAlpha(0.78f), 8, 1).node().Anchors({0, 0}, {1, 0}).SetOffsets({}, {0, 62});
    view.m_monumentName =
        Lettering(plate, "Name", {.font = "Title", .size = 26, .minSize = 18, .lineHeight = 1}, CREAM, 2);
    view.m_monumentName->node().Inset(8, 2, 8, 2);
    return view;
}

Node& MakeMonumentStepHelpView(Node& p_parent)
{
    auto& view = MonumentPreview<MonumentStepHelpView>(p_parent, 0.52f);
    view.m_monumentStepTransform = view.node().AddChild("StepHolder").Anchors({0.02f, 0.29f}, {0.98f, 0.505f});
    view.m_monumentStepTemplate = MakeMonumentStepView;
    view.m_costViewTransform = view.node().AddChild("CostHolder").Anchors({0.05f, 0.02f}, {0.95f, 0.27f});
    view.m_costViewTemplate = MakeStepCostView;
    return view.node();
}

Node& MakeMonumentPowersHelpView(Node& p_parent)
{
    auto& view = MonumentPreview<MonumentPowersHelpView>(p_parent, 0.3f);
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
    view.m_elementCountTemplate = MakeElementCountView;
    view.m_monumentStepTemplate = MakeMonumentStepHelpView;
    view.m_monumentPowersTemplate = MakeMonumentPowersHelpView;
    view.m_powersViewTemplate = MakePowersView;

    Node& content = node.AddChild("Content");
    view.m_popupTransform = content;
    Image& shadow = Art(content, "Shadow", "Shadow", 0, BundleSource::GeneralUI);
    shadow.m_color = Color::Black().WithAlpha(0.6f);
    shadow.node().Inset(-28, -34, -28, -22);
    Art(content, "Panel", "PanelParchment", 0, BundleSource::GeneralUI);

    Node& ratio = content.AddChild("PreviewRoom").Anchors({0, 0}, {0.52f, 1}).Inset(20, 20, 0, 20).AddChild("Ratio");
    view.m_previewRatio = ratio.Add<AspectRatioFitter>();
    view.m_previewTransform = ratio.AddChild("Preview");

    view.m_textComponent = Lettering(content, "Description", {.size = 29, .minSize = 20, .align = Align::Left}, INK, 0);
    view.m_textComponent->node().Anchors({0.52f, 0}, {1, 1}).Inset(16, 24, 22, 24);

    node.Add<Animator>().Layer().State(
        "Appear", AnimationClip().Opacity(content, {{0, 0}, {0.15f, 1}}).Scale(content, {{0, 0.92f}, {0.18f, 1}}));
    return node;
}

} // namespace tg
