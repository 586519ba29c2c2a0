/*
 * Builds a key pair and an X.509 certificate in memory with OpenSSL, then stores both as PEM text.
 * OpenSSL reports failure by a null or zero result, which `Require` turns into an exception, so
 * neither file is touched unless the signing has succeeded.
 */
#include "server/transport/Certificate.h"

#include "server/support/Files.h"
#include "server/support/Secrets.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace tg::server
{
namespace
{

constexpr long DAY = 24L * 3600;

// Each owner is given the OpenSSL function that frees its type; a null result is never passed to
// it.
template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool p_done)
{
    if (!p_done)
        throw std::runtime_error("Cannot make a certificate");
}

void Extend(X509* p_certificate, int p_extension, const std::string& p_value)
{
    // `X509_add_ext` adds a copy, so the extension made here is still freed here.
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, p_extension, p_value.c_str()),
                                          X509_EXTENSION_free);
    Require(extension && X509_add_ext(p_certificate, extension.get(), -1));
}

std::string Pem(const std::function<int(BIO*)>& p_write)
{
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    Require(memory && p_write(memory.get()));
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    // `text` points into the BIO's own memory and has no terminator, so it is copied by length
    // before the BIO is freed.
    return {text, static_cast<std::size_t>(length)};
}

} // namespace

void MakeCertificate(const std::filesystem::path& p_certificateFile, const std::filesystem::path& p_keyFile,
                     const std::string& p_host)
{
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    Require(key && certificate);

    // A name of its own, so that several servers' certificates can share one file of trusted ones.
    const std::string title = "Tollgard server " + RandomHex(4);
    X509_NAME* name = X509_get_subject_name(certificate);
    // Issuer and subject are the same name, as self-signing needs. Validity starts a day back, so
    // a client whose clock is somewhat behind still accepts it.
    Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(title.c_str()),
                                       -1, -1, 0) &&
            X509_set_issuer_name(certificate, name) && X509_set_version(certificate, X509_VERSION_3) &&
            ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) && X509_set_pubkey(certificate, key.get()) &&
            X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY) &&
            X509_gmtime_adj(X509_getm_notAfter(certificate), 3650 * DAY));

    const Owned<ASN1_OCTET_STRING> address(a2i_IPADDRESS(p_host.c_str()), ASN1_OCTET_STRING_free);
    Extend(certificate, NID_subject_alt_name,
           std::string("DNS:localhost,IP:127.0.0.1,IP:::1,") + (address ? "IP:" : "DNS:") + p_host);
    Extend(certificate, NID_basic_constraints, "critical,CA:FALSE");
    // The signature covers every field and extension, so it must come after them all.
    Require(X509_sign(certificate, key.get(), EVP_sha256()));

    // Without a cipher the key can be loaded with no passphrase.
    ReplaceFile(p_keyFile, Pem([&](BIO* p_out) {
                    return PEM_write_bio_PrivateKey(p_out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                }));
    ReplaceFile(p_certificateFile, Pem([&](BIO* p_out) { return PEM_write_bio_X509(p_out, certificate); }));
}

} // namespace tg::server
