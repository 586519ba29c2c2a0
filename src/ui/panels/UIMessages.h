#pragma once

#include "framework/Framework.h"

namespace tg
{

class Animator;
class Renderer;
class ScreenManager;
class Text;

/// The toast: a coloured banner that any part of the game can show for a moment. Its node needs a `ScreenManager`.
class UIMessages final : public Singleton<UIMessages>
{
public:
    TG_NESTED_ENUM(MessageType, Error, Success, Info);

    /// Replaces the message on show. Both texts are shown literally, since they may come from the server.
    void ShowMessage(const std::string& p_title, const std::string& p_message, MessageType p_type);

    Ref<Animator> m_popupAnimator;
    Ref<Text> m_popupMsg;
    float m_popupShowTime = 4;
    Ref<Renderer> m_backgroundColor;
    Color m_colorError;
    Color m_colorInfo;
    Color m_colorSuccess;

private:
    void Awake() override;
    void Hide();

    Ref<ScreenManager> m_screenManager;
};

} // namespace tg
