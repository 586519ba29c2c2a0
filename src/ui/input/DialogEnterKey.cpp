#include "ui/input/DialogEnterKey.h"

#include "platform/engine/controls/Button.h"
#include "platform/engine/input/Input.h"
#include "ui/input/KeyTakers.h"

namespace tg
{
namespace
{

PerEngine<KeyTakers<DialogEnterKey>> s_dialogs;

} // namespace

void DialogEnterKey::OnEnable() { s_dialogs->open.push_back(this); }

void DialogEnterKey::OnDisable() { std::erase(s_dialogs->open, this); }

void DialogEnterKey::Update()
{
    if (!Input::WasKeyReleased(Key::Enter) || s_dialogs->open.back() != this || !m_buttons ||
        s_dialogs->TakenThisFrame())
        return;
    s_dialogs->Take();
    const auto buttons = m_buttons->GetAllInChildren<Button>();
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button)
        if ((*button)->IsInteractable())
        {
            (*button)->OnClick.Raise();
            return;
        }
}

} // namespace tg
