#include "scenes/menus/OnlineGate.h"

#include "menus/gameroom/CheckOnlinePlayAvailable.h"
#include "menus/gameroom/RoomControllers.h"
#include "rules/database/DBSyncController.h"
#include "scenes/menus/MenuPieces.h"

namespace tg
{
namespace
{

Widget<LinearLayoutGroup> Status(Node& p_parent, GateSize p_size, const char* p_name, const char* p_icon,
                                 const char* p_key)
{
    const bool page = p_size == GateSize::Page;
    const auto status = (page ? Column : Row)(p_parent, p_name, page ? 36 : 24).Padding(page ? 110 : 28, 0);
    status.Add<PlayStatusView>();
    if (!page)
        Plate(status, "Plate", "PanelInset").Floating();
    Icon(status, p_icon, page ? 150 : 52, theme::Gold);
    if (page)
        Label(status, p_key, theme::Body.Sized(34));
    else
        Label(status, p_key, theme::Body.Sized(27).Left()).Flex();
    FadePanel(status);
    return status;
}

} // namespace

Node& OnlineGate(Node& p_parent, GateSize p_size)
{
    const auto gate = Box(p_parent, "OnlineGate");
    gate.Add<ScreenManager>().m_cleanOnDisable = true;
    auto& check = gate.Add<CheckOnlinePlayAvailable>();
    check.m_noConnectionTemplate = [p_size](Node& p_gate) -> Node& {
        return Status(p_gate, p_size, "NoConnection", "Offline", "TXT_OnlineNeedsServer");
    };
    check.m_databaseStatusTemplate = [p_size](Node& p_gate) -> Node& {
        const auto status = Status(p_gate, p_size, "RulesStatus", "Download", "TXT_OnlineNeedsRules");
        status.Add<InitInternetGame>();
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
    const auto content = Box(gate, "Online");
    check.m_playButtonAnimator = FadePanel(content);
    return content;
}

} // namespace tg
