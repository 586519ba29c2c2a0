/*
 * Keeps a device's signing key and uses it to prove the device's identity to a host. Only the seed
 * is stored, and Derive rebuilds the key pair from it. Prove and Verify both get the signed text
 * from SignedTerms, so a proof holds only if both sides have the same terms. A proof is the public
 * key, the device's nonce and the signature, in that order.
 */
#include "platform/net/transport/DeviceKey.h"

#include "platform/engine/core/Diagnostics.h"

#include <sodium.h>

#include <fstream>

namespace tg
{
namespace
{

constexpr std::string_view PROOF_CONTEXT = "Tollgard/2 proof";

void StartSodium()
{
    // sodium_init returns 1 when the library is already running, so calling this repeatedly is
    // fine; only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("There is no source of random numbers");
}

std::string IdentityOf(PacketView p_publicKey)
{
    // Two digits for each byte and a closing zero: a 32-byte key needs 65 characters.
    std::array<char, 2 * crypto_sign_PUBLICKEYBYTES + 1> hex;
    return std::string("device:") + sodium_bin2hex(hex.data(), hex.size(), p_publicKey.data(), p_publicKey.size());
}

/// What the device signs: every term, behind a context that no other signature of this key starts with.
Packet SignedTerms(const ProofTerms& p_terms, PacketView p_deviceNonce)
{
    // The order of the parts belongs to the format: a peer that joined them otherwise would reject
    // the proof.
    Packet text(PROOF_CONTEXT.begin(), PROOF_CONTEXT.end());
    for (const PacketView part : {p_terms.hostKey, p_terms.hostNonce, p_deviceNonce})
        text.insert(text.end(), part.begin(), part.end());
    text.insert(text.end(), p_terms.hostEndpoint.begin(), p_terms.hostEndpoint.end());
    return text;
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
    // libsodium gets bare pointers without lengths, so a size that did not match would read or
    // write past an array.
    static_assert(sizeof m_seed == crypto_sign_SEEDBYTES && sizeof m_publicKey == KEY_SIZE &&
                  KEY_SIZE == crypto_sign_PUBLICKEYBYTES && sizeof m_secretKey == crypto_sign_SECRETKEYBYTES);
    crypto_sign_seed_keypair(m_publicKey.data(), m_secretKey.data(), m_seed.data());
}

DeviceKey DeviceKey::LoadOrCreate(const std::filesystem::path& p_file)
{
    namespace fs = std::filesystem;
    DeviceKey key;
    char* seed = reinterpret_cast<char*>(key.m_seed.data());
    std::error_code error;
    // For a missing file file_size returns the largest value and not an exception, so the
    // comparison fails and a new seed is saved.
    if (fs::file_size(p_file, error) == sizeof m_seed &&
        std::ifstream(p_file, std::ios::binary).read(seed, sizeof m_seed))
    {
        // The constructor derived the pair of its random seed, so it is derived again from the one
        // just read.
        key.Derive();
        return key;
    }

    std::ofstream file(p_file, std::ios::binary);
    // The file must exist before its permissions can be set, and they are narrowed before the seed
    // is written. If that fails, the seed is not written, and the key still serves this run.
    fs::permissions(p_file, fs::perms::owner_read | fs::perms::owner_write, error);
    if (error || !file.write(seed, sizeof m_seed).flush())
        Diagnostics::Warning("Network", "The device key cannot be saved in " + p_file.string());
    return key;
}

std::string DeviceKey::Identity() const { return IdentityOf(m_publicKey); }

Packet DeviceKey::NewNonce()
{
    StartSodium();
    Packet nonce(NONCE_SIZE);
    randombytes_buf(nonce.data(), nonce.size());
    return nonce;
}

Packet DeviceKey::Prove(const ProofTerms& p_terms) const
{
    Packet proof(m_publicKey.begin(), m_publicKey.end());
    // The nonce goes into the proof as well as the signed text, since the verifier needs it to
    // rebuild that text.
    const Packet nonce = NewNonce();
    proof.insert(proof.end(), nonce.begin(), nonce.end());
    const Packet text = SignedTerms(p_terms, nonce);
    // crypto_sign_detached does not grow the packet, so room for the signature is made first.
    proof.resize(proof.size() + crypto_sign_BYTES);
    crypto_sign_detached(proof.data() + KEY_SIZE + NONCE_SIZE, nullptr, text.data(), text.size(), m_secretKey.data());
    return proof;
}

std::optional<std::string> DeviceKey::Verify(const ProofTerms& p_terms, PacketView p_proof)
{
    // The exact length keeps the three slices below within the proof and leaves no byte
    // unaccounted for.
    if (p_proof.size() != KEY_SIZE + NONCE_SIZE + crypto_sign_BYTES)
        return std::nullopt;
    const PacketView publicKey = p_proof.first(KEY_SIZE);
    const PacketView signature = p_proof.last(crypto_sign_BYTES);
    const Packet text = SignedTerms(p_terms, p_proof.subspan(KEY_SIZE, NONCE_SIZE));
    if (crypto_sign_verify_detached(signature.data(), text.data(), text.size(), publicKey.data()) != 0)
        return std::nullopt;
    // The identity comes from the key inside the proof, so it shows which key signed; whether that
    // device is welcome is for the caller to decide.
    return IdentityOf(publicKey);
}

} // namespace tg
