#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class PlayerHandView;

/// The Chieftains that the local player has picked so far, to look at only.
class ChieftainsHandView final : public BasePlayerView
{
public:
    PlayerHandView& chieftainsHand();
    void PupulateChieftainsHand();

    Ref<Node> m_chieftainsHandTransform;
    Template m_chieftainsHandTemplate;

private:
    void RegisterView() override;
    void UnregisterView() override;
    void OnChieftainsHandChange() { PupulateChieftainsHand(); }

    Ref<PlayerHandView> m_chieftainsHand;
};

} // namespace tg
