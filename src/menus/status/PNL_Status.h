#pragma once

#include "services/cloud/CloudAuth.h"
#include "services/connectivity/Connectivity.h"

namespace tg
{

class Image;
class Text;

/// The player's avatar and name, with a mark while offline or signed out. It toasts the account service's errors as
/// they come, so it does not belong on a screen with an `AccountForm`.
class PNL_Status final : public Component
{
public:
    void UpdateTextPlayer(bool p_connected);
    void UpdateAvatar();
    void HandleConnectivityChanged(Connectivity::ConnectivityState p_state);
    void HandleConnectionStateChange(CloudAuth::AuthState p_state);

    Ref<Image> m_imageAvatar;
    Ref<Image> m_offlineFlag;
    Ref<Node> m_panelPlayerText;
    Ref<Text> m_playerText;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tg
