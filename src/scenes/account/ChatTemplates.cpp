/*
 * Builds the chat boxes and the message lines that go into them. A maker first puts its view
 * component on a new node, then passes that view and its send call to ChatBox, which builds the
 * common layout on the same node. ChatBox returns the parts the view needs as BoxParts, and the
 * maker stores them in the view's fields. The view also receives a line maker as its template, so
 * that function decides how its messages look. The low variants take the finished normal version
 * and alter it.
 */
#include "scenes/account/ChatTemplates.h"

#include "platform/engine/audio/AudioSource.h"
#include "views/chat/ChatLines.h"
#include "views/chat/ChatView.h"
#include "views/chat/PNL_Avatar.h"
#include "views/chat/PNL_Chat.h"
#include "views/chat/PNL_UsersCount.h"

namespace tg
{
namespace
{

constexpr int LONGEST_MESSAGE = 300;
constexpr float HEADER_HEIGHT = 40;
constexpr float INPUT_HEIGHT = 64;

struct LineParts
{
    Widget<LinearLayoutGroup> row;
    Widget<> avatar;
    Widget<Text> text;
};

LineParts Line(Node& p_parent)
{
    const auto row = Row(p_parent, "ChatLine", 12).Aligned(Align::TopLeft);
    return {row, Portrait(row, "Author").Size(52),
            PlainLabel(row, "LineText", theme::Body.Sized(23).DownTo(0).Left()).Flex()};
}

Node& MakeChatLine(Node& p_parent)
{
    const auto [row, avatar, text] = Line(p_parent);
    auto& view = row.Add<ChatInGameMessageView>();
    view.m_text = text;
    view.m_timeAndPseudoColor = theme::Gold;
    view.m_showAvatar = view.m_jumpLineAfterPseudo = true;
    // The same portrait serves as layout and as sprite, so resizing it through m_avatarLayout, as
    // MakeLowChatLine does, also resizes the picture.
    view.m_avatarLayout = avatar;
    view.m_avatarSprite = avatar;
    return row;
}

Node& MakeLowChatLine(Node& p_parent)
{
    auto& view = Widget(MakeChatLine(p_parent)).Get<ChatInGameMessageView>();
    view.m_jumpLineAfterPseudo = false;
    Widget(*view.m_avatarLayout).Size(32);
    return view.node();
}

Node& MakeChatPanelLine(Node& p_parent)
{
    const auto [row, avatar, text] = Line(p_parent);
    auto& view = row.Add<UIChatMessage>();
    view.m_text = text;
    view.m_showAvatar = true;
    view.m_avatarPanel = avatar.Add<PNL_Avatar>();
    view.m_avatarPanel->m_illustration = avatar;
    return row;
}

struct BoxParts
{
    Ref<PNL_UsersCount> count;
    Ref<Node> lines;
    Ref<InputField> input;
};

/// Builds the box on the view's node.
BoxParts ChatBox(Component& p_view, Delegate<> p_send)
{
    Node& root = p_view.node();
    auto& chime = root.Add<AudioSource>();
    chime.m_clip = AudioClip{"fx_HelpPopupOpen.ogg"};
    chime.m_bus = AudioBus::Interface;
    DropShadow(root);
    Panel(root, "Back");
    Plate(root, "Rim", "Frame");
    const auto column = Column(root, "Parts", 10).Padding(22, 18);

    const auto header = Row(column, "Header", 10).Height(HEADER_HEIGHT);
    Icon(header, "Chat", 30, theme::Brass);
    Label(header, "TXT_Chat", theme::Heading.Sized(28).Left()).Flex();
    // Starts hidden. The PNL_UsersCount added in the return statement sits on this row, and the
    // view gets it as its count.
    const auto count = Row(header, "UsersCount", 8).Hidden();
    Icon(count, "People", 30, theme::Muted);
    PlainLabel(count, "Members", theme::Body.Sized(26).Bold().Tinted(theme::Muted));
    Fill(column, "Rule", theme::TealLight).Height(2);

    // Held by its foot, the list keeps its newest line in sight as it grows.
    const auto list = ScrollList(column, "ChatLines", Axis::Y, 10);
    list.view.Flex();
    list.content.Pivot(Align::Bottom).Anchors({0, 0}, {1, 0});

    const auto entry = Row(column, "Entry", 10).Height(INPUT_HEIGHT);
    const auto input = TextField(entry, "ChatInput", "TXT_ChatPlaceholder").Height(INPUT_HEIGHT).Flex();
    input->m_characterLimit = LONGEST_MESSAGE;
    // Sends first, then activates the field again, so that the player can type the next message
    // without another click. The field's own event holds the lambda, which is why it can keep a
    // plain reference to the field.
    input->OnSubmit.Add(&p_view, [p_send, &field = *input] {
        p_send();
        field.ActivateInputField();
    });
    RoundButton(entry, "Send").Size(INPUT_HEIGHT)->OnClick.Add(p_send);
    return {count.Add<PNL_UsersCount>(), list.content, input};
}

} // namespace

// Returns the outer box, so a size set on it scales picture and ring together. The picture spans
// 5% to 95% of the box: at size 52 it is 46.8 wide. The ring comes second and so lies over the
// picture's edge.
Widget<> Portrait(Node& p_parent, std::string p_name)
{
    const auto portrait = Box(p_parent, std::move(p_name));
    EmptyPicture(portrait, "Avatar").Rounded().Anchors({0.05f, 0.05f}, {0.95f, 0.95f});
    Picture(portrait, "RingBrass");
    return portrait;
}

Node& MakeChatView(Node& p_parent)
{
    auto& view = Box(p_parent, "ChatView").Add<ChatView>();
    // The view has to exist before this call, because the delegate is bound to it and the box is
    // built on its node.
    const BoxParts box = ChatBox(view, {&view, &ChatView::Send});
    view.m_playersCountPanel = box.count;
    view.m_messagesParent = box.lines;
    view.m_inputField = box.input;
    view.m_chatTextTemplate = MakeChatLine;
    return view.node();
}

Node& MakeLowChatView(Node& p_parent)
{
    Node& root = MakeChatView(p_parent);
    root.Get<ChatView>()->m_chatTextTemplate = MakeLowChatLine;
    // These names must match the ones ChatBox gives its nodes. The parts are switched off rather
    // than removed, so m_playersCountPanel still refers to a node that exists.
    for (const char* part : {"Header", "Rule"})
        root.Find(part)->SetActive(false);
    return root;
}

Node& MakeChatPanel(Node& p_parent)
{
    auto& panel = Box(p_parent, "ChatPanel").Add<PNL_Chat>();
    const BoxParts box = ChatBox(panel, {&panel, &PNL_Chat::Send});
    panel.m_specificConfChan = true;
    panel.m_usersCount = box.count;
    panel.m_content = box.lines;
    panel.m_inputField = box.input;
    panel.m_chatTextTemplate = MakeChatPanelLine;
    return panel.node();
}

} // namespace tg
