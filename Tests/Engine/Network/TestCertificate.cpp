/*
 * Makes a P-256 key and a certificate signed with that same key through OpenSSL, then writes both
 * as PEM files and returns their paths. Failures in the checked steps go through Require, which
 * throws with the name of the step.
 */
#include "TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>

#include <cstdio>
#include <stdexcept>

namespace Engine::Testing {
namespace {

void Require(bool ok, const char* what)
{
    if (!ok) throw std::runtime_error(std::string("making the test certificate failed at ") + what);
}

void AddExtension(X509* certificate, int id, const std::string& value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as both issuer and subject, as it signs itself. The key identifier
    // is a hash of its public key, so the key must be set before extensions are added.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str());
    Require(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(extension);
}

}  // namespace

TestCertificate MakeTestCertificate(const std::string& folder, const std::string& host)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Require(key != nullptr, "key");
    X509* certificate = X509_new();
    // Versions count from zero: 2 means X.509 v3, the first to allow extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from an hour ago, so a slightly slow clock does not reject it, until a day from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24L * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    in_addr address{};
    const bool isAddress = inet_pton(AF_INET, host.c_str(), &address) == 1;
    AddExtension(certificate, NID_subject_alt_name, (isAddress ? "IP:" : "DNS:") + host);
    AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate, NID_subject_key_identifier, "hash");
    // The signature covers all the fields set above, so it has to come last.
    Require(X509_sign(certificate, key, EVP_sha256()) > 0, "signing");

    TestCertificate files{folder + "/" + host + "-certificate.pem", folder + "/" + host + "-key.pem"};
    FILE* out = std::fopen(files.certificateFile.c_str(), "w");
    Require(out && PEM_write_X509(out, certificate), "writing the certificate");
    std::fclose(out);
    out = std::fopen(files.keyFile.c_str(), "w");
    Require(out && PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr), "writing the key");
    std::fclose(out);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return files;
}

}  // namespace Engine::Testing
