#pragma once

#include "platform/engine/draw/Text.h"
#include "platform/engine/scene/Node.h"

namespace tg
{

/// The message line of the start-up screen.
class LoadingUI final : public Component
{
public:
    void SetMessage(const std::string& p_message, bool p_error = false)
    {
        m_text->SetText((p_error ? "<color=red>ERREUR : </color>" : "") + p_message);
        if (p_error && m_loadingObject)
            m_loadingObject->SetActive(false);
    }

    Ref<Text> m_text;
    /// The spinner; optional.
    Ref<Node> m_loadingObject;
};

} // namespace tg
