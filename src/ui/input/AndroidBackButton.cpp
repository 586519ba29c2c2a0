#include "ui/input/AndroidBackButton.h"

#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"

namespace tg
{
namespace
{

struct Modals
{
    /// The topmost comes last.
    std::vector<const AndroidBackButton*> open;
    /// A pop-up closes as it takes the key, and those beneath must not get the same press.
    std::int64_t takenInFrame = -1;
};

PerEngine<Modals> s_modals;

} // namespace

bool AndroidBackButton::IsTakenByModal()
{
    return !s_modals->open.empty() || s_modals->takenInFrame == Time::FrameCount();
}

void AndroidBackButton::OnEnable()
{
    if (m_modal)
        s_modals->open.push_back(this);
}

void AndroidBackButton::OnDisable() { std::erase(s_modals->open, this); }

void AndroidBackButton::Update()
{
    if (!Input::WasKeyReleased(Key::Escape) || s_modals->takenInFrame == Time::FrameCount())
        return;
    if (!s_modals->open.empty())
    {
        if (s_modals->open.back() != this)
            return;
        s_modals->takenInFrame = Time::FrameCount();
    }
    OnAndroidBackButton.Raise();
}

} // namespace tg
