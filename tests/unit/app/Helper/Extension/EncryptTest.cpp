#include "app/Helper/Extension/Encrypt.h"

#include "platform/crypto/RSA.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Encrypt, givesAFreshBlockEachTimeThatDecryptsToTheText)
{
    auto keys = crypto::generateRSAKeyPair(1024);
    ASSERT_TRUE(keys);
    auto first = plenwick::encrypt("1234", keys->publicKeyBase64);
    auto second = plenwick::encrypt("1234", keys->publicKeyBase64);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), 172u);
    EXPECT_EQ(second->size(), 172u);
    EXPECT_NE(*first, *second) << "random padding";
    EXPECT_EQ(crypto::decryptPKCS1(*first, keys->privateKeyPem), "1234");
    EXPECT_EQ(crypto::decryptPKCS1(*second, keys->privateKeyPem), "1234");

    std::string const longest(117, 'x');
    auto fits = plenwick::encrypt(longest, keys->publicKeyBase64);
    ASSERT_TRUE(fits);
    EXPECT_EQ(crypto::decryptPKCS1(*fits, keys->privateKeyPem), longest);
    EXPECT_EQ(plenwick::encrypt(longest + "x", keys->publicKeyBase64), std::nullopt) << "too long for the key";
    EXPECT_EQ(plenwick::encrypt("1234", "not a key"), std::nullopt);
}

TEST(Encrypt, usesTheDeploymentsServerKey)
{
    auto encrypted = plenwick::encrypt("Secret1!");
    ASSERT_TRUE(encrypted) << "the bundle carries a 1024-bit key";
    EXPECT_EQ(encrypted->size(), 172u);
}

}
