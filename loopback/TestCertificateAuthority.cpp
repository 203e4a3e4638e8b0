/*
 * Builds, in memory, a self-signed P-256 authority certificate and a server certificate that it
 * signs for localhost and 127.0.0.1. The authority certificate is also kept as PEM text for
 * clients to trust. The instance owns all four OpenSSL objects and frees them in the destructor,
 * so the pointers from serverCertificate() and serverKey() live only as long as it does. Any
 * failed step throws std::runtime_error out of the constructor.
 */
#include "loopback/TestCertificateAuthority.h"

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace test_support {

namespace {

void require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(std::string("test certificate authority: ") + what);
}

EVP_PKEY* makeKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    require(key != nullptr, "key generation failed");
    return key;
}

void addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    require(extension != nullptr, "extension failed");
    // X509_add_ext stores a copy, so the original is freed right after.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

X509* makeCertificate(EVP_PKEY* key, const char* commonName, long serial) {
    X509* certificate = X509_new();
    require(certificate != nullptr, "certificate allocation failed");
    // The version field is zero-based: 2 means an X.509 v3 certificate, which is needed to carry
    // extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial);
    // The certificate is valid from one hour before creation until 24 hours after it.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    return certificate;
}

}  // namespace

TestCertificateAuthority::TestCertificateAuthority() {
    authorityKey_ = makeKey();
    authorityCertificate_ = makeCertificate(authorityKey_, "Loopback Test Authority", 1);
    // Setting the issuer equal to the subject makes the authority self-signed.
    X509_set_issuer_name(authorityCertificate_, X509_get_subject_name(authorityCertificate_));
    addExtension(authorityCertificate_, authorityCertificate_, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(authorityCertificate_, authorityCertificate_, NID_key_usage, "critical,keyCertSign,cRLSign");
    // This subject key identifier must exist before the server's authority key identifier below,
    // because "keyid:always" copies it from the issuer.
    addExtension(authorityCertificate_, authorityCertificate_, NID_subject_key_identifier, "hash");
    // Signing comes only after all extensions are added, since the signature covers them.
    require(X509_sign(authorityCertificate_, authorityKey_, EVP_sha256()) > 0, "signing failed");

    serverKey_ = makeKey();
    serverCertificate_ = makeCertificate(serverKey_, "localhost", 2);
    X509_set_issuer_name(serverCertificate_, X509_get_subject_name(authorityCertificate_));
    addExtension(serverCertificate_, authorityCertificate_, NID_basic_constraints, "CA:FALSE");
    addExtension(serverCertificate_, authorityCertificate_, NID_ext_key_usage, "serverAuth");
    addExtension(serverCertificate_, authorityCertificate_, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    addExtension(serverCertificate_, authorityCertificate_, NID_authority_key_identifier, "keyid:always");
    require(X509_sign(serverCertificate_, authorityKey_, EVP_sha256()) > 0, "signing failed");

    BIO* bio = BIO_new(BIO_s_mem());
    require(bio != nullptr && PEM_write_bio_X509(bio, authorityCertificate_) == 1, "PEM failed");
    char* data = nullptr;
    // The pointer refers into the BIO's own memory, so the text is copied before BIO_free.
    long length = BIO_get_mem_data(bio, &data);
    authorityPEM_.assign(data, static_cast<std::size_t>(length));
    BIO_free(bio);
}

TestCertificateAuthority::~TestCertificateAuthority() {
    X509_free(serverCertificate_);
    EVP_PKEY_free(serverKey_);
    X509_free(authorityCertificate_);
    EVP_PKEY_free(authorityKey_);
}

}  // namespace test_support
