#pragma once

#include "platform/engine/controls/Selectable.h"

namespace tg
{

class Text;

/// An editable text with a caret, a selection and the clipboard. What is typed is never read as markup.
class InputField : public Selectable, public IFocusHandler, public IDragHandler
{
public:
    enum class ContentType
    {
        Standard,
        Password,
        EmailAddress,
        IntegerNumber
    };

    std::string text() const;
    void SetText(std::string_view p_text, bool p_notify = true);
    bool IsFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(const PointerEventData& p_event) override;
    void OnDrag(const PointerEventData& p_event) override;
    void OnSelect() override;
    void OnDeselect() override;
    bool OnKey(const KeyInput& p_key) override;
    void OnText(const std::string& p_text) override;

    Event<const std::string&> OnValueChanged;
    /// Enter was pressed, and the field has given up the focus.
    Event<const std::string&> OnSubmit;
    /// The field lost the focus.
    Event<const std::string&> OnEndEdit;

    ContentType m_contentType = ContentType::Standard;
    /// 0 for none.
    int m_characterLimit = 0;
    /// Wraps its text, and Enter begins a new line.
    bool m_multiline = false;
    /// Slides within its parent, which should clip it.
    Ref<Text> m_label;
    /// Active while the field is empty.
    Ref<Node> m_placeholder;

protected:
    void OnEnable() override { ShowText(); }
    void LateUpdate() override;
    void OnDisable() override;

private:
    class Marks;

    bool Accepts(char32_t p_character) const;
    std::pair<std::size_t, std::size_t> Selection() const { return std::minmax(m_caret, m_anchor); }
    void ReplaceSelection(std::string_view p_text, bool p_notify = true);
    void Submit();
    void MoveCaret(std::size_t p_index, bool p_select);
    std::size_t IndexAt(Vec2 p_worldPoint) const;
    void FocusNext(bool p_backwards);
    void ShowText();

    std::u32string m_text;
    std::size_t m_caret = 0;
    /// The other end of the selection.
    std::size_t m_anchor = 0;
    bool m_focused = false;
    double m_lastEditTime = 0;
};

} // namespace tg
