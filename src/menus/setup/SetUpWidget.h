#pragma once

#include "match/setup/GameManager.h"
#include "platform/engine/draw/Image.h"

namespace tg
{

/// Base of the widgets that follow the set-up of the next match. What they subscribe to the match manager in
/// `OnEnable` is dropped for them; an override of `OnDisable` must call this one.
class SetUpWidget : public Component
{
protected:
    static GameManager& Manager() { return *Ref<GameManager>(GameManager::Instance()); }

    void OnDisable() override
    {
        if (!GameManager::Instancied())
            return;
        Manager().OnGameModeChange.RemoveAll(this);
        Manager().OnExtentionFlagsChange.RemoveAll(this);
        Manager().OnPlayerNumberChange.RemoveAll(this);
    }
};

/// How the picture of a choice is drawn.
struct ChoiceMaterial
{
    void ApplyTo(Image& p_picture) const
    {
        p_picture.m_color = tint;
        p_picture.m_grey = grey;
    }

    Color tint = Color::White();
    bool grey = false;
};

} // namespace tg
