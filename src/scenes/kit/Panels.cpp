/*
 * Builds the panels, dimmers, dialogs and toasts that scenes put together from the kit's elements.
 * The panel functions differ only in their extra motion: each hands its clips to `MakePanel`,
 * which adds the fade and the switching of the pointer. `Dialog` lays out a modal box and gives
 * its parts back for the caller to fill, as `KeyboardDialog` does. Make a node a panel last, since
 * `PopPanel` looks for the frame among the children it has at that moment.
 */
#include "scenes/kit/Panels.h"

#include "platform/engine/controls/KeyboardBox.h"
#include "platform/engine/draw/BlurredBackdrop.h"
#include "scenes/kit/Controls.h"
#include "ui/input/DialogEnterKey.h"
#include "ui/panels/UIMessages.h"

namespace tg
{
namespace
{

constexpr const char* FRAME_NAME = "DialogFrame";
constexpr float RIBBON_HEIGHT = 86;

// The pointer is switched by a bool track in each clip, with its one key at time 0: input comes on
// as opening starts and goes off as closing starts, not when the fade ends.
Animator& MakePanel(Node& p_panel, AnimationClip p_open, AnimationClip p_close)
{
    p_panel.SetActive(false);
    const auto takePointer = [&](AnimationClip& p_clip, bool p_takes) {
        const auto write = [](CanvasGroup& p_group, bool p_value) { p_group.m_blocksRaycasts = p_value; };
        p_clip.Track(p_panel.GetOrAdd<CanvasGroup>(), &CanvasGroup::m_blocksRaycasts, write, Keys<bool>{{0, p_takes}});
    };
    takePointer(p_open.Opacity(p_panel, {{theme::Smooth, 1}}), true);
    takePointer(p_close.Opacity(p_panel, {{theme::Quick, 0}}), false);
    return p_panel.GetOrAdd<Animator>().OpenClose(std::move(p_open), std::move(p_close));
}

} // namespace

Animator& FadePanel(Node& p_panel) { return MakePanel(p_panel, {}, {}); }

Animator& PopPanel(Node& p_panel)
{
    const std::vector<Node*> children = p_panel.Children();
    const auto frame = std::ranges::find(children, FRAME_NAME, &Node::name);
    // The frame is matched by name among the direct children, so renaming it would make the dimmer
    // scale along with the box.
    Node& popping = frame == children.end() ? p_panel : **frame;
    return MakePanel(p_panel, AnimationClip().Scale(popping, {{theme::Smooth, 1, Ease::OutBack}}),
                     AnimationClip().Scale(popping, {{theme::Quick, 0.9f}}));
}

Animator& SlidePanel(Node& p_panel, Vec2 p_from)
{
    return MakePanel(p_panel, AnimationClip().Slide(p_panel, {{theme::Smooth, {}}}),
                     AnimationClip().Slide(p_panel, {{theme::Quick, p_from, Ease::In}}));
}

Widget<Image> Dimmer(Node& p_parent) { return Fill(p_parent, "Dimmer", theme::Dim).Blocking(); }

Widget<> BlurredDimmer(Node& p_parent)
{
    const auto dimmer = Box(p_parent, "Dimmer").Blocking();
    dimmer.Add<BlurredBackdrop>().m_color = Color::Rgb(0x7c8c8f);
    return dimmer;
}

Widget<Image> TitleRibbon(Node& p_parent, const std::string& p_key)
{
    const auto ribbon = Plate(p_parent, "TitleRibbon", "TitlePlate").Size(560, RIBBON_HEIGHT);
    Label(ribbon, p_key, theme::Heading).Named("Title").Inset(56, 14);
    return ribbon;
}

DialogParts Dialog(Node& p_parent, std::string p_name, const std::string& p_titleKey, Vec2 p_size)
{
    const auto root = Box(p_parent, std::move(p_name)).Layer(SortingLayer::Popup);
    Dimmer(root);

    const auto frame = Column(root, FRAME_NAME, 1.5f * theme::Gap).Width(p_size.x);
    if (p_size.y > 0)
        frame.Height(p_size.y);
    else
        frame.FitHeight();
    Edges padding = Edges::All(theme::PanelPadding);
    DropShadow(frame);
    Panel(frame, "Panel", "PanelFramed").Floating();
    if (!p_titleKey.empty())
    {
        // The default width of 860 gives a ribbon of 600. It stands 36 above the frame's edge and
        // hangs 50 below it, so the top padding grows from 44 to about 80 and leaves some 30
        // between ribbon and body.
        TitleRibbon(frame, p_titleKey)
            .Floating()
            .Width(std::clamp(p_size.x - 260, 300.f, 680.f))
            .At(Align::Top, {0, RIBBON_HEIGHT * 0.42f});
        padding.top += RIBBON_HEIGHT * 0.42f;
    }
    frame.Padding(padding);

    const auto body = Column(frame, "Body");
    // Only a frame of fixed height may have a flexible body: `Flex` sets the body's minimum and
    // preferred height to 0, and a frame that fits its content would close up around it.
    if (p_size.y > 0)
        body.Flex();
    const auto buttons = Row(frame, "Buttons");
    root.Add<DialogEnterKey>();
    return {root, frame.node(), body, buttons};
}

Widget<Button> DialogParts::Main(Widget<Button> p_button) const
{
    root.Get<DialogEnterKey>().m_main = p_button;
    return p_button;
}

Widget<Button> CloseButton(Node& p_frame)
{
    return RoundButton(p_frame, "Close").Floating().Size(76).At(Align::TopRight, {22, 22});
}

Node& ToastCanvas(Node& p_parent)
{
    const auto canvas = Box(p_parent, "MessageCanvas").Layer(SortingLayer::Toast);
    canvas.Add<ScreenManager>();
    auto& messages = canvas.Add<UIMessages>();
    messages.m_colorError = theme::Danger;
    messages.m_colorSuccess = theme::Success;
    messages.m_colorInfo = theme::Info;

    const auto toast = Column(canvas, "Toast").Padding(40, 24).Width(1000).FitHeight().At(Align::Top, {0, -28});
    DropShadow(toast);
    messages.m_backgroundColor = Plate(toast, "Background", "Round").Floating();
    Plate(toast, "Rim", "Outline").Floating().Tint(theme::Parchment.WithAlpha(0.6f));
    messages.m_popupMsg = PlainLabel(toast, "ToastText", theme::Body.Bold().Tinted(Color::White()));
    messages.m_popupAnimator = SlidePanel(toast, {0, 0.12f});
    return canvas;
}

Node& KeyboardDialog(Node& p_parent)
{
    const auto dialog = Dialog(p_parent, "Keyboard", {});
    // This second `Layer` overwrites the `Popup` that `Dialog` set, as both write to the same
    // `Canvas`.
    auto& box = dialog.root.Layer(SortingLayer::Keyboard).Add<KeyboardBox>();
    box.m_prompt = PlainLabel(dialog.body, "Prompt", theme::Heading);
    box.m_field = TextField(dialog.body, "KeyboardField");
    SecondaryButton(dialog.buttons, "TXT_Cancel").OnClick(box, &KeyboardBox::Cancel);
    dialog.Main(dialog.Main(PrimaryButton(dialog.buttons, "TXT_OK"))).OnClick(box, &KeyboardBox::Confirm);
    return dialog.root;
}

} // namespace tg
