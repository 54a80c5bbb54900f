// RSA.cpp - OpenSSL's EVP interface; every failure becomes an empty optional.
#include "platform/crypto/RSA.h"

#include "platform/crypto/Base64.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>

namespace crypto {

namespace {

// One stateless deleter for the three OpenSSL types used here; the pointer's type picks the
// overload, so Owned releases each with its matching free function on every return path.
struct Free {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
    void operator()(BIO* bio) const { BIO_free(bio); }
};
template<class T>
using Owned = std::unique_ptr<T, Free>;

// Tries the SubjectPublicKeyInfo form first, then the bare RSA key. Text that does not decode,
// decodes to nothing or holds another kind of key gives null.
Owned<EVP_PKEY> readPublicKey(std::string_view base64)
{
    auto der = base64Decode(base64);
    if (!der || der->empty())
        return nullptr;
    auto const* cursor = reinterpret_cast<unsigned char const*>(der->data());
    Owned<EVP_PKEY> key(d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der->size())));
    if (!key) {
        // The d2i functions may move the cursor they are given, so the second attempt starts again
        // from the first byte.
        cursor = reinterpret_cast<unsigned char const*>(der->data());
        key.reset(d2i_PublicKey(EVP_PKEY_RSA, nullptr, &cursor, static_cast<long>(der->size())));
    }
    // A SubjectPublicKeyInfo can also carry other algorithms, such as an elliptic-curve key, which
    // the RSA padding set later does not fit.
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA)
        return nullptr;
    return key;
}

std::string bioText(BIO* bio)
{
    char* data = nullptr;
    // Lends the BIO's own buffer, so the text is copied out before the owner frees the BIO.
    long length = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<size_t>(length));
}

}

std::optional<std::string> encryptPKCS1(std::string_view plainText, std::string_view publicKeyBase64)
{
    auto key = readPublicKey(publicKeyBase64);
    if (!key)
        return std::nullopt;
    Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key.get(), nullptr));
    if (!context || EVP_PKEY_encrypt_init(context.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0)
        return std::nullopt;
    auto const* input = reinterpret_cast<unsigned char const*>(plainText.data());
    size_t length = 0;
    // With no output buffer this call only reports the size needed, 256 bytes for a 2048-bit key;
    // the second call does the encryption.
    if (EVP_PKEY_encrypt(context.get(), nullptr, &length, input, plainText.size()) <= 0)
        return std::nullopt;
    std::string block(length, '\0');
    if (EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(block.data()), &length, input, plainText.size()) <= 0)
        return std::nullopt;
    block.resize(length);
    return base64Encode(block);
}

std::optional<std::string> decryptPKCS1(std::string_view cipherTextBase64, std::string_view privateKeyPem)
{
    auto block = base64Decode(cipherTextBase64);
    if (!block || block->empty())
        return std::nullopt;
    // The BIO reads the caller's characters in place, without a copy, so privateKeyPem must stay
    // valid until the key is parsed.
    Owned<BIO> bio(BIO_new_mem_buf(privateKeyPem.data(), static_cast<int>(privateKeyPem.size())));
    Owned<EVP_PKEY> key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key)
        return std::nullopt;
    Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key.get(), nullptr));
    if (!context || EVP_PKEY_decrypt_init(context.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0)
        return std::nullopt;
    auto const* input = reinterpret_cast<unsigned char const*>(block->data());
    size_t length = 0;
    // The size reported here is an upper bound, since the length of the text is known only once
    // the padding is removed.
    if (EVP_PKEY_decrypt(context.get(), nullptr, &length, input, block->size()) <= 0)
        return std::nullopt;
    std::string plain(length, '\0');
    if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, input, block->size()) <= 0)
        return std::nullopt;
    // The second call has set length to the real size: 5 bytes of text under a 2048-bit key shrink
    // the buffer from 256 to 5.
    plain.resize(length);
    return plain;
}

std::optional<RSAKeyPair> generateRSAKeyPair(int bits)
{
    Owned<EVP_PKEY> key(EVP_RSA_gen(static_cast<unsigned>(bits)));
    if (!key)
        return std::nullopt;
    // Called without an output, i2d only measures the encoding, so the buffer can be sized before
    // it is written.
    int derLength = i2d_PUBKEY(key.get(), nullptr);
    if (derLength <= 0)
        return std::nullopt;
    std::string der(static_cast<size_t>(derLength), '\0');
    // i2d moves this pointer past what it writes; der itself still marks the start.
    auto* cursor = reinterpret_cast<unsigned char*>(der.data());
    i2d_PUBKEY(key.get(), &cursor);
    Owned<BIO> bio(BIO_new(BIO_s_mem()));
    // Written with no cipher or passphrase, the form decryptPKCS1 can read back, as it supplies
    // none.
    if (!bio || !PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr))
        return std::nullopt;
    return RSAKeyPair { base64Encode(der), bioText(bio.get()) };
}

}
