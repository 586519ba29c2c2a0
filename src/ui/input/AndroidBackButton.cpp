#include "ui/input/AndroidBackButton.h"

#include "platform/engine/input/Input.h"
#include "ui/input/KeyTakers.h"

namespace tg
{
namespace
{

/// A pop-up closes as it takes the key, and those beneath must not get the same press.
PerEngine<KeyTakers<AndroidBackButton>> s_modals;

} // namespace

bool AndroidBackButton::IsTakenByModal() { return !s_modals->open.empty() || s_modals->TakenThisFrame(); }

void AndroidBackButton::OnEnable()
{
    if (m_modal)
        s_modals->open.push_back(this);
}

void AndroidBackButton::OnDisable() { std::erase(s_modals->open, this); }

void AndroidBackButton::Update()
{
    if (!Input::WasKeyReleased(Key::Escape) || s_modals->TakenThisFrame())
        return;
    if (!s_modals->open.empty())
    {
        if (s_modals->open.back() != this)
            return;
        s_modals->Take();
    }
    OnAndroidBackButton.Raise();
}

} // namespace tg
