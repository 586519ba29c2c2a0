#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class CurrentMonumentFocus;

/// Turns a change of focus into its player's request for that Monument. The host grants or refuses it.
class ChangeMonumentControllerView final : public BasePlayerView
{
public:
    void SwapFace();

    Ref<CurrentMonumentFocus> m_currentMonumentFocusComponent;

private:
    void RegisterView() override;
    void UnregisterView() override;

    void HandleOnFocusChanged(int p_monumentID);
    void HandleOnMonumentsPickUpdate();
    void HandleOnMonumentFaceChanged(char p_monumentFace);
    void RequestSwitch(int p_monumentID, char p_face);
    void HandleRefusal();
};

} // namespace tg
