/*
 * Edits a line or a block of text with keyboard, mouse and clipboard. Typing, pasting, deleting
 * and SetText all pass through ReplaceSelection, which filters and limits the input, moves the
 * caret, refreshes the label and notifies. The selection lies between m_caret and m_anchor, both
 * counted in characters of m_text; when they are equal there is just a caret. LateUpdate slides
 * the label to keep the caret in view, and Marks draws on top of it.
 */
#include "platform/engine/controls/InputField.h"

#include "platform/engine/Engine.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/draw/Painter.h"
#include "platform/engine/draw/Screen.h"
#include "platform/engine/draw/Text.h"
#include "platform/engine/draw/Typesetter.h"
#include "platform/engine/input/EventSystem.h"

namespace tg
{
namespace
{

/// Keeps a huge paste from stalling the game.
constexpr std::size_t MAX_LENGTH = 10000;
constexpr float CARET_WIDTH = 2.5f;
constexpr double BLINK_PERIOD = 1.1;

/// From the label's bottom left.
Rect CaretRect(const TextBlock& p_block, std::size_t p_index)
{
    // An index equal to the number of glyphs means the place after the last one. At font size 20
    // the caret reaches from 4.8 below the pen to 18.8 above it.
    const Vec2 pen = p_index < p_block.glyphs.size() ? p_block.glyphs[p_index].pen : p_block.end;
    return {pen - Vec2{0, 0.24f * p_block.fontSize}, pen + Vec2{CARET_WIDTH, 0.94f * p_block.fontSize}};
}

} // namespace

/// Draws the caret or the selection over the label.
class InputField::Marks : public Renderer
{
public:
    explicit Marks(const InputField& p_field) : m_field(p_field) {}

