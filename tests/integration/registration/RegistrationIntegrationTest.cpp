// Self-registration over real HTTPS against the stand-in server, its certificate pinned: the
// carousel's picture list, the pictures themselves loaded into image views with the client
// credential, the PAN check, and the registration of new and existing investors, who can then
// sign in and find their first-time profile.
#include "app/AppDelegate.h"
#include "app/Helper/Extension/ImageViewImageFrom.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/2FA/DataController/TwoFactorDataController.h"
#include "app/Modules/LoginAndRegistration/DataController/LoginDataController.h"
#include "app/Modules/LoginAndRegistration/DataController/RegistrationDataController.h"
#include "platform/json/Dict.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "server/ApiPaths.h"
#include "server/Control.h"
#include "server/StandInServer.h"
#include "server/UserStore.h"
#include "tests/support/StandInAppTest.h"
#include "tests/support/RunUntil.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

constexpr char const* registrationPinned = "registration-pinned";

class RegistrationIntegrationTest : public test::StandInAppTest {
protected:
    RegistrationIntegrationTest()
        : StandInAppTest({ .certificateName = registrationPinned, .fakeRealtimeDatabase = true })
    {
        // Each test starts signed out, so its requests carry the client credential, which the
        // carousel test looks for in the log, and not an investor's token.
        ZORVUserDefault::resetTokens();
    }

    /// Signs in with password and the demo OTP, then fetches the profile.
    UserProfileReply signInAndFetchProfile(std::string const& userId, std::string const& password)
    {
        LoginDataController login;
        TwoFactorDataController twoFactor;
        // The empty third argument makes this a password sign-in; with the link of an earlier OTP
        // request the second argument would be taken as the code instead.
        auto first = await(login.login(userId, password, ""));
        EXPECT_TRUE(first.success) << first.message;
        // A refused first step gives an empty link instead of reading a missing payload, so the
        // helper runs on and the failed expectations show the server's messages.
        auto link = first.payload ? first.payload->secretLink.value_or("") : "";
        auto second = await(twoFactor.verifyOTP(userId, stand->control().demoOtp(), link));
        EXPECT_TRUE(second.success) << second.message;
        // The request body is empty: the investor is known only from the sign-in just completed,
        // so this call has to come last.
        return await(login.userProfile(Dict::object()));
    }

    RegistrationDataController controller;
};

TEST_F(RegistrationIntegrationTest, carouselListsPicturesOnTheInvestorHostThatLoadWithTheClientCredential)
{
    auto [success, message, images] = await(controller.getCarouselImages());
    ASSERT_TRUE(success) << message;
    ASSERT_TRUE(images.has_value());
    ASSERT_EQ(images->size(), 3u);
    auto slides = "https://127.0.0.1:" + std::to_string(stand->port()) + stand->paths().data("/carousel/slides/");
    EXPECT_EQ(images->front().image, slides + "slide-1.png");
    EXPECT_TRUE(delegate->sessionManager && delegate->sessionManager->isPinned());

    std::vector<std::shared_ptr<ui::ImageView>> views;
    int completions = 0;
    for (auto const& image : *images) {
        views.push_back(std::make_shared<ui::ImageView>());
        // The completion also runs when a load fails, as the next test shows, so the count only
        // tells that the loads are over; the images themselves are checked afterwards. The views
        // are kept in the vector so that they can be inspected then.
        imageFrom(*views.back(), image.image.value_or(""), nullptr, [&] { ++completions; });
    }
    ASSERT_TRUE(test::runMainQueueUntil([&] { return completions == 3; }, 20));
    for (auto const& view : views) {
        ASSERT_NE(view->image(), nullptr);
        EXPECT_EQ(view->image()->format(), "png");
        EXPECT_GT(view->image()->size().width, 0);
    }

    auto log = stand->control().requests();
    // A lower bound, because the landing screen may add requests of its own: one list and three
    // pictures make 4.
    ASSERT_GE(log.size(), 4u) << "the list and three pictures, besides the landing screen's own";
    for (auto const& entry : log) {
        SCOPED_TRACE(entry.path);
        EXPECT_EQ(entry.header("Authorization"), "Basic ***") << "the client credential, over the pinned session";
    }
}

TEST_F(RegistrationIntegrationTest, aSlideThatIsNotListedIsNotServed)
{
    auto view = std::make_shared<ui::ImageView>();
    // The view begins with a picture, so the null image at the end proves that the failed load
    // cleared it, not merely that nothing was ever set.
    view->setImage(ui::Image::filled({ 1, 1 }, ui::Color::black()));
    bool done = false;
    // The encoded slash keeps the name within one path segment; decoded, it would point to
    // carousel.json one folder above the slides.
    imageFrom(*view, "https://127.0.0.1:" + std::to_string(stand->port()) + stand->paths().data("/carousel/slides/..%2Fcarousel.json"),
        nullptr, [&] { done = true; });
    ASSERT_TRUE(test::runMainQueueUntil([&] { return done; }, 20));
    EXPECT_EQ(view->image(), nullptr);
}

