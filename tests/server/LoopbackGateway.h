#pragma once

#include "server/transport/Certificate.h"
#include "server/transport/Gateway.h"

#include <filesystem>

namespace tg
{

/// A gateway on loopback for the tests of what runs behind it, with a certificate of its own in the folder: it takes
/// one socket, which none of them opens.
inline server::Gateway::Options LoopbackGateway(const std::filesystem::path& p_folder)
{
    using namespace std::chrono_literals;
    server::MakeCertificate(p_folder / "cert.pem", p_folder / "key.pem", "localhost");
    return {.address = "127.0.0.1",
            .certificateFile = p_folder / "cert.pem",
            .keyFile = p_folder / "key.pem",
            .openingTime = 1s,
            .silenceTime = 1s,
            .maxSockets = 1};
}

} // namespace tg