    void Draw(Painter& p_painter) const override
    {
        if (!m_field || !m_field->m_focused)
            return;
        const Text& label = *m_field->m_label;
        const TextBlock& block = label.Block();
        const Vec2 origin = node().LocalRect().min;
        const auto [from, to] = m_field->Selection();
        const auto mark = [&](std::size_t p_index, float p_width, float p_alpha) {
            const Rect caret = CaretRect(block, p_index);
            p_painter.Quad(p_painter.Plain(label.m_color.WithAlpha(p_alpha)),
                           {origin + caret.min, origin + Vec2{caret.min.x + p_width, caret.max.y}});
        };

        // The selection is counted in characters, so it is cut to the glyphs that the block really
        // has.
        for (std::size_t i = from; i < std::min(to, block.glyphs.size()); ++i)
            mark(i, block.glyphs[i].advance, 0.25f);
        // Lit for the first 0.66 s of each 1.1 s. The count starts at the last caret move, so the
        // caret stays visible while the user types.
        if (from == to && std::fmod(Time::RealTime() - m_field->m_lastEditTime, BLINK_PERIOD) < BLINK_PERIOD * 0.6)
            mark(from, CARET_WIDTH, 1);
    }

private:
    Ref<const InputField> m_field;
};

std::string InputField::text() const { return Strings::EncodeUtf8(m_text); }

void InputField::SetText(std::string_view p_text, bool p_notify)
{
    // An unchanged text leaves the caret and selection alone and raises no event.
    if (p_text == text())
        return;
    // Selects everything, so that the new text replaces it under the same filter and limit as
    // typing.
    m_anchor = 0;
    m_caret = m_text.size();
    ReplaceSelection(p_text, p_notify);
}

void InputField::ActivateInputField()
{
    if (EventSystem* system = EventSystem::Current(); system && IsActiveAndEnabled())
        system->SetSelected(&node());
}

void InputField::DeactivateInputField()
{
    if (EventSystem* system = EventSystem::Current(); system && system->Selected() == &node())
        system->SetSelected(nullptr);
}

void InputField::OnPointerDown(const PointerEventData& p_event)
{
    Selectable::OnPointerDown(p_event);
    // Has to come before the caret is placed, because OnSelect sends it to the end of the text.
    if (!m_focused)
        OnSelect();
    MoveCaret(IndexAt(p_event.position), false);
}

void InputField::OnDrag(const PointerEventData& p_event) { MoveCaret(IndexAt(p_event.position), true); }

void InputField::OnSelect()
{
    m_focused = IsInteractable();
    MoveCaret(m_text.size(), false);
    if (!m_label->node().Get<Marks>())
        m_label->node().Add<Marks>(*this);
}

void InputField::OnDeselect()
{
    // Raised only if the field really had the focus, which is already given up when listeners run.
    if (std::exchange(m_focused, false))
        OnEndEdit.Raise(text());
}

bool InputField::OnKey(const KeyInput& p_key)
{
    if (!m_focused || !IsInteractable())
        return false;
    const auto [from, to] = Selection();
    // Without shift, an arrow key first collapses a selection to its edge: from 2 to 5, Left goes
    // to 2 and Right to 5.
    const bool collapses = from != to && !p_key.shift;
    // Stays at 0 when the caret is at 0, since the unsigned index would otherwise wrap round.
    const std::size_t previous = m_caret - (m_caret > 0);
    switch (p_key.key)
    {
    case Key::Left: MoveCaret(collapses ? from : previous, p_key.shift); break;
    case Key::Right: MoveCaret(collapses ? to : m_caret + 1, p_key.shift); break;
    case Key::Home: MoveCaret(0, p_key.shift); break;
    case Key::End: MoveCaret(m_text.size(), p_key.shift); break;
    case Key::Tab: FocusNext(p_key.shift); break;
    case Key::Paste: ReplaceSelection(Screen::Clipboard()); break;
    case Key::SelectAll:
        m_anchor = 0;
        MoveCaret(m_text.size(), true);
        break;
    case Key::Backspace:
    case Key::Delete:
        // With nothing selected, the neighbouring character is selected first and then removed
        // like any selection. At the end of the text in that direction the selection stays empty,
        // and nothing changes.
        if (from == to)
            MoveCaret(p_key.key == Key::Delete ? m_caret + 1 : previous, true);
        ReplaceSelection("");
        break;
    case Key::Copy:
    case Key::Cut:
        // A password never reaches the clipboard from here, though Cut still removes the selected
        // part.
        if (from != to && m_contentType != ContentType::Password)
            Screen::SetClipboard(Strings::EncodeUtf8(m_text.substr(from, to - from)));
        if (p_key.key == Key::Cut)
            ReplaceSelection("");
        break;
    case Key::Enter:
        if (m_multiline)
            ReplaceSelection("\n");
        else
            Submit();
        break;
    // Reported as not handled, which leaves these keys to others.
    case Key::Escape:
    case Key::Up:
    case Key::Down:
    case Key::PageUp:
    case Key::PageDown: return false;
    }
    return true;
}

void InputField::OnText(const std::string& p_text)
{
    if (m_focused && IsInteractable())
        ReplaceSelection(p_text);
}

void InputField::LateUpdate()
{
    Node& label = m_label->node();
    if (!m_focused)
    {
        // Without the focus, the text shows its beginning again.
        label.SetAnchoredPosition({});
        return;
    }
    // Slides no further than it takes to show the caret, and back as the text shrinks.
    const TextBlock& block = m_label->Block();
    const Rect caret = CaretRect(block, m_caret);
    const Rect last = CaretRect(block, block.glyphs.size());
    const Vec2 view = label.Size();
    const Vec2 shift = label.AnchoredPosition();
    // A single line moves left, so its shift is 0 or less: in a view 100 wide, a caret ending at
    // 130 gives -30. Several lines move up, so theirs is 0 or more. The last glyph's place bounds
    // the shift, so no needless gap opens behind the text.
    if (m_multiline)
        label.SetAnchoredPosition(
            {0, std::max(0.f, std::min({std::max(shift.y, -caret.min.y), view.y - caret.max.y, -last.min.y}))});
    else
        label.SetAnchoredPosition(
            {std::min(0.f, std::max({std::min(shift.x, view.x - caret.max.x), -caret.min.x, view.x - last.max.x})), 0});
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    // Cleared before the selection is given up, so an OnDeselect that follows raises no OnEndEdit.
    m_focused = false;
    DeactivateInputField();
}

bool InputField::Accepts(char32_t p_character) const
{
    // Drops control characters, such as the carriage returns in pasted text. A line feed survives
    // only in a multiline field.
    if (p_character < U' ' || p_character == 0x7f)
        return p_character == U'\n' && m_multiline;
    switch (m_contentType)
    {
    case ContentType::EmailAddress: return p_character != U' ';
    case ContentType::IntegerNumber: return p_character >= U'0' && p_character <= U'9';
    default: return true;
    }
}

void InputField::ReplaceSelection(std::string_view p_text, bool p_notify)
{
    const auto [from, to] = Selection();
    const std::size_t limit = m_characterLimit > 0 ? m_characterLimit : MAX_LENGTH;
    std::u32string inserted = Strings::DecodeUtf8(p_text);
    std::erase_if(inserted, [this](char32_t p_character) { return !Accepts(p_character); });
    // The room is counted as if the selection were already gone: with a limit of 10, a text of 9
    // and 2 selected, 3 characters fit. The inner minimum prevents an unsigned wrap when the text
    // is already longer than the limit.
    inserted = inserted.substr(0, limit - std::min(limit, m_text.size() - (to - from)));

    m_text.replace(from, to - from, inserted);
    MoveCaret(from + inserted.size(), false);
    ShowText();
    // Input that was filtered out entirely, with nothing selected, counts as no change.
    if (p_notify && (from != to || !inserted.empty()))
        OnValueChanged.Raise(text());
}

void InputField::Submit()
{
    // The focus goes first, so that a listener can take it back for the next line.
    DeactivateInputField();
    OnSubmit.Raise(text());
}

void InputField::MoveCaret(std::size_t p_index, bool p_select)
{
    // Clamped here, so callers may pass one past the end, as the Right and Delete keys do.
    m_caret = std::min(p_index, m_text.size());
    if (!p_select)
        m_anchor = m_caret;
    m_lastEditTime = Time::RealTime();
}

std::size_t InputField::IndexAt(Vec2 p_worldPoint) const
{
    const Node& label = m_label->node();
    // Brings the point into the space that CaretRect uses, measured from the label's bottom left.
    const Vec2 point = label.LocalToWorld().Unapply(p_worldPoint) - label.LocalRect().min;
    const TextBlock& block = m_label->Block();
    // The nearest line first, then the nearest place in it.
    const auto distance = [&](std::size_t p_index) {
        const Vec2 away = CaretRect(block, p_index).Center() - point;
        return std::pair(std::abs(away.y), std::abs(away.x));
    };
    std::size_t nearest = 0;
    // Pairs compare their first part first, so the height decides before the horizontal distance.
    // Of two equally near places the earlier one wins.
    auto nearestDistance = distance(0);
    // Runs up to and including the glyph count, so that a click behind the text can reach its end.
    for (std::size_t index = 1; index <= block.glyphs.size(); ++index)
        if (const auto away = distance(index); away < nearestDistance)
        {
            nearest = index;
            nearestDistance = away;
        }
    return nearest;
}

void InputField::FocusNext(bool p_backwards)
{
    std::vector<InputField*> fields = Scenes().FindAll<InputField>();
    // OnKey gets here only when this field is interactable, so the filter does not remove the
    // field itself.
    std::erase_if(fields, [](const InputField* p_field) { return !p_field->IsInteractable(); });
    const std::size_t own = std::ranges::find(fields, this) - fields.begin();
    // Wraps at both ends. Going back adds the size less one to avoid a negative index: from 0 of 3
    // fields, (0 + 2) % 3 is 2.
    fields[(own + (p_backwards ? fields.size() - 1 : 1)) % fields.size()]->ActivateInputField();
}

void InputField::ShowText()
{
    if (m_label)
    {
        m_label->Set(&TextStyle::wrap, m_multiline);
        // A password shows one bullet per character, so caret and selection indices still fit the
        // glyphs.
        m_label->SetLiteral(
            m_contentType == ContentType::Password ? Strings::EncodeUtf8(std::u32string(m_text.size(), U'•')) : text());
    }
    if (m_placeholder)
        m_placeholder->SetActive(m_text.empty());
}

} // namespace tg
