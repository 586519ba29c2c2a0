/*
 * Wraps libsodium and OpenSSL calls so that callers deal in strings. Random bytes and token
 * digests come out as hex, while the MD5 digest stays raw bytes.
 */
#include "server/support/Secrets.h"

#include <openssl/evp.h>
#include <sodium.h>

namespace tg::server
{
namespace
{

constexpr int BASE64 = sodium_base64_VARIANT_ORIGINAL;

const unsigned char* Bytes(std::string_view p_text) { return reinterpret_cast<const unsigned char*>(p_text.data()); }

std::string Hex(std::span<const unsigned char> p_bytes)
{
    std::string text(2 * p_bytes.size(), '\0');
    // The function also writes a closing NUL, which lands on the string's own terminator: 3 bytes
    // give 6 digits and a NUL.
    sodium_bin2hex(text.data(), text.size() + 1, p_bytes.data(), p_bytes.size());
    return text;
}

} // namespace

std::string RandomHex(std::size_t p_bytes)
{
    std::vector<unsigned char> bytes(p_bytes);
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

std::string Fingerprint(std::string_view p_token)
{
    // No salt goes in, so the same token gives the same 64 digits each time and can be compared by
    // them.
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest;
    crypto_hash_sha256(digest.data(), Bytes(p_token), p_token.size());
    return Hex(digest);
}

std::string HashPassword(const std::string& p_password, int p_passes, std::size_t p_memoryBytes)
{
    // The text holds the salt and the settings beside the hash, so a later check needs nothing
    // else, even once the settings for new passwords have changed.
    std::array<char, crypto_pwhash_STRBYTES> hash;
    // This fails when, for one, the memory asked for cannot be had.
    if (crypto_pwhash_str_alg(hash.data(), p_password.data(), p_password.size(), p_passes, p_memoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("Cannot hash a password with these settings");
    return hash.data();
}

bool IsPasswordOf(const std::string& p_hash, const std::string& p_password)
{
    return crypto_pwhash_str_verify(p_hash.c_str(), p_password.data(), p_password.size()) == 0;
}

std::string Md5(std::string_view p_data)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
    unsigned length = 0;
    if (!EVP_Digest(p_data.data(), p_data.size(), digest.data(), &length, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return {digest.begin(), digest.begin() + length};
}

std::string ToBase64(std::string_view p_data)
{
    // The length that libsodium gives counts the NUL: 5 bytes need 9, of which 8 are text.
    std::string text(sodium_base64_encoded_len(p_data.size(), BASE64) - 1, '\0');
    sodium_bin2base64(text.data(), text.size() + 1, Bytes(p_data), p_data.size(), BASE64);
    return text;
}

std::optional<std::string> FromBase64(std::string_view p_text)
{
    // Decoded data is never longer than its text, so this is room enough until the true length is
    // known.
    std::string data(p_text.size(), '\0');
    std::size_t length = 0;
    // With no characters to ignore and no end pointer, a line break or anything left over makes
    // the whole text fail.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(data.data()), data.size(), p_text.data(), p_text.size(),
                          nullptr, &length, nullptr, BASE64) != 0)
        return std::nullopt;
    data.resize(length);
    return data;
}

} // namespace tg::server
