#pragma once

#include "menus/setup/SetUpWidget.h"

namespace tg
{

class Text;
class Toggle;

/// Base of the widgets that show the mode.
class ModeWidget : public SetUpWidget
{
protected:
    virtual void UpdateUI(GameMode p_mode) = 0;

private:
    void OnEnable() override;
};

/// The button of a mode, lit while it is the chosen one.
class GameModeButtonView final : public ModeWidget
{
public:
    void ActiveGameMode() { Manager().SetGameMode(m_gameMode); }

    GameMode m_gameMode = GameMode::Local;
    Ref<Image> m_gameModeSpriteRenderer;
    ChoiceMaterial m_activeMaterial;
    ChoiceMaterial m_notActiveMaterial;

private:
    void UpdateUI(GameMode p_mode) override;
};

/// Lights its node's label while the mode is of the label's kind.
class TextOnlineModeView final : public ModeWidget
{
public:
    bool m_onlineText = false;
    Color m_activeColor;
    Color m_notActiveColor;

private:
    void UpdateUI(GameMode p_mode) override;
};

/// Lights a pictogram in the online modes.
class OnlinePictoView final : public ModeWidget
{
public:
    Ref<Image> m_pictoSpriteRenderer;
    ChoiceMaterial m_activeMaterial;
    ChoiceMaterial m_notActiveMaterial;

private:
    void UpdateUI(GameMode p_mode) override;
};

/// The older form of a mode's button. Its node needs a `Toggle`.
class TGL_GameType final : public SetUpWidget
{
public:
    Toggle& toggle() const;
    void OnValueChanged(bool p_isOn);

    GameMode m_gameMode = GameMode::Local;
    Ref<Text> m_text;
    Ref<Image> m_imageGameType;
    Ref<Image> m_arrow;
    Color m_ImageColorActive;
    Color m_ImageColorInactive;
    Color m_textColorActive;
    Color m_textColorInactive;
    /// Cannot be chosen until online play is ready...
    bool m_onlineOnly = false;
    /// ...and shows this meanwhile. Optional.
    Ref<Node> m_offlinePanel;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void UpdateUI();
    void SetAvailable(bool p_available);
};

/// Keeps the toggles of the local and the quick match in step with the mode.
class PNL_BoutonsGameType final : public ModeWidget
{
public:
    Ref<TGL_GameType> m_ToggleLocal;
    Ref<TGL_GameType> m_ToggleQM;

private:
    void UpdateUI(GameMode p_mode) override;
};

} // namespace tg
