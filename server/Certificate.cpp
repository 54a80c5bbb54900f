// Certificate.cpp - key and certificate generation with OpenSSL.
#include "server/Certificate.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>

namespace server {

namespace fs = std::filesystem;

namespace {

// Makes the server's RSA key and self-signed certificate on first use and reuses the files
// afterwards. ensureCertificate returns early when the three files exist; otherwise it builds the
// certificate in memory, signs it, encodes it as PEM and DER, and writes the files last, so a
// failed step before that leaves earlier files alone. OpenSSL objects are held in Owned pointers,
// whose deleter picks the matching free function, so an exception from fail releases them.
struct Free {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* certificate) const { X509_free(certificate); }
    void operator()(BIO* bio) const { BIO_free(bio); }
};
template<class T>
using Owned = std::unique_ptr<T, Free>;

void fail(std::string const& what)
{
    throw std::runtime_error("server certificate: " + what);
}

// Appends one extension given in OpenSSL's configuration syntax, where a leading "critical," marks
// it critical. The certificate is both issuer and subject in the context, as it signs itself. The
// "hash" value is computed from the public key, so the key must be set before this is called.
void addExtension(X509* certificate, int nid, char const* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        fail("bad extension");
    // Adds a copy at the end (-1), which is why the extension is still freed here.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

std::string bioText(BIO* bio)
{
    // The pointer leads into the BIO's own buffer, which has no terminating zero, so the text is
    // copied by length and outlives the BIO.
    char* data = nullptr;
    long length = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<size_t>(length));
}

void writeFile(fs::path const& path, std::string const& bytes, fs::perms permissions)
{
    // Written under a temporary name and renamed once the stream is closed, so the final path gets
    // its content and permissions in one step.
    auto temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            fail("cannot write " + temporary.string());
    }
    fs::permissions(temporary, permissions);
    fs::rename(temporary, path);
}

}

CertificateFiles ensureCertificate(std::string const& directory, std::string const& derName)
{
    fs::path folder(directory);
    CertificateFiles files {
        (folder / "server-key.pem").string(),
        (folder / "server-certificate.pem").string(),
        (folder / (derName + ".cer")).string(),
    };
    // One missing file remakes all three, since a new key would not match an old certificate. A
    // changed derName counts as a missing file too.
    if (fs::exists(files.keyPemPath) && fs::exists(files.certificatePemPath) && fs::exists(files.certificateDerPath))
        return files;

    fs::create_directories(folder);

    Owned<EVP_PKEY> key(EVP_RSA_gen(2048));
    if (!key)
        fail("no key");

    Owned<X509> certificate(X509_new());
    // Versions count from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(certificate.get(), 2);
    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1)
        fail("no serial");
    // For example 0x9C becomes 0x1C, which keeps the number below 2^127 and its encoding within 16
    // bytes.
    serial[0] &= 0x7F; // a positive number
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);
    // Starts an hour back, so that a client whose clock runs slightly behind accepts it already.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 10L * 365 * 24 * 3600);
    X509_set_pubkey(certificate.get(), key.get());

    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<unsigned char const*>("Plenwick stand-in server"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<unsigned char const*>("localhost"), -1, -1, 0);
    // Issuer equals subject, as a self-signed certificate needs; the name is complete by now
    // because it is copied.
    X509_set_issuer_name(certificate.get(), name);

    // Its own authority, so that a client can take this very file as its CA file.
    addExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(certificate.get(), NID_key_usage, "critical,digitalSignature,keyEncipherment,keyCertSign");
    addExtension(certificate.get(), NID_ext_key_usage, "serverAuth");
    addExtension(certificate.get(), NID_subject_key_identifier, "hash");
    // Clients match the host they connect to against these names, and an address needs its own IP
    // entry.
    addExtension(certificate.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");

    // The signature covers every field above, so any change to the certificate belongs before this
    // line.
    if (X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0)
        fail("cannot sign");

    Owned<BIO> keyBio(BIO_new(BIO_s_mem()));
    Owned<BIO> certificateBio(BIO_new(BIO_s_mem()));
    if (!PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr)
        || !PEM_write_bio_X509(certificateBio.get(), certificate.get()))
        fail("cannot encode");

    // The first call only measures; the second writes and moves its pointer past the end, hence
    // the separate cursor.
    int derLength = i2d_X509(certificate.get(), nullptr);
    if (derLength <= 0)
        fail("cannot encode DER");
    std::string der(static_cast<size_t>(derLength), '\0');
    auto* cursor = reinterpret_cast<unsigned char*>(der.data());
    i2d_X509(certificate.get(), &cursor);

    auto const readable = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    writeFile(files.keyPemPath, bioText(keyBio.get()), fs::perms::owner_read | fs::perms::owner_write);
    writeFile(files.certificatePemPath, bioText(certificateBio.get()), readable);
    writeFile(files.certificateDerPath, der, readable);
    return files;
}

}
