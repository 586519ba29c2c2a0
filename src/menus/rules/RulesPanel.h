#pragma once

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Color.h"
#include "ui/panels/ScreenManager.h"

namespace tg
{

class Text;
class Toggle;

/// A page of the rules. The sound source on its node plays as it opens.
class RulesPanel final : public Component
{
private:
    void Awake() override { m_audioSrc = node().Get<AudioSource>(); }
    void OnEnable() override { StartRoutine(PlayOpeningSound()); }
    Routine PlayOpeningSound();

    Ref<AudioSource> m_audioSrc;
};

/// A tab of the rules, which opens its page and its picture.
class RulesToggleExt final : public Component
{
public:
    void HandleValueChange(bool p_value);

    Ref<Text> m_text;
    Color m_activeTextColor;
    Color m_unactiveTextColor;
    /// Either manager may be absent.
    Ref<ScreenManager> m_contentManager;
    Ref<Animator> m_contentAnimator;
    Ref<ScreenManager> m_illustrationManager;
    Ref<Animator> m_illustrationAnimator;

private:
    void Awake() override;
    void OnEnable() override;

    Ref<Toggle> m_toggle;
};

/// Opens the web page whose address is an interface text, so that each language may have its own.
class GotoUrlFromUIStringDB final : public Component
{
public:
    explicit GotoUrlFromUIStringDB(std::string p_key = {}) : DatabaseKey(std::move(p_key)) {}

    void GotoURL();

    std::string DatabaseKey;
};

} // namespace tg
