// RSA.h - RSA public-key encryption with PKCS #1 v1.5 padding, in Base64 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crypto {

/// Encrypts the bytes of `plainText` with the public key given as Base64 DER (a
/// SubjectPublicKeyInfo, or a bare PKCS #1 RSAPublicKey) and returns the Base64 text of the
/// block. The padding is random, so each call gives another text. Nothing when the key cannot
/// be read or the text is longer than the key allows (key bytes - 11); never throws.
std::optional<std::string> encryptPKCS1(std::string_view plainText, std::string_view publicKeyBase64);

/// The server's side: decrypts Base64 text with a PEM private key. Nothing on any failure.
std::optional<std::string> decryptPKCS1(std::string_view cipherTextBase64, std::string_view privateKeyPem);

struct RSAKeyPair {
    /// Base64 of the DER SubjectPublicKeyInfo, the form the app carries.
    std::string publicKeyBase64;
    std::string privateKeyPem;
};

/// A fresh key pair (tests and tools); nothing when the library fails.
std::optional<RSAKeyPair> generateRSAKeyPair(int bits);

}
