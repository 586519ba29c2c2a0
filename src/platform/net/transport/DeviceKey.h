#pragma once

#include "platform/net/wire/WireFormat.h"

#include <array>
#include <filesystem>

namespace tg
{

/// What a device's proof answers: one host, known by its key, and one link, known by the fresh values of both ends and
/// by the address and port that the device reached. A proof made for another host or another link proves nothing.
struct ProofTerms
{
    PacketView hostKey;
    PacketView hostNonce;
    std::string hostEndpoint;
};

/// A signing key that never leaves its device, by which a host knows the device again.
class DeviceKey
{
public:
    static constexpr std::size_t KEY_SIZE = 32;
    static constexpr std::size_t NONCE_SIZE = 32;

    /// A fresh key.
    DeviceKey();
    /// The key kept in the file, which is made, for its owner's eyes only, when it is missing or damaged.
    static DeviceKey LoadOrCreate(const std::filesystem::path& p_file);

    std::string Identity() const;
    PacketView PublicKey() const { return m_publicKey; }

    /// Random bytes, never used twice.
    static Packet NewNonce();
    /// This device's public key, a nonce of its own and its signature of both with the terms.
    Packet Prove(const ProofTerms& p_terms) const;
    /// The identity of the device that made the proof on these very terms.
    static std::optional<std::string> Verify(const ProofTerms& p_terms, PacketView p_proof);

private:
    void Derive();

    std::array<std::uint8_t, 32> m_seed;
    std::array<std::uint8_t, 32> m_publicKey;
    std::array<std::uint8_t, 64> m_secretKey;
};

} // namespace tg
