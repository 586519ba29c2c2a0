#pragma once

#include "platform/engine/draw/Text.h"
#include "platform/engine/scene/Node.h"

namespace tg
{

/// Shows a text on its node's label for a moment.
class FlashMessage final : public Component
{
public:
    void UpdateText(std::string p_text)
    {
        CancelInvoke(&FlashMessage::Hide);
        Text* label = node().Get<Text>();
        if (!label)
            return;
        label->SetText(std::move(p_text));
        node().SetActive(true);
        Invoke(&FlashMessage::Hide, m_messageTime);
    }

    void Hide() { node().SetActive(false); }

    float m_messageTime = 1;
};

} // namespace tg
