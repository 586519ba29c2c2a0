#pragma once

#include "platform/net/wire/WireFormat.h"

#include <array>
#include <filesystem>

namespace tg
{

/// A signing key that never leaves its device, by which a host knows the device again.
class DeviceKey
{
public:
    /// A fresh key.
    DeviceKey();
    /// The key kept in the file, which is made, for its owner's eyes only, when it is missing or damaged.
    static DeviceKey LoadOrCreate(const std::filesystem::path& p_file);

    std::string Identity() const;

    /// Random bytes that a host asks a device to sign.
    static Packet NewChallenge();
    Packet Prove(PacketView p_challenge) const;
    /// The identity of the device that made the proof for this very challenge.
    static std::optional<std::string> Verify(PacketView p_challenge, PacketView p_proof);

private:
    void Derive();

    std::array<std::uint8_t, 32> m_seed;
    std::array<std::uint8_t, 32> m_publicKey;
    std::array<std::uint8_t, 64> m_secretKey;
};

} // namespace tg
