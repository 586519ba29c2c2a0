/*
 * Compares each pointer event with the one event chosen in `eventFX` and, on a match, asks the
 * effect manager for the sound.
 */
#pragma once

#include "platform/engine/input/PointerEvents.h"
#include "ui/audio/FXManager.h"

namespace tg
{

/// Plays a sound when its node is touched.
class UIFXOnClick final : public Component, public IPressHandler
{
public:
    TG_NESTED_ENUM(EventFX, OnCLick, OnPointerDown, OnPointerUp, OnDownAndUp);

    void OnPointerClick(const PointerEventData&) override { PlayIf(EventFX::OnCLick, soundToPlay); }

    void OnPointerDown(const PointerEventData&) override
    {
        // At most one of the two calls plays, because `eventFX` holds a single value. With
        // `OnDownAndUp` the press plays `soundToPlay` and the release plays `soundToPlay2`.
        PlayIf(EventFX::OnPointerDown, soundToPlay);
        PlayIf(EventFX::OnDownAndUp, soundToPlay);
    }

    void OnPointerUp(const PointerEventData&) override
    {
        PlayIf(EventFX::OnPointerUp, soundToPlay);
        PlayIf(EventFX::OnDownAndUp, soundToPlay2);
    }

    EventFX eventFX = EventFX::OnDownAndUp;
    FXManager::UIFX_Type soundToPlay = FXManager::UIFX_Type::BaseButtonClickDown;
    /// The release of `OnDownAndUp`.
    FXManager::UIFX_Type soundToPlay2 = FXManager::UIFX_Type::BaseButtonClickUp;

private:
    void PlayIf(EventFX p_event, FXManager::UIFX_Type p_sound) const
    {
        // Without an effect manager the event passes silently.
        if (FXManager* manager = eventFX == p_event ? FXManager::Instance() : nullptr)
            manager->PlayUIFX(p_sound);
    }
};

} // namespace tg
