/*
 * Enciphers bytes, texts and whole files through one OpenSSL routine, Transform, that serves both
 * directions. Byte encryption draws a random vector and decryption splits it off again; the text
 * versions wrap these in UTF-16 and Base64, and the file versions in a full read and a full write.
 */
#include "framework/io/AES.h"

#include "framework/Configuration.h"
#include "framework/io/IO.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace tg::Brightfall::Crypto
{
namespace
{

constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t BLOCK_SIZE = 16;
constexpr std::size_t SHORTEST_SECRET = 8;

Bytes ToUtf16(std::string_view p_text)
{
    Bytes bytes;
    const auto append = [&](char32_t p_unit) {
        bytes.push_back(p_unit & 0xFF);
        bytes.push_back(p_unit >> 8 & 0xFF);
    };
    for (const char32_t code : Strings::DecodeUtf8(p_text))
    {
        // Code points from U+10000 up become a surrogate pair: U+1F600 gives D83D, then DE00. The
        // low half can use the code point itself, since subtracting 0x10000 leaves the low ten
        // bits unchanged.
        if (code >= 0x10000)
            append(0xD800 + ((code - 0x10000) >> 10));
        append(code >= 0x10000 ? 0xDC00 + (code & 0x3FF) : code);
    }
    return bytes;
}

std::string FromUtf16(ByteView p_bytes)
{
    std::u32string text;
    for (std::size_t i = 0; i + 1 < p_bytes.size(); i += 2)
    {
        const char32_t unit = p_bytes[i] | p_bytes[i + 1] << 8;
        // Joins a low surrogate to the high one before it, so D83D and DE00 become U+1F600 again.
        // A unit without its partner is kept as it is.
        if ((unit & 0xFC00) == 0xDC00 && !text.empty() && text.back() >> 10 == 0xD800 >> 10)
            text.back() = 0x10000 + ((text.back() & 0x3FF) << 10 | (unit & 0x3FF));
        else
            text += unit;
    }
    return Strings::EncodeUtf8(text);
}

Bytes DeriveKey(std::string_view p_passPhrase, const std::string& p_salt)
{
    if (ToUtf16(p_passPhrase).size() / 2 < SHORTEST_SECRET)
        throw CryptographicError("Password must be at least 8 characters long");
    if (ToUtf16(p_salt).size() / 2 < SHORTEST_SECRET)
        throw CryptographicError("Salt must be at least 8 characters long");
    return Sha256(ToUtf16(std::string(p_passPhrase) + p_salt));
}

Bytes Required(std::optional<Bytes> p_bytes, const std::string& p_complaint)
{
    if (!p_bytes)
        throw CryptographicError(p_complaint);
    return *std::move(p_bytes);
}

Bytes ReadInput(const std::filesystem::path& p_file)
{
    return Required(IO::ReadFile(p_file), "Cannot read " + p_file.string());
}

} // namespace

AES::AES(Bytes p_key) : m_key(std::move(p_key))
{
    // OpenSSL gets the key as a bare pointer and reads 32 bytes from it, so a shorter one must not
    // get through.
    if (m_key.size() != KEY_SIZE)
        throw CryptographicError("Key must be 256 bits (32 bytes)");
}

// A salt that is given but empty does not fall back to the setting; it fails the length check.
AES::AES(std::string_view p_paswword, const std::optional<std::string>& p_salt)
    : AES(DeriveKey(p_paswword, p_salt ? *p_salt : Configuration::Text("cipherSalt")))
{
}

Bytes AES::Encrypt(ByteView p_data) const
{
    Bytes result(BLOCK_SIZE);
    if (RAND_bytes(result.data(), BLOCK_SIZE) != 1)
        throw CryptographicError("No random source for the initialisation vector");
    const Bytes cipherText = Transform(result, p_data, true);
    result.insert(result.end(), cipherText.begin(), cipherText.end());
    return result;
}

Bytes AES::Decrypt(ByteView p_data) const
{
    // Padding adds at least one byte, so even empty data yields a vector and one whole block, 32
    // bytes.
    if (p_data.size() < 2 * BLOCK_SIZE)
        throw CryptographicError("The enciphered data is cut short");
    return Transform(p_data.first(BLOCK_SIZE), p_data.subspan(BLOCK_SIZE), false);
}

std::string AES::Encrypt(std::string_view p_data) const { return ToBase64(Encrypt(ToUtf16(p_data))); }

std::string AES::Decrypt(std::string_view p_data) const
{
    return FromUtf16(Decrypt(Required(FromBase64(p_data), "The enciphered text is not Base64")));
}

void AES::EncryptFile(const std::filesystem::path& p_inputFile, const std::filesystem::path& p_outputFile) const
{
    IO::WriteFile(p_outputFile, Encrypt(ReadInput(p_inputFile)));
}

void AES::DecryptFile(const std::filesystem::path& p_inputFile, const std::filesystem::path& p_outputFile) const
{
    IO::WriteFile(p_outputFile, Decrypt(ReadInput(p_inputFile)));
}

Bytes AES::Transform(ByteView p_vector, ByteView p_data, bool p_encrypt) const
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding can lengthen the data by up to a block: 16 bytes become 32.
    Bytes result(p_data.size() + BLOCK_SIZE);
    int body = 0;
    int tail = 0;
    // The steps must run in this order, and the last one writes behind the bytes already produced.
    // When deciphering it also checks the padding, which is where a wrong key usually shows.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, m_key.data(), p_vector.data(), p_encrypt) ||
        !EVP_CipherUpdate(context.get(), result.data(), &body, p_data.data(), static_cast<int>(p_data.size())) ||
        !EVP_CipherFinal_ex(context.get(), result.data() + body, &tail))
        throw CryptographicError("The data is damaged or was enciphered under another key");
    result.resize(body + tail);
    return result;
}

} // namespace tg::Brightfall::Crypto
