// The persisted tokens and flags.
#include "app/Helper/ZORVUserDefault.h"

#include "platform/json/Dict.h"
#include "platform/store/DeploymentSecrets.h"
#include "platform/store/UserDefaults.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace plenwick;

namespace {

// The functions under test are static and work on whichever store was last set. Each test gives
// them its own store in its own temporary folder, so no value carries over to the next one.
class ZORVUserDefaultTest : public ::testing::Test {
protected:
    ZORVUserDefaultTest() { ZORVUserDefault::setUserDefault(&defaults); }
    // Runs before the members are destroyed, so the static functions never hold a pointer to a
    // store that is gone.
    ~ZORVUserDefaultTest() override { ZORVUserDefault::setUserDefault(nullptr); }

    // Declared before the store, which needs its path, and therefore removed only after the store
    // has been destroyed.
    test::TemporaryFolder folder;
    store::UserDefaults defaults { folder.path().string() };
};

TEST_F(ZORVUserDefaultTest, aFreshInstallReadsEmpty)
{
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), "");
    EXPECT_EQ(ZORVUserDefault::refreshToken(), "");
    EXPECT_EQ(ZORVUserDefault::getTokenType(), "");
    EXPECT_EQ(ZORVUserDefault::getAppState(), "");
    EXPECT_EQ(ZORVUserDefault::getOnBoardingState(), "");
    EXPECT_EQ(ZORVUserDefault::gateInvestorName(), "");
    EXPECT_FALSE(ZORVUserDefault::getPinState());
}

TEST_F(ZORVUserDefaultTest, valuesOfAnotherTypeReadEmpty)
{
    // Written straight into the store under the raw keys, because the normal setters could not
    // produce these types. The text "true" does not count as a set PIN flag either.
    defaults.set(5, "AppState");
    defaults.set(true, "access_token");
    defaults.set(std::string("true"), "PinState");
    defaults.set(1, "OnBoarding");
    EXPECT_EQ(ZORVUserDefault::getAppState(), "");
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), "");
    EXPECT_FALSE(ZORVUserDefault::getPinState());
    EXPECT_EQ(ZORVUserDefault::getOnBoardingState(), "");
}

TEST_F(ZORVUserDefaultTest, aTokenReplyReplacesAllThreeTogether)
{
    Dict signIn = { { "access_token", "A1" }, { "refresh_token", "R1" }, { "token_type", "bearer" }, { "expires_in", 300 } };
    ZORVUserDefault::authenticatedTokens(&signIn);
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), "A1");
    EXPECT_EQ(ZORVUserDefault::refreshToken(), "R1");
    EXPECT_EQ(ZORVUserDefault::getTokenType(), "bearer");

    // A null reply and an empty one differ: null leaves the stored tokens as they are, while the
    // empty object further down clears them.
    ZORVUserDefault::authenticatedTokens(nullptr);
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), "A1") << "no reply, no change";

    // The missing refresh token empties the stored "R1" instead of leaving it, so tokens from two
    // different replies are never mixed.
    Dict withoutRefresh = { { "access_token", "A2" }, { "token_type", 7 } };
    ZORVUserDefault::authenticatedTokens(&withoutRefresh);
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), "A2");
    EXPECT_EQ(ZORVUserDefault::refreshToken(), "");
    EXPECT_EQ(ZORVUserDefault::getTokenType(), "") << "not text";

    Dict empty = Dict::object();
    ZORVUserDefault::authenticatedTokens(&empty);
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), "");
}

TEST_F(ZORVUserDefaultTest, resetsPutTheClientCredentialBackAndOnlyOneKeepsTheRefreshToken)
{
    auto credential = store::deploymentSecret(store::DeploymentSecret::ClientCredential);
    // An empty credential could not be told from a cleared token in the comparisons below, so the
    // test stops here without one.
    ASSERT_FALSE(credential.empty()) << "the deployment supplies it";
    Dict signIn = { { "access_token", "A1" }, { "refresh_token", "R1" }, { "token_type", "bearer" } };

    ZORVUserDefault::authenticatedTokens(&signIn);
    ZORVUserDefault::resetAuthTokens();
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), credential);
    EXPECT_EQ(ZORVUserDefault::getTokenType(), "Basic");
    EXPECT_EQ(ZORVUserDefault::refreshToken(), "R1") << "the refresh sends it";

    // Signs in again so that the second reset also starts from a full set, with a refresh token to
    // lose.
    ZORVUserDefault::authenticatedTokens(&signIn);
    ZORVUserDefault::resetTokens();
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), credential);
    EXPECT_EQ(ZORVUserDefault::getTokenType(), "Basic");
    EXPECT_EQ(ZORVUserDefault::refreshToken(), "");
}

TEST_F(ZORVUserDefaultTest, everyWriteReachesTheOwnerOnlyFile)
{
    ZORVUserDefault::saveAppState("sessionActive");
    ZORVUserDefault::saveOnBoardingState();
    ZORVUserDefault::savePinState();
    ZORVUserDefault::saveInvestorName("Asha Rao");
    Dict signIn = { { "access_token", "A1" }, { "refresh_token", "R1" }, { "token_type", "bearer" } };
    ZORVUserDefault::authenticatedTokens(&signIn);

    ASSERT_TRUE(defaults.flush()); // written in the background, as the platform's are
    // A second store on the same folder has to read the file, so the values below cannot come from
    // the first one's memory.
    store::UserDefaults reread(folder.path().string()); // what the next launch reads
    // Read by raw key and not through the getters, which pins the stored names: under a changed
    // key, values saved earlier would no longer be found.
    EXPECT_EQ(reread.string("AppState"), "sessionActive");
    EXPECT_EQ(reread.string("OnBoarding"), "OnBoardingCompleted");
    EXPECT_TRUE(reread.boolean("PinState"));
    EXPECT_EQ(reread.string("InvestorName"), "Asha Rao");
    EXPECT_EQ(reread.string("refresh_token"), "R1");
    auto permissions = std::filesystem::status(defaults.filePath()).permissions();
    // Keeps only the bits for group and others, so the owner's own rights do not matter. Mode 0600
    // gives 0 and passes; 0644 leaves 0044 and fails.
    EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
        std::filesystem::perms::none);

    ZORVUserDefault::deletePinState();
    EXPECT_FALSE(ZORVUserDefault::getPinState());
    ZORVUserDefault::deleteAppState();
    EXPECT_EQ(ZORVUserDefault::getAppState(), "");
    // One call removes both the access token and the refresh token.
    ZORVUserDefault::deleteToken();
    EXPECT_EQ(ZORVUserDefault::getAccessToken(), "");
    EXPECT_EQ(ZORVUserDefault::refreshToken(), "");
}

}
