// The sign-in road over pinned HTTPS against the stand-in server, as the demo investor: the
// app's encryption against the server's key, each step bound to the link of the step before.
#include "app/AppDelegate.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/2FA/DataController/TwoFactorDataController.h"
#include "app/Modules/LoginAndRegistration/DataController/LoginDataController.h"
#include "app/Modules/UserPin/DataController/UserPinDataController.h"
#include "platform/json/Dict.h"
#include "platform/net/FakeReachability.h"
#include "platform/store/Bundle.h"
#include "platform/store/UserDefaults.h"
#include "platform/ui/Application.h"
#include "server/Control.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/Recorder.h"
#include "tests/unit/net/RunUntil.h"
#include "tests/unit/store/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace plenwick;

namespace {

constexpr char const* pinnedName = "signin-pinned";

class SignInIntegrationTest : public ::testing::Test {
protected:
    SignInIntegrationTest()
    {
        ZORVUserDefault::setUserDefault(&defaults);
        previousReachability = net::Reachability::install(std::make_shared<net::FakeReachability>(true));

        auto& bundle = store::Bundle::main();
        Dict settings = bundle.infoDictionary();
        settings["CertificateName"] = pinnedName;
        std::ofstream(folder / "bundle.json") << settings.dump();
        server::StandInServer::Options options;
        options.configPath = folder / "bundle.json";
        options.dataDir = folder / "server";
        stand = std::make_unique<server::StandInServer>(options);
        stand->start();

        previousHost = bundle.string("HostURI");
        previousCertificate = bundle.string("CertificateName");
        bundle.setValue("127.0.0.1:" + std::to_string(stand->port()), "HostURI");
        bundle.setValue(pinnedName, "CertificateName");
        bundle.addResourceDirectory(stand->dataDir());

        ui::Application::shared().reset();
        ui::Application::shared().setDelegate(delegate);
        ZORVUserDefault::resetTokens();
    }

    ~SignInIntegrationTest() override
    {
        ui::Application::shared().reset();
        delegate.reset();
        clock.runUntilIdle();
        stand->stop();
        auto& bundle = store::Bundle::main();
        bundle.setValue(previousHost ? Dict(*previousHost) : Dict(), "HostURI");
        bundle.setValue(previousCertificate ? Dict(*previousCertificate) : Dict(), "CertificateName");
        net::Reachability::install(previousReachability);
        ZORVUserDefault::setUserDefault(nullptr);
    }

    /// The one reply of a request.
    template<class Reply>
    Reply await(rx::Observable<Reply> const& request)
    {
        test::Recorder<Reply> replies(request);
        EXPECT_TRUE(test::runMainQueueUntil([&] { return replies.completed(); }, 20));
        EXPECT_EQ(replies.values().size(), 1u);
        return replies.values().empty() ? Reply() : replies.values().front();
    }

    /// The secret link of a successful first-step reply.
    static std::string linkOf(LoginReply const& reply)
    {
        EXPECT_TRUE(std::get<0>(reply)) << std::get<1>(reply);
        auto const& model = std::get<2>(reply);
        return model ? model->secretLink.value_or("") : "";
    }

    bool isSignedInAs(std::string const& userId) const
    {
        return ZORVUserDefault::getTokenType() == "bearer"
            && stand->tokens().userForAccessToken(ZORVUserDefault::getAccessToken()) == userId;
    }

    test::ManualClockScope clock;
    test::TemporaryFolder folder;
    store::UserDefaults defaults { folder / "defaults" };
    std::shared_ptr<net::Reachability> previousReachability;
    std::unique_ptr<server::StandInServer> stand;
    std::optional<std::string> previousHost;
    std::optional<std::string> previousCertificate;
    std::shared_ptr<AppDelegate> delegate = std::make_shared<AppDelegate>();
    LoginDataController login;
    TwoFactorDataController twoFactor;
    UserPinDataController userPin;
};

TEST_F(SignInIntegrationTest, passwordThenOtpThenAPinThatSignsInAgain)
{
    auto const otp = stand->control().demoOtp();
    auto refused = await(login.login("demo.investor", "Wrong@1234", ""));
    EXPECT_EQ(refused, (LoginReply { false, "Invalid user ID or password.", std::nullopt }));

    auto link = linkOf(await(login.login("demo.investor", "Demo@1234", "")));
    ASSERT_FALSE(link.empty());
    EXPECT_EQ(await(twoFactor.resendOTP(link)), (TwoFactorReply { true, "OTP has been resent successfully." }));
    EXPECT_EQ(await(twoFactor.verifyOTP("demo.investor", "000000", link)), (TwoFactorReply { false, "Invalid OTP." }));
    EXPECT_EQ(ZORVUserDefault::getTokenType(), "Basic");
    EXPECT_TRUE(std::get<0>(await(twoFactor.verifyOTP("demo.investor", otp, link))));
    EXPECT_TRUE(isSignedInAs("demo.investor"));
    EXPECT_FALSE(std::get<0>(await(twoFactor.verifyOTP("demo.investor", otp, link)))) << "a link serves once";

    auto saved = await(userPin.saveUserPin("4826"));
    EXPECT_TRUE(std::get<0>(saved)) << std::get<1>(saved);

    // A later start: signed out, the PIN instead of the password, then the OTP.
    ZORVUserDefault::resetTokens();
    EXPECT_EQ(await(userPin.validatePin("1111")), (LoginReply { false, "Invalid PIN.", std::nullopt }));
    auto pinReply = await(userPin.validatePin("4826"));
    auto pinLink = linkOf(pinReply);
    ASSERT_TRUE(std::get<2>(pinReply));
    EXPECT_EQ(std::get<2>(pinReply)->userId, "demo.investor");
    EXPECT_TRUE(std::get<0>(await(twoFactor.verifyOTP("demo.investor", otp, pinLink))));
    EXPECT_TRUE(isSignedInAs("demo.investor"));
}

TEST_F(SignInIntegrationTest, loginOtpThenPanBoundToThatSignIn)
{
    auto const otp = stand->control().demoOtp();
    EXPECT_FALSE(std::get<0>(await(login.generateOTP("someone.else"))));
    auto otpLink = linkOf(await(login.generateOTP("demo.investor")));
    ASSERT_FALSE(otpLink.empty());
    EXPECT_EQ(await(login.login("demo.investor", "000000", otpLink)), (LoginReply { false, "Invalid OTP.", std::nullopt }));

    auto signIn = await(login.login("demo.investor", otp, otpLink));
    auto panLink = linkOf(signIn);
    ASSERT_TRUE(std::get<2>(signIn));
    EXPECT_EQ(std::get<2>(signIn)->message, "Please verify your PAN to continue.");

    // A PAN is no secret: alone, or with the link of another step, it earns nothing.
    EXPECT_FALSE(std::get<0>(await(twoFactor.verifyPan("ABCDE1234F", "demo.investor", ""))));
    EXPECT_FALSE(std::get<0>(await(twoFactor.verifyPan("ABCDE1234F", "demo.investor", otpLink))));
    EXPECT_EQ(await(twoFactor.verifyPan("ABCDE1234G", "demo.investor", panLink)), (TwoFactorReply { false, "Invalid PAN." }));
    EXPECT_EQ(ZORVUserDefault::getTokenType(), "Basic");

    EXPECT_TRUE(std::get<0>(await(twoFactor.verifyPan("abcde1234f", "demo.investor", panLink))));
    EXPECT_TRUE(isSignedInAs("demo.investor"));
}

}
