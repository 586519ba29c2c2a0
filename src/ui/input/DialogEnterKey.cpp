#include "ui/input/DialogEnterKey.h"

#include "platform/engine/Engine.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/input/Input.h"

namespace tg
{
namespace
{

struct Dialogs
{
    /// The topmost comes last.
    std::vector<const DialogEnterKey*> open;
    /// The press may open another dialog, which must not take the same key.
    std::int64_t takenInFrame = -1;
};

PerEngine<Dialogs> s_dialogs;

} // namespace

void DialogEnterKey::OnEnable() { s_dialogs->open.push_back(this); }

void DialogEnterKey::OnDisable() { std::erase(s_dialogs->open, this); }

void DialogEnterKey::Update()
{
    if (!Input::WasKeyReleased(Key::Enter) || s_dialogs->open.back() != this || !m_buttons ||
        s_dialogs->takenInFrame == Time::FrameCount())
        return;
    s_dialogs->takenInFrame = Time::FrameCount();
    const auto buttons = m_buttons->GetAllInChildren<Button>();
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button)
        if ((*button)->IsInteractable())
        {
            (*button)->OnClick.Raise();
            return;
        }
}

} // namespace tg
