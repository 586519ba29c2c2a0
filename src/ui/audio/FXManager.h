#pragma once

#include "framework/Framework.h"

#include <map>

namespace tg
{

class AudioSource;

/// Plays short sounds, each from a small pool of sources, so that a sound can overlap itself a few times.
class FXManager final : public Singleton<FXManager>
{
public:
    TG_NESTED_ENUM(UIFX_Type, BaseButtonClickDown, BaseButtonClickUp, SwitchOn, SwitchOff, MetalButtonClickDown,
                   MetalButtonClickUp, BigMetalButtonClickDown, BigMetalButtonClickUp, FootSteps, StartDrag, CancelDrag,
                   DropOnBoard, DropOnMonument, DropOnDiscard, WinCoin, LooseCoin, Shield, WarFX, WarToken,
                   OpponentBoardOpen, OpponentBoardClose, HelpPopupOpen, HelpPopupClose);

    /// The game's own sounds, as against the interface's. There are none so far.
    enum class FX_Type
    {
    };

    /// The sound is dropped when effects are switched off, or when its pool is missing or busy.
    void PlayUIFX(UIFX_Type p_type) { m_UIFXs.Play(ToInt(p_type)); }
    /// The sound sources on the template's top node become the type's pool.
    void LoadUIFX(const Template& p_template, UIFX_Type p_type) { m_UIFXs.Load(p_template, ToInt(p_type)); }
    void CleanUpUIFX() { m_UIFXs.CleanUp(); }

    void PlaySFX(FX_Type p_type) { m_SFXs.Play(ToInt(p_type)); }
    void LoadSFX(const Template& p_template, FX_Type p_type) { m_SFXs.Load(p_template, ToInt(p_type)); }
    void CleanUpSFX() { m_SFXs.CleanUp(); }

private:
    struct Pools
    {
        void Play(int p_type);
        void Load(const Template& p_template, int p_type);
        void CleanUp();

        Ref<Node> container;
        std::map<int, std::vector<Ref<AudioSource>>> byType;
    };

    void Awake() override;

    Pools m_SFXs;
    Pools m_UIFXs;
};

} // namespace tg
