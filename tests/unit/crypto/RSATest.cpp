/*
 * Encrypts short texts with a public key and decrypts them with the matching private key, then
 * checks the Base64 coding that carries keys and cipher texts. The RSA tests share one key pair,
 * made on first use, and none of them changes it. Bad input has to come back as an empty optional
 * rather than as an exception.
 */
#include "platform/crypto/RSA.h"

#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

namespace {

// One key pair for the whole suite: generating RSA keys is slow.
crypto::RSAKeyPair const& testKeys()
{
    // A local static, so the pair is made once, by the first test that asks; value() throws if
    // generation failed.
    static auto const keys = crypto::generateRSAKeyPair(1024).value();
    return keys;
}

}

TEST(RSA, encryptsForThePrivateKeyToDecrypt)
{
    auto cipherText = crypto::encryptPKCS1("Pin@1234 ✓", testKeys().publicKeyBase64);
    ASSERT_TRUE(cipherText);
    // 1024 bits are 128 bytes; Base64 turns each started group of 3 into 4 characters, so 43
    // groups make 172.
    EXPECT_EQ(cipherText->size(), 172u) << "one 128-byte block in Base64";
    EXPECT_EQ(crypto::decryptPKCS1(*cipherText, testKeys().privateKeyPem), "Pin@1234 ✓");
}

TEST(RSA, theSameTextEncryptsDifferentlyEachTime)
{
    auto first = crypto::encryptPKCS1("1234", testKeys().publicKeyBase64);
    auto second = crypto::encryptPKCS1("1234", testKeys().publicKeyBase64);
    ASSERT_TRUE(first && second);
    // PKCS #1 encryption padding holds random bytes, so equal texts must not give equal blocks.
    EXPECT_NE(*first, *second);
}

TEST(RSA, readsABarePKCS1PublicKeyToo)
{
    // A SubjectPublicKeyInfo of a 1024-bit key is the 22-byte algorithm header, then the
    // bit string holding the PKCS #1 RSAPublicKey.
    auto spki = crypto::base64Decode(testKeys().publicKeyBase64).value();
    auto pkcs1 = crypto::base64Encode(spki.substr(22));
    auto cipherText = crypto::encryptPKCS1("secret", pkcs1);
    ASSERT_TRUE(cipherText);
    EXPECT_EQ(crypto::decryptPKCS1(*cipherText, testKeys().privateKeyPem), "secret");
}

TEST(RSA, failsWithoutThrowing)
{
    // The padding takes at least 11 of the 128 bytes, which leaves 117 for text; the first case
    // below adds one more.
    std::string const longest(117, 'x');
    EXPECT_TRUE(crypto::encryptPKCS1(longest, testKeys().publicKeyBase64)) << "key bytes - 11 still fit";

    struct Case {
        char const* why;
        std::string text;
        std::string key;
    };
    Case const cases[] = {
        { "text longer than the key allows", longest + "x", testKeys().publicKeyBase64 },
        { "key that is no Base64", "1234", "not base64!" },
        { "Base64 that is no key", "1234", crypto::base64Encode("no DER at all") },
        { "empty key", "1234", "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(crypto::encryptPKCS1(c.text, c.key), std::nullopt);
    }
    // "AAAA" is valid Base64 but only 3 bytes, not a 128-byte block.
    EXPECT_EQ(crypto::decryptPKCS1("AAAA", testKeys().privateKeyPem), std::nullopt);
    EXPECT_EQ(crypto::decryptPKCS1(crypto::encryptPKCS1("x", testKeys().publicKeyBase64).value(), "no key"), std::nullopt);
}

TEST(Base64, roundTripsEveryFillLength)
{
    // Lengths 0 to 3 cover each padding form. The last string is given its length because it
    // starts with a zero byte, where a plain literal would end.
    for (std::string const& bytes : { std::string(), std::string("a"), std::string("ab"), std::string("abc"), std::string("\0\xff\x10", 3) }) {
        SCOPED_TRACE(bytes.size());
        EXPECT_EQ(crypto::base64Decode(crypto::base64Encode(bytes)), bytes);
    }
    EXPECT_EQ(crypto::base64Encode("ab"), "YWI=");
    EXPECT_EQ(crypto::base64Decode("YW\nI="), "ab") << "line breaks are skipped";
    // Three characters without the "=" are no full group of four.
    EXPECT_EQ(crypto::base64Decode("YWI"), std::nullopt);
    EXPECT_EQ(crypto::base64Decode("Y*I="), std::nullopt);
}
