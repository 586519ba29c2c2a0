/*
 * Subscribes to one topic over the link and raises `OnNotification` for a push on that topic,
 * unless its title and body are both empty.
 */
#include "services/cloud/CloudMessaging.h"

#include "platform/cloud/App.h"

#include <nlohmann/json.hpp>

namespace tg
{

void CloudMessaging::Initialize()
{
    cloud::Link& link = cloudApp().link;
    link.OnNotice(cloud::notice::Push).Add(this, [this](const cloud::Json& p_message) {
        const std::string title = p_message.value("title", "");
        const std::string body = p_message.value("body", "");
        if (p_message.at("topic") == topic && !(title.empty() && body.empty()))
            OnNotification.Raise(title, body);
    });
    Subscribe();
    // Later openings of the link subscribe again.
    link.OnOpening.Add(this, &CloudMessaging::Subscribe);
}

void CloudMessaging::Subscribe() { cloudApp().link.Call(cloud::method::Subscribe, {{"topic", topic}}); }

} // namespace tg
