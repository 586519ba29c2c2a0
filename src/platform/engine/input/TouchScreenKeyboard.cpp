/*
 * Stands in for a phone's keyboard with a box made from a template; the box and the caller share
 * one record.
 */
#include "platform/engine/input/TouchScreenKeyboard.h"

#include "platform/engine/Engine.h"
#include "platform/engine/controls/KeyboardBox.h"

namespace tg
{
namespace
{

PerEngine<Template> s_template;
PerEngine<std::shared_ptr<TouchScreenKeyboard>> s_latest;

} // namespace

void TouchScreenKeyboard::SetTemplate(Template p_template) { *s_template = std::move(p_template); }

bool TouchScreenKeyboard::IsSupported() { return bool(*s_template); }

// The latest record's `active` flag decides. As long as it is set, `Open` answers null.
bool TouchScreenKeyboard::IsVisible() { return *s_latest && (*s_latest)->active; }

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(TouchScreenKeyboard p_settings)
{
    if (!IsSupported() || IsVisible())
        return nullptr;
    *s_latest = std::make_shared<TouchScreenKeyboard>(std::move(p_settings));
    // The box goes under the active scene's root.
    Instantiate<KeyboardBox>(*s_template, Scenes().ActiveRoot()).Serve(*s_latest);
    return *s_latest;
}

} // namespace tg
