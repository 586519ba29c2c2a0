/*
 * Builds a bench for trying the relay transport by hand. Buttons call RelayTransportSetup to
 * create, list, join and leave rooms and to send a message, while live labels show the account and
 * the bench's status. RelayControls reads the bench's state and decides which group of controls is
 * visible, so the buttons themselves never switch panels.
 */
#include "devtools/matches/RelayTransportSetup.h"
#include "framework/utilities/Utils.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/developer/ToolPieces.h"
#include "services/account/S_User.h"

namespace tg
{
namespace
{

/// Shows the controls that fit the bench's state.
class RelayControls final : public Component
{
public:
    Ref<RelayTransportSetup> m_bench;
    Ref<Node> m_outside;
    Ref<Node> m_inside;
    Ref<Button> m_send;

private:
    // Follows the bench by polling, so a change from the network shows without an event. The two
    // groups are exact opposites, and sending also needs an established connection. All four
    // references must be set before the first update.
    void LateUpdate() override
    {
        m_outside->SetActive(!m_bench->IsInMatch());
        m_inside->SetActive(m_bench->IsInMatch());
        m_send->SetInteractable(m_bench->IsConnectionEstablished());
    }
};

Node& Rooms(Node& p_card, RelayTransportSetup& p_bench)
{
    const auto column = Column(p_card, "Outside", 14).Flex();
    ToolButton(column, "Create Room").OnClick(p_bench, &RelayTransportSetup::CreateRoom);
    ToolButton(column, "Join first found match").OnClick(p_bench, &RelayTransportSetup::JoinFirstFoundMatch);
    ToolButton(column, "List rooms").OnClick(p_bench, &RelayTransportSetup::ListRooms);
    PlainLabel(column, "Caption", theme::Small, "Current rooms:").Height(40);
    const auto list = ScrollList(column, "Rooms");
    list.view.Flex();
    // Replaces the old room buttons with one per listed match. The id is copied into each handler,
    // because match refers to an element of a list that is not guaranteed to outlast this call.
    p_bench.OnRoomsListed.Add(&p_bench, [&p_bench, rooms = list.content](const std::vector<MatchInfoSnapshot>& p_list) {
        TransformExtension::DestroyChildren(&rooms.node());
        for (const MatchInfoSnapshot& match : p_list)
            ToolButton(rooms, "Room")
                .OnClick(p_bench, [&p_bench, id = match.networkId] { p_bench.Join(id); })
                .Get<Text>()
                .SetLiteral(match.name);
    });
    return column;
}

} // namespace

void RelayScene(Node& p_root)
{
    const auto cards = Row(ToolPage(p_root, "Relay"), "Cards").Flex();
    auto& bench = cards.Add<RelayTransportSetup>();
    // Placed on the row of cards rather than on a column it switches, so it cannot turn itself
    // off.
    auto& controls = cards.Add<RelayControls>();
    controls.m_bench = bench;

    const auto actions = ToolCard(cards, "Actions");
    controls.m_outside = Rooms(actions, bench);
    const auto inside = Column(actions, "Inside", 14);
    controls.m_inside = inside;
    PlainLabel(inside, "Caption", theme::Small.Left(), "Outgoing message:").Height(40);
    // The field starts with the bench's current message, and edits are written back to it, so
    // SendMessage needs no argument.
    TextField(inside, "Message")
        .OnChange(bench, [&bench](const std::string& p_text) { bench.m_NetworkMessage = p_text; })
        ->SetText(bench.m_NetworkMessage, false);
    controls.m_send = ToolButton(inside, "Send message").OnClick(bench, &RelayTransportSetup::SendMessage);
    ToolButton(inside, "Shutdown").OnClick(bench, &RelayTransportSetup::Shutdown);

    const auto state = ToolCard(cards, "State");
    LiveLabel(state, "Account", []() -> std::string {
        const S_User& user = *S_User::Instance();
        return user.IsConnected() ? "Signed in as " + user.UserMail() : "Sign in from the game room first.";
    });
    LiveLabel(state, "Status", [&bench] { return bench.Status(); });
}

} // namespace tg
