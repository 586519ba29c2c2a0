/*
 * Picks one of three message keys from the connectivity state and hands it to the node's
 * `FontSwitcher`, on enabling, on each connectivity change and when the application regains focus.
 */
#pragma once

#include "services/connectivity/Connectivity.h"
#include "ui/locale/FontSwitcher.h"

namespace tg
{

/// Has the localised label on its node say whether the game is online.
class InternetStatus final : public Component
{
    void OnEnable() override
    {
        // Subscribing reports nothing about the present state, so it is shown once by hand.
        Show();
        Connectivity::OnConnectivityChanged().Add(this, &InternetStatus::Show);
    }

    void OnDisable() override { Connectivity::OnConnectivityChanged().Remove(this, &InternetStatus::Show); }

    void OnApplicationFocus(bool p_focused) override
    {
        if (p_focused)
            Show();
    }

    void Show()
    {
        using enum Connectivity::ConnectivityState;
        const auto state = Connectivity::state();
        // Any state other than full or unknown reads as no internet.
        node().GetOrAdd<FontSwitcher>().UpdateText(state == FullConnectivity      ? "MSG_InternetOK"
                                                   : state == UnknownConnectivity ? "MSG_CheckInternet"
                                                                                  : "MSG_NoInternet");
    }
};

} // namespace tg
