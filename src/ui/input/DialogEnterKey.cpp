#include "ui/input/DialogEnterKey.h"

#include "platform/engine/controls/Button.h"
#include "platform/engine/draw/Visual.h"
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

bool DialogEnterKey::TakesInput() const
{
    for (const Node* above = &m_main->node(); above; above = above->Parent())
    {
        if (const auto* group = above->Get<CanvasGroup>(); group && group->IsEnabled() && !group->m_blocksRaycasts)
            return false;
        if (above == &node())
            break;
    }
    return true;
}

void DialogEnterKey::Update()
{
    if (!Input::WasKeyReleased(Key::Enter) || s_dialogs->open.back() != this || s_dialogs->TakenThisFrame())
        return;
    // The dialog on top takes Enter even when it does nothing with it: a dialog beneath must not answer.
    s_dialogs->Take();
    if (m_main && m_main->node().IsActiveInHierarchy() && m_main->IsInteractable() && TakesInput())
        m_main->OnClick.Raise();
}

} // namespace tg
