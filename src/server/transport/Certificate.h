#pragma once

#include <filesystem>
#include <string>

namespace tg::server
{

/// Writes a new key and a self-signed certificate for the loopback names and for `p_host`.
void MakeCertificate(const std::filesystem::path& p_certificateFile, const std::filesystem::path& p_keyFile,
                     const std::string& p_host);

} // namespace tg::server
