/*
 * Turns chat messages into marked-up label text for the two kinds of line. Each puts together the
 * time prefix, name, separator and message, then deals with the avatar; a custom text replaces all
 * of that and hides the avatar. When `m_text` is left empty, `Awake` has to run before either
 * setter, since it finds the label.
 */
#include "views/chat/ChatLines.h"

#include "framework/Framework.h"
#include "framework/utilities/DateTimeExtension.h"
#include "framework/utilities/Utils.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/RichText.h"
#include "platform/engine/draw/Text.h"
#include "views/chat/PNL_Avatar.h"

namespace tg
{

std::string ChatLineLook::TimePrefix(const ChatMessage& p_message) const
{
    using namespace DateTimeExtension;
    // A message whose local time is 14:05 gives "[14:05] ", with the space that parts it from the
    // name.
    return m_showMessageTime ? Format("[{0}] ", LocalText(FromUnixEpoch(p_message.timestamp), "%H:%M")) : "";
}

void ChatInGameMessageView::Awake()
{
    // Registers the renderers below the node, which the view needs in order to sort them.
    BaseSortingLayer::Awake();
    if (!m_text)
        m_text = node().Get<Text>();
}

void ChatInGameMessageView::SetChatMessage(const ChatMessage& p_message)
{
    // The name and message are escaped so that tags typed into them show as text and do not format
    // the line.
    m_text->SetText(Format("<b><color=#{0}>{1}{2} :</b></color>{3}{4}", ColorExtension::ToHex(m_timeAndPseudoColor),
                           TimePrefix(p_message), RichText::Escape(p_message.username), Separator(),
                           RichText::Escape(p_message.msg)));
    // Set both ways, so a line that held a custom text can show its avatar again.
    m_avatarLayout->SetActive(m_showAvatar);
    if (m_showAvatar && m_avatarSprite)
        m_avatarSprite->m_sprite = AvatarProxy::Instance()->GetSpriteAvatar(p_message.avatarid);
}

void ChatInGameMessageView::SetCustomMessage(std::string p_text)
{
    m_text->SetText(std::move(p_text));
    m_avatarLayout->SetActive(false);
}

void UIChatMessage::Awake()
{
    if (!m_text)
        m_text = node().Get<Text>();
}

void UIChatMessage::SetChatMessage(const ChatMessage& p_message)
{
    // With the time shown and no line jump, Ana's "hello" at 14:05 reads "[14:05] Ana : hello".
    m_text->SetText(Format("<color=#ebc8b6>{0}{1} :</color>{2}{3}", TimePrefix(p_message),
                           RichText::Escape(p_message.username), Separator(), RichText::Escape(p_message.msg)));
    if (!m_avatarPanel)
        return;
    if (m_showAvatar)
        m_avatarPanel->InitAvatarImage(AvatarProxy::Instance()->GetSpriteAvatar(p_message.avatarid),
                                       p_message.avatarid);
    else
        m_avatarPanel->node().SetActive(false);
}

void UIChatMessage::SetCustomMessage(std::string p_text)
{
    m_text->SetText(std::move(p_text));
    if (m_avatarPanel)
        m_avatarPanel->node().SetActive(false);
}

} // namespace tg
