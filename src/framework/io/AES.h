#pragma once

#include "framework/io/Bytes.h"

#include <filesystem>
#include <stdexcept>

namespace tg::Brightfall::Crypto
{

class CryptographicError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// AES-256-CBC with PKCS#7 padding. An enciphered block is a fresh 16-byte vector followed by the cipher text.
/// Every failure throws `CryptographicError`.
class AES
{
public:
    explicit AES(Bytes p_key);
    /// The key is the SHA-256 of both texts in UTF-16LE. Without a salt, the setting "cipherSalt" serves.
    AES(std::string_view p_paswword, const std::optional<std::string>& p_salt);

    Bytes Encrypt(ByteView p_data) const;
    Bytes Decrypt(ByteView p_data) const;

    /// The text in UTF-16LE, enciphered, in Base64; and back.
    std::string Encrypt(std::string_view p_data) const;
    std::string Decrypt(std::string_view p_data) const;

    void EncryptFile(const std::filesystem::path& p_inputFile, const std::filesystem::path& p_outputFile) const;
    void DecryptFile(const std::filesystem::path& p_inputFile, const std::filesystem::path& p_outputFile) const;

private:
    Bytes Transform(ByteView p_vector, ByteView p_data, bool p_encrypt) const;

    Bytes m_key;
};

} // namespace tg::Brightfall::Crypto
