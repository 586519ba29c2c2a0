#pragma once

#include "services/chat/ChatMessage.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

class Image;
class PNL_Avatar;
class Text;

/// What the two kinds of chat line have in common.
struct ChatLineLook
{
    bool m_showAvatar = false;
    bool m_showMessageTime = true;
    bool m_jumpLineAfterPseudo = false;

protected:
    std::string TimePrefix(const ChatMessage& p_message) const;
    const char* Separator() const { return m_jumpLineAfterPseudo ? "\n" : " "; }
};

/// A line of a `ChatView`.
class ChatInGameMessageView final : public BaseSortingLayer, public ChatLineLook
{
public:
    void SetChatMessage(const ChatMessage& p_message);
    /// The text is markup.
    void SetCustomMessage(std::string p_text);

    /// That of the same node when left empty.
    Ref<Text> m_text;
    Color m_timeAndPseudoColor;
    Ref<Image> m_avatarSprite;
    Ref<Node> m_avatarLayout;

private:
    void Awake() override;
};

/// A line of a `PNL_Chat`.
class UIChatMessage final : public Component, public ChatLineLook
{
public:
    void SetChatMessage(const ChatMessage& p_message);
    /// The text is markup.
    void SetCustomMessage(std::string p_text);

    /// That of the same node when left empty.
    Ref<Text> m_text;
    /// Optional.
    Ref<PNL_Avatar> m_avatarPanel;

private:
    void Awake() override;
};

} // namespace tg
