/*
 * Builds three cards side by side for rooms, messages and database, and connects their controls to
 * the admin components. ChatList and NodeBrowser each get buttons, a node to fill and a function
 * that makes one line. The room list also holds the ChatAdminView of the neighbouring card, which
 * ties the first two cards together.
 */
#include "devtools/admin/ChatList.h"
#include "devtools/admin/NodeBrowser.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/developer/ToolPieces.h"

namespace tg
{
namespace
{

// Both the room list and the database browser use this as their template, so a change here shows
// in both.
Node& Entry(Node& p_parent)
{
    const auto line = Row(p_parent, "Entry", 8).Padding(14, 6).Height(68);
    Plate(line, "Plate", "Row").Floating();
    auto& entry = line.Add<DataSnapShotElement>();
    entry.m_text = PlainLabel(line, "EntryText", theme::Body.Sized(24).Left().OneLine()).Flex();
    entry.m_openButton = RoundButton(line, "Eye").Named("Open").Size(52);
    entry.m_deleteButton = RoundButton(line, "Trash", "ButtonRoundDanger").Named("Delete").Size(52);
    return line;
}

// Unlike Entry, the row sets no height, since a message may run over several lines.
Node& Message(Node& p_parent)
{
    const auto line = Row(p_parent, "Message", 12);
    auto& message = line.Add<ChatAdminMessage>();
    const auto avatar = EmptyPicture(line, "Avatar").Size(52).Rounded();
    message.m_showAvatar = true;
    message.m_avatarSprite = avatar;
    message.m_avatarLayout = avatar;
    message.m_text = PlainLabel(line, "MessageText", theme::Body.Sized(24).Left()).Flex();
    return line;
}

// Returns the scrolling content rather than the frame around it, because the components add their
// lines to that node.
Node& List(Node& p_card)
{
    const auto list = ScrollList(p_card, "List", Axis::Y, 8);
    list.view.Flex();
    return list.content;
}

} // namespace

void AdministrationScene(Node& p_root)
{
    const auto cards = Row(ToolPage(p_root, "Administration"), "Cards").Flex();

    const auto rooms = ToolCard(cards, "Rooms");
    auto& chats = rooms.Add<ChatList>();
    chats.updateChatListBtn = ToolButton(rooms, "Sign in and list");
    chats.contentTransform = List(rooms);
    chats.textTemplate = Entry;
    ToolButton(rooms, "Delete every room").OnClick(chats, &ChatList::OnDeleteAllMessages);

    const auto messages = ToolCard(cards, "Messages");
    // The component sits on the Messages card, while ChatList on the Rooms card keeps the
    // reference to it.
    chats.chatAdminView = messages.Add<ChatAdminView>();
    chats.chatAdminView->contentTransform = List(messages);
    chats.chatAdminView->chatMessageTemplate = Message;

    const auto database = ToolCard(cards, "Database");
    auto& browser = database.Add<NodeBrowser>();
    const auto search = Row(database, "Search", 10).Height(theme::ControlHeight);
    browser.nodeIF = TextField(search, "Path").Flex();
    // Gives the browser a path to start from, so the search button can be used before anything is
    // typed.
    browser.nodeIF->SetText("users");
    browser.listChildrenButton = RoundButton(search, "Search").Size(68);
    browser.contentTransform = List(database);
    browser.textTemplate = Entry;
}

} // namespace tg
