// Profile servicing over pinned HTTPS against the stand-in server: the password change, a
// contact change confirmed by OTP, the picture, and a mapped folio's details.
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/Profile/DataController/ProfileDataController.h"
#include "platform/json/Dict.h"
#include "platform/ui/Image.h"
#include "server/Control.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"
#include "server/UserStore.h"
#include "tests/support/StandInAppTest.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

class ProfileIntegrationTest : public test::StandInAppTest {
protected:
    ProfileIntegrationTest()
        : StandInAppTest({ .certificateName = "profile-pinned" })
    {
        auto tokens = stand->tokens().issue("demo.investor").toDict();
        ZORVUserDefault::authenticatedTokens(&tokens);
    }

    ProfileDataController profile;
};

TEST_F(ProfileIntegrationTest, thePasswordChangeChecksTheOldOneAndChangesTheOneSignInChecks)
{
    auto wrong = await(profile.changePassword("Not@1234", "New@5678"));
    EXPECT_FALSE(wrong.success);
    EXPECT_EQ(stand->users().find("demo.investor")->password, "Demo@1234");

    auto changed = await(profile.changePassword("Demo@1234", "New@5678"));
    EXPECT_TRUE(changed.success) << changed.message;
    EXPECT_EQ(stand->users().find("demo.investor")->password, "New@5678");
}

TEST_F(ProfileIntegrationTest, aMobileChangeShowsInTheProfileOnceItsOtpIsConfirmed)
{
    auto before = await(profile.basicProfile());
    ASSERT_TRUE(before.payload && before.payload->basicInfo);
    EXPECT_EQ(before.payload->basicInfo->panNumber, "ABCDE1234F");
    EXPECT_EQ(before.payload->basicInfo->mobileNo, "9876543210");
    ASSERT_TRUE(before.payload->fatca && before.payload->fatca->outSideIndiaTaxDetails);
    EXPECT_EQ(before.payload->fatca->outSideIndiaTaxDetails->size(), 2u);

    EXPECT_FALSE(await(profile.changeMobile("9123456780", "ZZZZZ9999Z")).success) << "another PAN";
    EXPECT_TRUE(await(profile.changeMobile("9123456780", "ABCDE1234F")).success);
    EXPECT_TRUE(await(profile.resetRegenerateOtp()).success);
    EXPECT_FALSE(await(profile.resetVerifyOtp("000000")).success);
    EXPECT_EQ(await(profile.basicProfile()).payload->basicInfo->mobileNo, "9876543210") << "not before the OTP";

    auto confirmed = await(profile.resetVerifyOtp(stand->control().demoOtp()));
    EXPECT_TRUE(confirmed.success) << confirmed.message;
    EXPECT_EQ(await(profile.basicProfile()).payload->basicInfo->mobileNo, "9123456780");
}

TEST_F(ProfileIntegrationTest, aFolioContactChangeShowsInItsDetails)
{
    auto details = await(profile.profileFolioDetails("1029384756"));
    ASSERT_TRUE(details.payload && details.payload->bankDetails) << details.message;
    EXPECT_EQ(details.payload->bankDetails->size(), 3u);
    EXPECT_EQ(await(profile.folioKyc("1029384756")).payload, Dict("Y"));
    EXPECT_FALSE(await(profile.profileFolioDetails("0000000000")).success) << "not mapped to this investor";

    EXPECT_TRUE(await(profile.changeFolioEmail("new@x.in", "", "5647382910")).success);
    EXPECT_TRUE(await(profile.resetFolioVerifyOtp(stand->control().demoOtp(), "5647382910")).success);
    EXPECT_EQ(await(profile.profileFolioDetails("5647382910")).payload->emailId, "new@x.in");
    EXPECT_EQ(await(profile.profileFolioDetails("1029384756")).payload->emailId, "asha.verma@example.com");
}

TEST_F(ProfileIntegrationTest, thePictureIsUploadedAndServedFromTheServersHost)
{
    auto image = ui::Image::filled({ 40, 20 }, ui::Color::white());
    std::vector<std::optional<std::string>> logos;
    profile.updateImage(*image, [&](bool success, std::optional<std::string> const& logoUrl, std::string const&) {
        EXPECT_TRUE(success);
        logos.push_back(logoUrl);
    });
    ASSERT_TRUE(runUntil([&] { return !logos.empty(); }));
    ASSERT_TRUE(logos[0]);
    EXPECT_TRUE(baseDataController().isInvestorHost(*logos[0]));
    EXPECT_EQ(await(profile.basicProfile()).payload->profileImageUrl, logos[0]);
}

}
