#pragma once

#include "services/cloud/Cloud.h"

namespace tg
{

/// Receives the operator's announcements while the game runs.
class CloudMessaging final : public Cloud
{
public:
    static constexpr const char* TAG = "BF-CloudMessaging";

    /// Start-up has these shown as toasts.
    Event<const std::string& /*title*/, const std::string& /*body*/> OnNotification;

    std::string topic = "TestTopic";

private:
    void Initialize() override;
    void Subscribe();
};

} // namespace tg
