#include "platform/net/transport/DeviceKey.h"

#include "platform/engine/core/Diagnostics.h"

#include <sodium.h>

#include <fstream>

namespace tg
{
namespace
{

constexpr std::size_t CHALLENGE_SIZE = 32;

void StartSodium()
{
    if (sodium_init() < 0)
        throw std::runtime_error("There is no source of random numbers");
}

std::string IdentityOf(PacketView p_publicKey)
{
    std::array<char, 2 * crypto_sign_PUBLICKEYBYTES + 1> hex;
    return std::string("device:") + sodium_bin2hex(hex.data(), hex.size(), p_publicKey.data(), p_publicKey.size());
}

} // namespace

DeviceKey::DeviceKey()
{
    StartSodium();
    randombytes_buf(m_seed.data(), m_seed.size());
    Derive();
}

void DeviceKey::Derive()
{
    static_assert(sizeof m_seed == crypto_sign_SEEDBYTES && sizeof m_publicKey == crypto_sign_PUBLICKEYBYTES &&
                  sizeof m_secretKey == crypto_sign_SECRETKEYBYTES);
    crypto_sign_seed_keypair(m_publicKey.data(), m_secretKey.data(), m_seed.data());
}

DeviceKey DeviceKey::LoadOrCreate(const std::filesystem::path& p_file)
{
    namespace fs = std::filesystem;
    DeviceKey key;
    char* seed = reinterpret_cast<char*>(key.m_seed.data());
    std::error_code error;
    if (fs::file_size(p_file, error) == sizeof m_seed &&
        std::ifstream(p_file, std::ios::binary).read(seed, sizeof m_seed))
    {
        key.Derive();
        return key;
    }

    std::ofstream file(p_file, std::ios::binary);
    fs::permissions(p_file, fs::perms::owner_read | fs::perms::owner_write, error);
    if (error || !file.write(seed, sizeof m_seed).flush())
        Diagnostics::Warning("Network", "The device key cannot be saved in " + p_file.string());
    return key;
}

std::string DeviceKey::Identity() const { return IdentityOf(m_publicKey); }

Packet DeviceKey::NewChallenge()
{
    StartSodium();
    Packet challenge(CHALLENGE_SIZE);
    randombytes_buf(challenge.data(), challenge.size());
    return challenge;
}

Packet DeviceKey::Prove(PacketView p_challenge) const
{
    Packet proof(m_publicKey.size() + crypto_sign_BYTES);
    std::ranges::copy(m_publicKey, proof.begin());
    crypto_sign_detached(proof.data() + m_publicKey.size(), nullptr, p_challenge.data(), p_challenge.size(),
                         m_secretKey.data());
    return proof;
}

std::optional<std::string> DeviceKey::Verify(PacketView p_challenge, PacketView p_proof)
{
    if (p_proof.size() != crypto_sign_PUBLICKEYBYTES + crypto_sign_BYTES)
        return std::nullopt;
    const PacketView publicKey = p_proof.first(crypto_sign_PUBLICKEYBYTES);
    const PacketView signature = p_proof.last(crypto_sign_BYTES);
    if (crypto_sign_verify_detached(signature.data(), p_challenge.data(), p_challenge.size(), publicKey.data()) != 0)
        return std::nullopt;
    return IdentityOf(publicKey);
}

} // namespace tg
