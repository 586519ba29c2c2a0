#pragma once

#include "platform/engine/animation/Animator.h"
#include "scenes/kit/Elements.h"
#include "ui/panels/ScreenManager.h"

namespace tg
{

// These make a node, once it is placed, a panel for a `ScreenManager`: inactive until it is opened, and deaf to the
// pointer while it closes.

Animator& FadePanel(Node& p_panel);
/// Fades, while its dialog frame, or else the whole of it, springs up to size.
Animator& PopPanel(Node& p_panel);
/// Comes from that far away, in fractions of its parent: {0, -1} is from below.
Animator& SlidePanel(Node& p_panel, Vec2 p_from);

/// Darkens and shuts off all that lies beneath.
Widget<Image> Dimmer(Node& p_parent);
/// The same over a blurred still of it.
Widget<> BlurredDimmer(Node& p_parent);
/// A heading on a ribbon.
Widget<Image> TitleRibbon(Node& p_parent, const std::string& p_key);

struct DialogParts
{
    /// Covers the parent, on the layer `Popup`, and holds the dimmer. Add the view here, and give it to `PopPanel`.
    Widget<> root;
    Widget<> frame;
    /// A column.
    Widget<LinearLayoutGroup> body;
    /// A row beneath the body.
    Widget<LinearLayoutGroup> buttons;

    /// Names the button Enter presses, and returns it. A dialog that confirms what cannot be undone names none.
    Widget<Button> Main(Widget<Button> p_button) const;
};

/// A modal box in the middle of its parent. With a height of 0 it is as high as its content; with an empty key it has
/// no title.
DialogParts Dialog(Node& p_parent, std::string p_name, const std::string& p_titleKey, Vec2 p_size = {860, 0});
/// A small round button on the frame's top-right corner.
Widget<Button> CloseButton(Node& p_frame);

/// The template of the `UIMessages` service.
Node& ToastCanvas(Node& p_parent);
/// The template for `TouchScreenKeyboard::SetTemplate`.
Node& KeyboardDialog(Node& p_parent);

} // namespace tg
