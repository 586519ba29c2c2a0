/*
 * Builds a gate in front of online content. CheckOnlinePlayAvailable holds the content's animator
 * and three templates, for a missing connection, missing rules and a missing account, and chooses
 * among them. The three statuses share one layout, which is a column with a large icon on a page
 * and a framed row in a strip. Callers fill the box that is answered, which lies inside the gate,
 * so their content comes and goes with the check.
 */
#include "scenes/menus/OnlineGate.h"

#include "menus/gameroom/CheckOnlinePlayAvailable.h"
#include "menus/gameroom/RoomControllers.h"
#include "rules/database/DBSyncController.h"
#include "scenes/menus/MenuPieces.h"
#include "ui/widgets/InternetStatus.h"

namespace tg
{
namespace
{

TextLook HintLook(GateSize p_size)
{
    return p_size == GateSize::Page ? theme::Body.Sized(34) : theme::Body.Sized(27).Left();
}

/// Without a key, the caller adds the texts after the icon.
Widget<LinearLayoutGroup> Status(Node& p_parent, GateSize p_size, const char* p_name, const char* p_icon,
                                 const char* p_key)
{
    const bool page = p_size == GateSize::Page;
    // Column and Row are called through one expression, so both sizes get their name, gap and
    // padding in the same place.
    const auto status = (page ? Column : Row)(p_parent, p_name, page ? 36 : 24).Padding(page ? 110 : 28, 0);
    status.Add<PlayStatusView>();
    if (!page)
        Plate(status, "Plate", "PanelInset").Floating();
    Icon(status, p_icon, page ? 150 : 52, theme::Gold);
    // Reads the first character, so a caller without a key passes an empty string, not null.
    if (*p_key)
    {
        // In a strip the hint takes the spare width, and a button added afterwards ends up at the
        // right.
        const auto hint = Label(status, p_key, HintLook(p_size));
        if (!page)
            hint.Flex();
    }
    FadePanel(status);
    return status;
}

/// Tells whether the game is still trying to reach the server, above what the player can do meanwhile.
Node& NoConnection(Node& p_gate, GateSize p_size)
{
    const bool page = p_size == GateSize::Page;
    const auto status = Status(p_gate, p_size, "NoConnection", "Offline", "");
    // A page's status is already a column and can take both lines directly. A strip is a row,
    // where they would stand side by side, so they get a column of their own.
    const auto lines = page ? Widget<>(status) : Widget<>(Column(status, "Lines", 0).Flex());
    Label(lines, "", (page ? theme::Heading : theme::Body.Sized(27).Bold().Left()).Tinted(theme::Gold))
        .Named("InternetStatus")
        .Add<InternetStatus>();
    Label(lines, "TXT_OnlineNeedsServer", page ? HintLook(p_size) : theme::Small.Sized(22).Left());
    return status;
}

} // namespace

Node& OnlineGate(Node& p_parent, GateSize p_size)
{
    const auto gate = Box(p_parent, "OnlineGate");
    gate.Add<ScreenManager>().m_cleanOnDisable = true;
    auto& check = gate.Add<CheckOnlinePlayAvailable>();
    // The templates are stored and can run after this function has returned, hence the size is
    // captured by value.
    check.m_noConnectionTemplate = [p_size](Node& p_gate) -> Node& { return NoConnection(p_gate, p_size); };
    check.m_databaseStatusTemplate = [p_size](Node& p_gate) -> Node& {
        const auto status = Status(p_gate, p_size, "RulesStatus", "Download", "TXT_OnlineNeedsRules");
        status.Add<InitInternetGame>();
        // The controller is looked up at the moment of the click, and without one the click does
        // nothing.
        SecondaryButton(status, "TXT_SyncAgain", "Refresh").Width(290).OnClick(p_gate, [] {
            if (auto* sync = Scenes().Find<DBSyncController>())
                sync->ForceResync();
        });
        return status;
    };
    check.m_playerStatusTemplate = [p_size](Node& p_gate) -> Node& {
        const auto status = Status(p_gate, p_size, "SignInFirst", "Person", "TXT_OnlineNeedsAccount");
        Sending(PrimaryButton(status, "TXT_RoomLogIn", "Key").Width(290), GameRoomViewEvent::SHOW_LOG_IN);
        return status;
    };
    // The content gets a box of its own, so that it can fade without taking the gate and its
    // statuses along.
    const auto content = Box(gate, "Online");
    check.m_playButtonAnimator = FadePanel(content);
    return content;
}

} // namespace tg
