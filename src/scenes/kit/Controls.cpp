/*
 * Builds the controls of the kit out of plain nodes, pictures and engine components. Most go
 * through FacedControl, which keeps the control on an outer node and its looks on a child that
 * ControlFeedback can scale. Sliders and progress bars share a track, and a text field is its own
 * face. An open dropdown calls back into BuildOptionList, which uses the same buttons and scroll
 * list as the rest. Builders fill in the parts of a component before calls that may use them, such
 * as setting options or joining a group.
 */
#include "scenes/kit/Controls.h"

#include "platform/engine/layout/LayoutElement.h"
#include "scenes/kit/ControlFeedback.h"

namespace tg
{
namespace
{

using Sound = FXManager::UIFX_Type;

constexpr float KNOB_SIZE = 48;
constexpr float SCROLL_BAR_WIDTH = 12;
constexpr float OPTION_HEIGHT = 60;
constexpr float LIST_PADDING = 14;
// With more entries the list scrolls, so it is never higher than 7 * 60 + 2 * 14 = 448.
constexpr std::size_t MAX_OPTIONS_SHOWN = 7;

// What FacedControl made, so that a builder can go on adjusting the face and the feedback. The
// feedback is a component on the control's own node.
template <class Control> struct Faced
{
    Widget<Control> control;
    Widget<Image> face;
    ControlFeedback& feedback;
};

// Only the child is scaled by the feedback, so the control's node keeps its size in a layout while
// its looks swell or sink. An empty sprite name gives a face without a picture.
template <class Control> Faced<Control> FacedControl(Node& p_parent, std::string p_name, const std::string& p_sprite)
{
    const Widget<Control> control = Box(p_parent, std::move(p_name)).Add<Control>();
    const auto face = p_sprite.empty() ? EmptyPicture(control, "Face") : Plate(control, "Face", p_sprite);
    return {control, face, control.template Add<ControlFeedback>(*control, face.node())};
}

Faced<Button> TextButton(Node& p_parent, const std::string& p_key, const std::string& p_icon,
                         const std::string& p_sprite, Color p_ink)
{
    const auto button = FacedControl<Button>(p_parent, p_key, p_sprite);
    const auto row = Row(button.face, "Content", 12).Inset(22, 10, 22, 6);
    if (!p_icon.empty())
        Icon(row, p_icon, 38, p_ink);
    Label(row, p_key, theme::ButtonText.Tinted(p_ink)).Named("Label");
    button.control.Size(theme::ButtonSize.x, theme::ButtonSize.y);
    // Buttons in a crowded row give way together.
    button.control.Get<LayoutElement>().SetMin(Axis::X, 0);
    return button;
}

/// Shows one sprite or another as a field gains and loses the focus.
class FocusFrame final : public Component, public IFocusHandler
{
    void OnSelect() override { node().Get<Image>()->m_sprite = Art("TextFieldFocus"); }
    void OnDeselect() override { node().Get<Image>()->m_sprite = Art("TextField"); }
    // A field that is disabled while it has the focus would otherwise come back with the focus
    // frame still showing.
    void OnDisable() override { node().Get<Image>()->m_sprite = Art("TextField"); }
};

// Makes a slider without a handle or a range; the caller adds what it needs. The fill area is 10
// shorter than the track at both ends and the fill 10 longer than its area, so an empty fill is
// still 20 wide, as much as the track is high.
Widget<Slider> Track(Node& p_parent, std::string p_name, float p_margin)
{
    const Widget<Slider> slider = Box(p_parent, std::move(p_name)).Add<Slider>();
    const auto track = Plate(slider, "Track", "SliderTrack").Height(20).Inset(p_margin, 0);
    // The fill keeps its round ends even when it is empty.
    slider->m_fill = Plate(Box(track, "FillArea").Inset(10, 0), "Fill", "SliderFill").Inset(-10, 0);
    return slider;
}

void BuildOptionList(Node& p_screen, Dropdown& p_dropdown)
{
    const auto& options = p_dropdown.options();
    const Rect box = p_dropdown.node().WorldRect();
    // Three options give 3 * 60 + 28 = 208.
    const float height = float(std::min(options.size(), MAX_OPTIONS_SHOWN)) * OPTION_HEIGHT + 2 * LIST_PADDING;
    // Heights count upwards from the bottom of the screen. The list hangs below the box if it fits
    // there, and otherwise stands on top of it, pushed down as far as the screen's upper edge
    // demands. With a list of 448, a box from 100 to 172 and a screen 600 high, the bottom is
    // min(172, 152) = 152, so the list overlaps the box.
    const float bottom = box.min.y >= height ? box.min.y - height : std::min(box.max.y, p_screen.Size().y - height);
    const auto popup = Box(p_screen, "Popup").Place(Align::BottomLeft, {box.Width(), height}, {box.min.x, bottom});
    DropShadow(popup);

    const auto list = ScrollList(Panel(popup, "Panel"), "Options", Axis::Y, 0);
    list.view.Inset(LIST_PADDING);
    // Replaces the padding that ScrollList sets: room for the bar is kept only when there are more
    // options than can be shown.
    list.content.Padding({0, 0, options.size() > MAX_OPTIONS_SHOWN ? 2 * SCROLL_BAR_WIDTH : 0, 0});
    for (int i = 0; i < std::ssize(options); ++i)
    {
        const bool current = i == p_dropdown.value();
        const auto option = FacedControl<Button>(list.content, Format("Option{0}", i), "RoundSmall");
        // The index is captured by value, as each entry must remember its own.
        option.control.Height(OPTION_HEIGHT).OnClick(p_dropdown, [&p_dropdown, i] { p_dropdown.Choose(i); });
        // The entries lie in a clipped list without spacing, so they answer the pointer by light
        // alone.
        option.feedback.m_moves = false;
        option.face.Inset(0, 2).Tint(current ? theme::Gold : theme::TealLight);
        PlainLabel(option.face, "Label", theme::Body.Left().OneLine().Tinted(current ? theme::Ink : theme::Parchment),
                   options[i])
            .Inset(16, 0);
    }
}

} // namespace

Widget<Button> PrimaryButton(Node& p_parent, const std::string& p_key, const std::string& p_icon)
{
    const auto button = TextButton(p_parent, p_key, p_icon, "ButtonPrimary", theme::Ink);
    button.feedback.SetSounds(Sound::BigMetalButtonClickDown, Sound::BigMetalButtonClickUp);
    return button.control;
}

Widget<Button> SecondaryButton(Node& p_parent, const std::string& p_key, const std::string& p_icon)
{
    // Calls no SetSounds, so the button keeps the sounds that UIFXOnClick starts with.
    return TextButton(p_parent, p_key, p_icon, "ButtonSecondary", theme::Parchment).control;
}

Widget<Button> DangerButton(Node& p_parent, const std::string& p_key, const std::string& p_icon)
{
    return TextButton(p_parent, p_key, p_icon, "ButtonDanger", theme::Parchment).control;
}

Widget<Button> LinkButton(Node& p_parent, const std::string& p_key)
{
    const auto button = FacedControl<Button>(p_parent, p_key, {});
    Label(button.face, p_key, theme::Body.Sized(27).Bold().Tinted(theme::Gold)).Named("Label");
    return button.control.Height(52);
}

Widget<Button> RoundButton(Node& p_parent, const std::string& p_icon, const std::string& p_sprite)
{
    const auto button = FacedControl<Button>(p_parent, p_icon + "Button", p_sprite);
    button.feedback.SetSounds(Sound::MetalButtonClickDown, Sound::MetalButtonClickUp);
    // Fit keeps the disc round whatever shape the face is given.
    button.face->m_mode = Image::Mode::Fit;
    // The icon takes 48% of the face each way, about 42 of 88 units, and is centred at 0.52 of the
    // height, slightly above the middle.
    Picture(button.face, "Icon" + p_icon)
        .Anchors({0.26f, 0.28f}, {0.74f, 0.76f})
        .Tint(p_sprite == "ButtonRoundPrimary" ? theme::Ink : theme::Parchment);
    return button.control.Size(88);
}

Widget<SwitchToggle> Switch(Node& p_parent, std::string p_name, bool p_on)
{
    const auto [button, face, feedback] =
        FacedControl<Button>(p_parent, std::move(p_name), p_on ? "SwitchON" : "SwitchOff");
    const auto off = Box(face, "Off").Left(0.5f);
    const auto on = Box(face, "On").Right(0.5f);
    auto& toggle = button.Add<SwitchToggle>();
    toggle.m_initialState = p_on;
    // Called by hand once m_initialState is set, and before the pictures are handed over; keep it
    // between the two.
    toggle.OnAwake();
    toggle.m_imageBackground = face;
    toggle.m_positionToggleOff = off;
    toggle.m_positionToggleOn = on;
    // The two halves of the face serve as positions. The knob copies the anchors of the half that
    // matches the initial state, so it starts in place without an animation.
    toggle.m_toggle = Picture(face, "Knob").Anchors((p_on ? on : off)->AnchorMin(), (p_on ? on : off)->AnchorMax());

    // The switch clicks once, as it lets go, with the sound of the state that it is about to take.
    UIFXOnClick& sound = feedback.Sound();
    sound.eventFX = UIFXOnClick::EventFX::OnPointerUp;
    // The press comes before both the release and the click, so State() still gives the old state
    // here: a switch that is on gets the SwitchOff sound, which is then played on release.
    button->OnPressed.Add(
        &toggle, [&toggle, &sound] { sound.soundToPlay = toggle.State() ? Sound::SwitchOff : Sound::SwitchOn; });
    button.Size(112, 56).OnClick(toggle, &SwitchToggle::OnClick);
    return toggle;
}

Widget<Toggle> CheckBox(Node& p_parent, std::string p_name)
{
    const auto box = FacedControl<Toggle>(p_parent, std::move(p_name), "CheckBox");
    box.control->m_checkMark = Picture(box.face, "CheckMark").Hidden();
    return box.control.Size(56);
}

Widget<Toggle> TabButton(Node& p_parent, const std::string& p_key, ToggleGroup& p_group)
{
    const auto tab = FacedControl<Toggle>(p_parent, p_key, "Tab");
    const TextLook look = theme::ButtonText.Sized(28);
    Label(tab.face, p_key, look).Named("Label").Inset(16, 4);
    // Carries a second label in dark ink and covers the plain one, so showing this single node
    // changes both the plate and the colour of the text.
    const auto active = Plate(tab.face, "Active", "TabActive").Hidden();
    Label(active, p_key, look.Tinted(theme::Ink)).Named("Label").Inset(16, 4);
    tab.feedback.m_moves = false;
    tab.control->m_checkMark = active;
    tab.control->SetGroup(p_group);
    return tab.control.Height(64);
}

Widget<Slider> SliderBar(Node& p_parent, std::string p_name, float p_min, float p_max)
{
    // The margin is 48 / 2 - 10 = 14. With the 10 by which the fill area is inset, the fill runs
    // over the same stretch as the handle area below, which is inset by 24, so the fill ends at
    // the middle of the knob.
    const auto slider = Track(p_parent, std::move(p_name), KNOB_SIZE / 2 - 10).Height(56);
    slider->m_handle = Picture(Box(slider, "HandleArea").Inset(KNOB_SIZE / 2, 0), "Knob").Size(KNOB_SIZE);
    slider->SetRange(p_min, p_max);
    // The knob is the face, so the track stays still while the knob swells.
    slider.Add<ControlFeedback>(*slider, slider->m_handle);
    return slider;
}

Widget<Slider> ProgressBar(Node& p_parent, std::string p_name)
{
    // Without a handle the track needs no margin. The slider is disabled so that only code moves
    // it, and with no ControlFeedback it is not greyed for that.
    const auto bar = Track(p_parent, std::move(p_name), 0).Height(20).Disabled();
    bar.Add<CanvasGroup>().m_blocksRaycasts = false;
    bar->SetRange(0, 1);
    return bar;
}

Widget<Dropdown> DropdownBox(Node& p_parent, std::string p_name, std::vector<std::string> p_options)
{
    const auto [dropdown, face, feedback] = FacedControl<Dropdown>(p_parent, std::move(p_name), "ButtonSecondary");
    // The right inset of 68 clears the chevron, which is 34 wide and 24 from the edge and so takes
    // up the last 58 units.
    dropdown->m_caption = PlainLabel(face, "Caption", theme::Body.Bold().Left().OneLine()).Inset(28, 4, 68, 0);
    Icon(face, "ChevronDown", 34, theme::Gold).At(Align::Right, {-24, 2});
    dropdown->m_buildList = BuildOptionList;
    // Comes after the caption and the list builder are set, so that both are there when the
    // options arrive.
    dropdown->SetOptions(std::move(p_options));
    return dropdown.Height(theme::ControlHeight);
}

Widget<InputField> TextField(Node& p_parent, std::string p_name, const std::string& p_placeholderKey,
                             InputField::ContentType p_type)
{
    // The frame is control and face in one, unlike the controls with a child for their looks.
    // Scaling it would scale the text being typed, which is why the feedback below does not move
    // it.
    const auto frame = Plate(p_parent, std::move(p_name), "TextField").Height(theme::ControlHeight);
    const auto viewport = Box(frame, "Viewport").Inset(22, 10).Clipped();
    const TextLook look = theme::Body.Left().Tinted(theme::Ink);
    auto& field = frame.Add<InputField>();
    field.m_contentType = p_type;
    field.m_placeholder = Label(viewport, p_placeholderKey, look.Italic().Tinted(theme::InkMuted)).Named("Placeholder");
    field.m_label = PlainLabel(viewport, "Text", look.DownTo(0));
    // Swaps the sprite of the Image on its own node, so it has to sit on the frame.
    frame.Add<FocusFrame>();
    frame.Add<ControlFeedback>(field, frame.node()).m_moves = false;
    return field;
}

Widget<LinearLayoutGroup> SettingRow(Node& p_parent, const std::string& p_key)
{
    const auto row = Row(p_parent, p_key + "Row").Height(theme::ControlHeight);
    // The flexible label takes the spare width and pushes the control added after it to the right.
    Label(row, p_key, theme::Body.Left()).Flex();
    return row;
}

ScrollListParts ScrollList(Node& p_parent, std::string p_name, Axis p_axis, float p_spacing)
{
    const bool vertical = p_axis == Axis::Y;
    const auto view = Box(p_parent, std::move(p_name));
    const auto viewport = Box(view, "Viewport").Clipped();
    // Row and Column are called through a pointer here, which drops default arguments, so the
    // spacing has to be passed.
    const auto content = (vertical ? Column : Row)(viewport, "Content", p_spacing);
    const Vec2 start = vertical ? Align::Top : Align::Left;
    content->SetPadding(vertical ? Edges{.right = 2 * SCROLL_BAR_WIDTH} : Edges{.bottom = 2 * SCROLL_BAR_WIDTH});
    // Pins the content to the edge where reading starts and stretches it across the other axis. A
    // vertical list gets anchors (0, 1) to (1, 1): the full width, hanging from the top and
    // growing downwards.
    content.Pivot(start).Anchors(FromAxes(p_axis, Along(start, p_axis), 0), FromAxes(p_axis, Along(start, p_axis), 1));
    // Only the scrolled axis follows the entries; the other keeps the size of the viewport.
    widget::FitContent(content, !vertical, vertical);

    const auto bar = Plate(view, "ScrollBar", "ScrollTrack")
                         .Dock(vertical ? Align::Right : Align::Bottom, SCROLL_BAR_WIDTH)
                         .Hidden();
    auto& scroll = view.Add<ScrollRect>();
    scroll.m_content = content;
    scroll.m_thumb = Plate(bar, "Thumb", "ScrollThumb");
    scroll.m_vertical = vertical;
    scroll.m_horizontal = !vertical;
    return {scroll, content};
}

} // namespace tg
