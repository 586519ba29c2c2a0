#pragma once

#include "platform/engine/core/Event.h"
#include "platform/engine/scene/Component.h"

#include <utility>

namespace tg
{

/// The Monument and face that the choice screen is looking at, which need not be those that the player holds.
class CurrentMonumentFocus final : public Component
{
public:
    int CurrentFocusMonument() const { return m_currentFocusMonument; }
    char CurrentMonumentFace() const { return m_currentMonumentFace; }

    void SetCurrentFocusMonument(int p_monumentID)
    {
        if (std::exchange(m_currentFocusMonument, p_monumentID) != p_monumentID)
            OnFocusChanged.Raise(p_monumentID);
    }

    void SetCurrentMonumentFace(char p_face)
    {
        if (std::exchange(m_currentMonumentFace, p_face) != p_face)
            OnFaceChanged.Raise(p_face);
    }

    Event<int> OnFocusChanged;
    Event<char> OnFaceChanged;

private:
    int m_currentFocusMonument = 0;
    char m_currentMonumentFace = 'A';
};

} // namespace tg
