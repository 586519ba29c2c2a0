#pragma once

#include "platform/engine/core/Enum.h"

#include <filesystem>
#include <future>
#include <string>
#include <vector>

/// Sends mail from the account of the settings "mailHost", "mailSender", "mailPassword" and "mailCaFile".
namespace tg::Mail
{

TG_ENUM(Outcome, Sent, NoAccount, BadRecipient, BadCertificate, NotDelivered);

struct Result
{
    Outcome outcome = Outcome::Sent;
    /// For the log.
    std::string reason{};
};

bool HasAccount();

/// Recipients are separated by ";". An attachment whose file is missing is left out. The files are read at once and
/// the exchange runs on another thread, for ten seconds at most.
std::future<Result> Send(const std::string& p_recipients, const std::string& p_subject, const std::string& p_body,
                         const std::vector<std::filesystem::path>& p_attachments);

} // namespace tg::Mail
