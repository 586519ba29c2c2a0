/*
 * Wraps OpenSSL's one-shot Base64 and digest calls for byte vectors; both digests share one helper
 * and differ in the algorithm passed.
 */
#include "framework/io/Bytes.h"

#include <openssl/evp.h>

namespace tg
{
namespace
{

Bytes Digest(ByteView p_bytes, const EVP_MD* p_kind)
{
    Bytes digest(EVP_MD_get_size(p_kind));
    if (!EVP_Digest(p_bytes.data(), p_bytes.size(), digest.data(), nullptr, p_kind, nullptr))
        throw std::runtime_error("The digest could not be computed");
    return digest;
}

} // namespace

std::string ToBase64(ByteView p_bytes)
{
    // Four characters for every three bytes begun, and one for the terminating zero that OpenSSL
    // writes: 4 bytes need 9.
    Bytes text((p_bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), p_bytes.data(), static_cast<int>(p_bytes.size())));
    return ToText(text);
}

std::optional<Bytes> FromBase64(std::string_view p_text)
{
    if (p_text.empty())
        return Bytes();
    Bytes bytes(p_text.size());
    const int size = EVP_DecodeBlock(bytes.data(), ToBytes(p_text).data(), static_cast<int>(p_text.size()));
    const int padding = p_text.ends_with("==") ? 2 : p_text.ends_with('=') ? 1 : 0;
    // OpenSSL counts padding as zero bytes, so "QQ==" decodes to 3 and is cut to 1. A failure is
    // -1, which is below any padding.
    if (size < padding)
        return std::nullopt;
    bytes.resize(size - padding);
    return bytes;
}

Bytes Sha256(ByteView p_bytes) { return Digest(p_bytes, EVP_sha256()); }

Bytes Md5(ByteView p_bytes) { return Digest(p_bytes, EVP_md5()); }

} // namespace tg