TEST_F(RegistrationIntegrationTest, aNewInvestorRegistersAndSignsInForTheFirstTime)
{
    auto kyc = await(controller.verifyKYC("bnzpm2501f", "01-Jan-1990"));
    ASSERT_TRUE(kyc.success) << kyc.message;
    ASSERT_TRUE(kyc.payload.has_value());
    EXPECT_EQ(kyc.payload->registrationType, "NEW");
    EXPECT_EQ(kyc.payload->kycVerifiedFlag, true);
    EXPECT_EQ(kyc.payload->panHolderName, "Priya Nair");
    // The id links the later calls: generateOTP and verifyOTP must both carry it, so an empty one
    // ends the test here.
    auto registrationId = kyc.payload->registrationId.value_or("");
    ASSERT_FALSE(registrationId.empty());

    auto suggestion = await(controller.generateUserId(
        Dict { { "dob", "01-Jan-1990" }, { "emailId", "priya.nair@example.com" }, { "pan", "bnzpm2501f" }, { "userName", "Priya Nair" } }));
    ASSERT_TRUE(suggestion.payload.has_value());
    auto userId = dict::string(*suggestion.payload, "userId").value_or("");
    EXPECT_EQ(userId, "priya.nair");
    EXPECT_EQ(await(controller.checkUseridAvailibilty("demo.investor")).payload, (Dict { { "userIdAvailableFlag", false },
        { "message", "This user ID is already taken. Please choose another." } }));
    auto available = await(controller.checkUseridAvailibilty(userId));
    // A missing payload becomes an empty object, whose flag is absent and so differs from true;
    // the expectation fails without reading an empty optional.
    EXPECT_EQ(dict::boolean(available.payload.value_or(Dict::object()), "userIdAvailableFlag"), true);

    EXPECT_FALSE(await(controller.generateOTP("REG-999", "bnzpm2501f", userId, "Abcd@123")).success) << "an unknown registration";
    // The user ID and password are handed over here only. verifyOTP sends just the id, the PAN and
    // the code, yet the sign-in below works with both.
    EXPECT_TRUE(await(controller.generateOTP(registrationId, "bnzpm2501f", userId, "Abcd@123")).success);
    // The upper-case PAN finds the registration begun with the lower-case one.
    EXPECT_EQ(await(controller.resendOTP("BNZPM2501F")), (StatusReply { true, "OTP has been resent successfully.", NoPayload {} }));
    // A wrong code leaves the registration open: the right code is accepted on the next call with
    // the same id.
    EXPECT_EQ(await(controller.verifyOTP(registrationId, "bnzpm2501f", "000000")), (StatusReply { false, "Invalid OTP.", std::nullopt }));
    auto verified = await(controller.verifyOTP(registrationId, "bnzpm2501f", stand->control().demoOtp()));
    ASSERT_TRUE(verified.success) << verified.message;

    // The same question was answered true before verifyOTP, so completing the registration is what
    // takes the user ID.
    EXPECT_EQ(dict::boolean(await(controller.checkUseridAvailibilty(userId)).payload.value_or(Dict::object()), "userIdAvailableFlag"),
        false);
    // The PAN that gave NEW at the start now gives NEW_REGISTERED, whichever letter case it is
    // typed in.
    EXPECT_EQ(await(controller.verifyKYC("BNZPM2501F", "01-Jan-1990")).payload->registrationType, "NEW_REGISTERED");

    auto profile = signInAndFetchProfile(userId, "Abcd@123");
    ASSERT_TRUE(profile.payload.has_value()) << profile.message;
    EXPECT_EQ(profile.payload->firstTimeLogin, true);
    EXPECT_EQ(profile.payload->investorType, "NEW");
    EXPECT_EQ(profile.payload->panNumber, "BNZPM2501F");
    auto registered = stand->users().find(userId);
    ASSERT_TRUE(registered);
    EXPECT_EQ(dict::string(registered->basicInfo, "dob"), "01-Jan-1990") << "the Basic Info has the date of birth given";
    EXPECT_EQ(dict::string(registered->basicInfo, "permanentAddress"), "3, Palm Grove, Indiranagar, Bengaluru 560038")
        << "and the KYC registry's address";

    // The password was passed to generateOTP and again to the sign-in, so the log is read after
    // both and every entry's body is searched.
    auto log = stand->control().requests();
    for (auto const& entry : log) {
        SCOPED_TRACE(entry.path);
        EXPECT_EQ(entry.body.find("Abcd@123"), std::string::npos) << "the log keeps no password";
    }
}

