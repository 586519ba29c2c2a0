#pragma once

#include "platform/engine/scene/Node.h"
#include "services/cloud/CloudAuth.h"

namespace tg
{

/// The question that is asked before an account is deleted. A toast tells the outcome.
class DeleteAccountView final : public Component
{
public:
    void Open() { node().SetActive(true); }
    void Close() { node().SetActive(false); }
    void Confirm();

private:
    void HandleAuthStateChange(CloudAuth::AuthState p_state);
};

} // namespace tg
