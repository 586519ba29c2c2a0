#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

/// A modal text box that stands in for a phone's keyboard.
struct TouchScreenKeyboard
{
    enum class Type
    {
        Default,
        ASCIICapable,
        EmailAddress,
        NumberPad
    };

    /// The box, whose top node has a `KeyboardBox`. Without one there is no keyboard.
    static void SetTemplate(Template p_template);
    static bool IsSupported();
    static bool IsVisible();
    /// Shows the box for these settings, and answers the record that it keeps up to date.
    /// Null when there is no keyboard or it is already visible.
    static std::shared_ptr<TouchScreenKeyboard> Open(TouchScreenKeyboard p_settings);

    std::string text;
    std::string placeholder;
    Type type = Type::Default;
    bool multiline = false;
    /// Masks what is typed.
    bool secure = false;

    bool active = true;
    bool wasCanceled = false;
};

} // namespace tg