TEST_F(RegistrationIntegrationTest, theKycCheckKnowsWhoCannotRegister)
{
    struct Case {
        char const* why;
        std::string pan;
        std::string type;
        bool kycVerified;
    };
    Case const cases[] = {
        { "a PAN without KYC", "AAAPZ1234C", "NEW", false },
        { "the demo investor, registered", "abcde1234f", "EXISTING_REGISTERED", false },
        { "a folio holder without a user ID", "CQRPS7788K", "EXISTING", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto reply = await(controller.verifyKYC(c.pan, "01-Jan-1990"));
        ASSERT_TRUE(reply.payload.has_value()) << reply.message;
        EXPECT_EQ(reply.payload->registrationType, c.type);
        // An absent flag counts as false, so a reply may leave it out or send false.
        EXPECT_EQ(reply.payload->kycVerifiedFlag.value_or(false), c.kycVerified);
        EXPECT_FALSE(reply.payload->registrationId.has_value()) << "no registration opens";
    }
}

TEST_F(RegistrationIntegrationTest, aFolioHolderCreatesAUserIdAndFindsTheFolioMapped)
{
    // Only the first argument differs from the accepted call below, 000124 for 000123, and that
    // alone refuses the whole match.
    EXPECT_EQ(await(controller.verifyFolio("000124", "1234", "cqrps7788k")),
        (VerifyFolioReply { false, "The folio number, bank account number and PAN do not match our records.", std::nullopt }));
    auto folio = await(controller.verifyFolio("000123", "1234", "cqrps7788k"));
    ASSERT_TRUE(folio.payload.has_value()) << folio.message;
    EXPECT_EQ(folio.payload->panNumber, "CQRPS7788K");
    EXPECT_EQ(folio.payload->verifiedFlag, true);
    auto registrationId = folio.payload->registrationId.value_or("");

    // The slash is chosen on purpose: unencoded in the availability request's path, it would split
    // the user ID into two segments.
    auto userId = std::string("vikram/s");
    auto available = await(controller.checkUseridAvailibilty(userId));
    EXPECT_EQ(dict::boolean(available.payload.value_or(Dict::object()), "userIdAvailableFlag"), true) << "an encoded slash is one segment";
    ASSERT_TRUE(await(controller.generateOTP(registrationId, "cqrps7788k", userId, "Abcd@123")).success);
    ASSERT_TRUE(await(controller.verifyOTP(registrationId, "cqrps7788k", stand->control().demoOtp())).success);

    auto profile = signInAndFetchProfile(userId, "Abcd@123");
    ASSERT_TRUE(profile.payload.has_value()) << profile.message;
    EXPECT_EQ(profile.payload->investorType, "EXISTING");
    EXPECT_EQ(profile.payload->firstTimeLogin, true);
    // The map holds the second argument given to verifyFolio, 1234, under the key folio1.
    EXPECT_EQ(stand->users().find(userId)->folioMap, (Dict { { "folio1", "1234" } }));
    ZORVUserDefault::resetTokens(); // registration is a signed-out service
    // The same folio details were accepted at the start; the user ID created since then is what
    // refuses them now.
    EXPECT_EQ(await(controller.verifyFolio("000123", "1234", "CQRPS7788K")).message, "A user ID already exists for this folio. Please login.");
}

TEST_F(RegistrationIntegrationTest, thePanCheckKnowsTheRegistrysPansInAnyLetterCase)
{
    struct Case {
        char const* why;
        std::string pan;
        VerifyPanReply expected;
    };
    // Success says only that the check was made. ZZZZZ9999Z succeeds with panVerifiedFlag false,
    // while ABCDE12345, which ends in a digit where a PAN has a letter, fails and has no payload.
    Case const cases[] = {
        { "a known PAN", "ABCDE1234F", { true, "PAN verified successfully.", Dict { { "panVerifiedFlag", true } } } },
        { "typed in lower case", "abcde1234f", { true, "PAN verified successfully.", Dict { { "panVerifiedFlag", true } } } },
        { "well formed but unknown", "ZZZZZ9999Z", { true, "PAN could not be verified.", Dict { { "panVerifiedFlag", false } } } },
        { "not a PAN", "ABCDE12345", { false, "Invalid PAN", std::nullopt } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(await(controller.verifyPan(c.pan)), c.expected);
    }
}

}
