// The profile and folio-servicing requests on the wire, and how their replies are read.
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/Profile/DataController/ProfileDataController.h"

#include "platform/json/Dict.h"
#include "platform/rx/DisposeBag.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace plenwick;

namespace {

// Checks the profile data controller from both ends over a fake transport. One path, sentBy with
// subscribe, starts a call and gives back the request that went out, for its method, address,
// headers and body. The other, replies, runs a call to its end and gives back the values it
// delivered. A canned reply is queued before the call in either path: sentBy does that itself,
// while users of replies do it first. The functions that read payout mechanisms and upload replies
// are also fed directly, without a request.
class ProfileDataControllerTest : public ::testing::Test {
protected:
    /// Sends what `send` subscribes to and gives the one request that went out.
    net::FakeTransport::Recorded sentBy(std::function<void(rx::DisposeBag&)> const& send)
    {
        // The wait below is for the log to grow past this count. Waiting for a log that is not
        // empty would end at once from the second table row on, and give the previous row's
        // request.
        auto before = shell.requests().size();
        shell.replies.push_back(test::envelope(true, "OK"));
        // The bag has to live until the wait is over, since it holds the subscription. It ends
        // with this method, so the reply itself is of no interest here.
        rx::DisposeBag bag;
        send(bag);
        EXPECT_TRUE(shell.runUntil([&] { return shell.requests().size() > before; }));
        // EXPECT_TRUE does not stop the method, so back() must be kept off an empty log. The blank
        // record then fails the caller's comparisons.
        return shell.requests().empty() ? net::FakeTransport::Recorded() : shell.requests().back();
    }

    // Hides the reply type, so that calls with different replies fit into one table column. T has
    // to be named at the call, because it cannot be deduced from a lambda.
    template<class T>
    static std::function<void(rx::DisposeBag&)> subscribe(std::function<rx::Observable<T>(ProfileDataController&)> call)
    {
        // Captures the call by copy: the table keeps this function long after the argument is
        // gone.
        return [call](rx::DisposeBag& bag) {
            // This controller is gone once the subscription is in the bag, so whatever happens
            // later in the call has to do without it.
            ProfileDataController controller;
            call(controller).subscribe([](T const&) { }).disposed(bag);
        };
    }

    // Waits for the stream to complete, so one that delivers a value but never ends fails here.
    // Callers that take front() need at least one value.
    template<class T>
    std::vector<T> replies(rx::Observable<T> const& stream)
    {
        Recorder<T> recorder(stream);
        EXPECT_TRUE(shell.runUntil([&] { return recorder.completed(); }));
        return recorder.values();
    }

    // Members are built in this order and destroyed in reverse, so the key is in place before the
    // shell and the controller, and outlasts both.
    test::ServerKeyScope key;
    test::AppShellEnvironment shell;
    ProfileDataController controller;
};

TEST_F(ProfileDataControllerTest, eachOperationSendsItsMethodPathAndBody)
{
    using C = ProfileDataController;
    struct Case {
        char const* why;
        std::function<void(rx::DisposeBag&)> send;
        char const* method;
        EndPointUrl endPoint;
        Dict body; // null: no body at all
    };
    // Carries a key that means nothing to the operations, to show that a caller's dictionary is
    // passed on unchanged.
    Dict const given { { "folioNumber", "F1" }, { "anything", "as given" } };
    // Rows pin down spellings that are easy to mix up. The KYC and FATCA lookups say "folioNo"
    // where the folio changes say "folioNumber", and the registration flag of the folio OTP is the
    // text "false", not a boolean. The folio changes are given a PAN, but the expected body has
    // "changeFor" and no PAN.
    std::vector<Case> const cases {
        { "basic profile", subscribe<ProfileReply>([](C& c) { return c.basicProfile(); }), "GET", EndPointUrl::basicProfile, nullptr },
        { "e-mail change", subscribe<ProfileDataReply>([](C& c) { return c.changeEmail("new@x.in", "ABCDE1234F"); }), "POST",
            EndPointUrl::changeEmail, Dict { { "value", "new@x.in" }, { "panNumber", "ABCDE1234F" } } },
        { "mobile change", subscribe<ProfileDataReply>([](C& c) { return c.changeMobile("9876543210", "ABCDE1234F"); }), "POST",
            EndPointUrl::changeMobile, Dict { { "value", "9876543210" }, { "panNumber", "ABCDE1234F" } } },
        { "profile OTP", subscribe<StatusReply>([](C& c) { return c.resetVerifyOtp("123456"); }), "POST",
            EndPointUrl::profileResetVerifyOtp, Dict { { "otp", "123456" } } },
        { "profile resend is a bare GET", subscribe<StatusReply>([](C& c) { return c.resetRegenerateOtp(); }), "GET",
            EndPointUrl::profileResetRegenerateOtp, nullptr },
        { "FATCA removal", subscribe<Reply<Dict>>([given](C& c) { return c.deleteFatca(given); }), "POST",
            EndPointUrl::deleteFatca, given },
        { "KYC lookup", subscribe<Reply<Dict>>([](C& c) { return c.folioKyc("F9"); }), "POST", EndPointUrl::folioKyc,
            Dict { { "folioNo", "F9" } } },
        { "FATCA lookup", subscribe<Reply<Dict>>([](C& c) { return c.folioFatca("F9"); }), "POST", EndPointUrl::folioFatca,
            Dict { { "folioNo", "F9" } } },
        { "folio e-mail change sends no PAN",
            subscribe<Reply<Dict>>([](C& c) { return c.changeFolioEmail("new@x.in", "ABCDE1234F", "F1"); }), "POST",
            EndPointUrl::changeFolioEmail, Dict { { "value", "new@x.in" }, { "folioNumber", "F1" }, { "changeFor", "Folio" } } },
        { "folio mobile change sends no PAN",
            subscribe<Reply<Dict>>([](C& c) { return c.changeFolioMobile("9876543210", "ABCDE1234F", "F1"); }), "POST",
            EndPointUrl::changeFolioMobile, Dict { { "value", "9876543210" }, { "folioNumber", "F1" }, { "changeFor", "Folio" } } },
        { "folio OTP", subscribe<StatusReply>([](C& c) { return c.resetFolioVerifyOtp("123456", "F1"); }), "POST",
            EndPointUrl::profileFolioResetVerifyOtp,
            Dict { { "otp", "123456" }, { "folioNumber", "F1" }, { "isThisForFolioUsedForRegistration", "false" } } },
        { "folio resend is a POST", subscribe<StatusReply>([](C& c) { return c.resetFolioRegenerateOtp("F1"); }), "POST",
            EndPointUrl::profileFolioResetRegenerateOtp, Dict { { "folioNumber", "F1" } } },
        { "saved KYC values", subscribe<CompleteFatcaReply>([](C& c) { return c.completeFatcaDetails("F9"); }), "POST",
            EndPointUrl::completeFatcaDetails, Dict { { "folioNo", "F9" } } },
        { "KYC update", subscribe<StatusReply>([given](C& c) { return c.updateKYC(given); }), "POST", EndPointUrl::kycUpdate, given },
        { "IFSC update", subscribe<StatusReply>([given](C& c) { return c.updateIFSCCode(given); }), "POST", EndPointUrl::ifscUpdate,
            given },
        { "payout mechanisms", subscribe<PayoutMechanismReply>([](C& c) { return c.payoutMechanismList(); }), "GET",
            EndPointUrl::payoutMechanismCobm, nullptr },
        { "payout mechanism change", subscribe<StatusReply>([given](C& c) { return c.updatePayoutMechanism(given); }), "POST",
            EndPointUrl::updatePayoutMechanism, given },
        { "folio details", subscribe<FolioDetailReply>([](C& c) { return c.profileFolioDetails("F1"); }), "POST",
            EndPointUrl::profileFolioDetails, Dict { { "folioNumber", "F1" } } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto sent = sentBy(c.send);
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.url, test::dataUrl(c.endPoint)) << "no query string";
        // A null body asks for nothing at all on the wire, which is not the same as an empty
        // object.
        if (c.body.is_null()) {
            EXPECT_EQ(sent.body, "");
        } else {
            EXPECT_EQ(dict::parse(sent.body), c.body);
        }
        // The authorization header is checked only for being there, the app type for its exact
        // value.
        EXPECT_TRUE(sent.headers.value("Authorization"));
        EXPECT_EQ(sent.headers.value("app-type"), "M");
    }
}

TEST_F(ProfileDataControllerTest, thePasswordChangeSendsBothPasswordsEncrypted)
{
    auto sent = sentBy(subscribe<StatusReply>([](ProfileDataController& c) { return c.changePassword("Old@1234", "New@5678"); }));
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, test::dataUrl(EndPointUrl::changePassword));
    // An unreadable body becomes an empty object, which then fails the size check instead of
    // throwing.
    auto body = dict::parse(sent.body).value_or(Dict::object());
    // Exactly two keys, so no further field can carry a password along.
    ASSERT_EQ(body.size(), 2u);
    auto oldPassword = dict::string(body, "oldPassword").value_or("");
    auto newPassword = dict::string(body, "newPassword").value_or("");
    EXPECT_NE(oldPassword, "Old@1234") << "never in clear";
    // Decrypting is the real test: differing from the clear text would also be true of a damaged
    // or missing value.
    EXPECT_EQ(key.decrypt(oldPassword), "Old@1234");
    EXPECT_EQ(key.decrypt(newPassword), "New@5678");
}

// Stands outside the fixture, whose key scope would provide a working key.
TEST(ProfilePasswordWithoutKeyTest, aPasswordThatCannotBeEncryptedIsNotSent)
{
    test::AppShellEnvironment shell;
    ::setenv("PLENWICK_SERVER_PUBLIC_KEY", "not a key", 1);
    ProfileDataController controller;
    // The unusable key is set only while the controller is built and the call is made and
    // recorded. It is removed before the wait, so that it does not reach later tests in the same
    // process.
    Recorder<StatusReply> replies(controller.changePassword("Old@1234", "New@5678"));
    ::unsetenv("PLENWICK_SERVER_PUBLIC_KEY");
    EXPECT_TRUE(shell.runUntil([&] { return replies.completed(); }));
    EXPECT_TRUE(shell.requests().empty());
    // The failure arrives as an ordinary refused reply with the general message, followed by
    // completion. A screen can treat it like a refusal from the server.
    EXPECT_EQ(replies.values(), (std::vector<StatusReply> { { false, "Some error occurred, Please try again.", std::nullopt } }));
}

TEST_F(ProfileDataControllerTest, aRefusedContactChangeStillHandsOnItsDataButALookupDoesNot)
{
    Dict const data { { "reason", "same as before" } };
    shell.replies.push_back(test::envelope(false, "Refused", data));
    // The two reply types differ on a refusal: ProfileDataReply keeps the data, while the lookup's
    // Reply<Dict> has no payload even though the server sent the same data.
    EXPECT_EQ(replies(controller.changeEmail("new@x.in", "P")), (std::vector<ProfileDataReply> { { false, "Refused", data } }));
    shell.replies.push_back(test::envelope(false, "Refused", data));
    EXPECT_EQ(replies(controller.folioFatca("F1")), (std::vector<Reply<Dict>> { { false, "Refused", std::nullopt } }));
    shell.replies.push_back(test::envelope(true, "OK", Dict { { "fatcaStatus", "FATCA Compliant" } }));
    EXPECT_EQ(replies(controller.folioFatca("F1")).front().payload, (Dict { { "fatcaStatus", "FATCA Compliant" } }));
}

TEST_F(ProfileDataControllerTest, theKycFlagArrivesAsSentAndPayoutMechanismsOnlyAsObjects)
{
    struct Case {
        char const* why;
        Dict data;
        // Empty means that the key was missing. A flag that is there keeps its JSON type, so the
        // text "Y" and the boolean true stay apart.
        std::optional<Dict> flag;
    };
    Case const cases[] = {
        { "a text", Dict { { "supplementaryKycFlag", "Y" } }, Dict("Y") },
        { "a boolean", Dict { { "supplementaryKycFlag", true } }, Dict(true) },
        { "absent", Dict::object(), std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        shell.replies.push_back(test::envelope(true, "OK", c.data));
        // The payload is the flag's own value, not the object it came in.
        EXPECT_EQ(replies(controller.folioKyc("F1")).front().payload, c.flag);
    }

    // An empty array is a valid answer and gives an empty list, whereas a missing key, two checks
    // below, gives no list at all.
    EXPECT_EQ(readPayoutMechanisms(Dict { { "payoutMechanisms", Dict::array() } }), std::vector<PayoutMechanismModel> {});
    // The number 3 spoils the whole list, although the entry before it is readable.
    EXPECT_FALSE(readPayoutMechanisms(dict::parse(R"({"payoutMechanisms": [{"payoutCode": "NEFT"}, 3]})").value()));
    EXPECT_FALSE(readPayoutMechanisms(Dict::object()));
    shell.replies.push_back(test::envelope(true, "OK",
        dict::parse(R"({"payoutMechanisms": [{"payoutCode": "NEFT", "payoutDescription": "NEFT", "micrMandatory": false}]})").value()));
    auto list = replies(controller.payoutMechanismList());
    ASSERT_TRUE(list.front().payload);
    EXPECT_EQ(list.front().payload->front(), (PayoutMechanismModel { "NEFT", "NEFT", false }));
}

TEST_F(ProfileDataControllerTest, theFolioDetailsAreReadIntoTheirRecord)
{
    shell.replies.push_back(test::envelope(true, "OK",
        dict::parse(R"({"folioHoldingMode": "Single", "contactDetails": {"emailId": "a@b.in"}})").value()));
    auto folio = replies(controller.profileFolioDetails("F1"));
    ASSERT_TRUE(folio.front().payload);
    EXPECT_EQ(folio.front().payload->folioHoldingMode, "Single");
    // The address is nested under "contactDetails" in the reply but is a direct field of the
    // record.
    EXPECT_EQ(folio.front().payload->emailId, "a@b.in");

    // A successful status does not promise a payload, so callers have to test for one before they
    // use it.
    shell.replies.push_back(test::envelope(true, "OK"));
    EXPECT_FALSE(replies(controller.basicProfile()).front().payload) << "no data, no profile";
}

TEST(ProfileUploadReplyTest, onlyAStatusWithALogoAddressIsASuccess)
{
    struct Case {
        char const* why;
        // Empty stands for a reply that could not be read as JSON.
        std::optional<Dict> body;
        bool success;
        std::optional<std::string> logoUrl;
        std::string message;
    };
    // Success takes a true status and a logo address that is a text. With a true status and empty
    // data the outcome is a failure that still carries the server's "Done", while a reply without
    // a message gets the general one.
    Case const cases[] = {
        { "accepted", dict::parse(R"({"status": true, "message": "Done", "data": {"logoUrl": "https://h/l.jpeg"}})"), true,
            "https://h/l.jpeg", "Done" },
        { "refused with its message", dict::parse(R"({"status": false, "message": "Too large"})"), false, std::nullopt,
            "Too large" },
        { "no address", dict::parse(R"({"status": true, "message": "Done", "data": {}})"), false, std::nullopt, "Done" },
        { "an address that is no text", dict::parse(R"({"status": true, "data": {"logoUrl": 7}})"), false, std::nullopt,
            "Some error occurred, Please try again." },
        { "no readable reply", std::nullopt, false, std::nullopt, "Some error occurred, Please try again." },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // The expectations sit inside the callback, so without this count a reader that never
        // called back would pass.
        int calls = 0;
        readUploadReply(c.body, [&](bool success, std::optional<std::string> const& logoUrl, std::string const& message) {
            ++calls;
            EXPECT_EQ(success, c.success);
            EXPECT_EQ(logoUrl, c.logoUrl);
            EXPECT_EQ(message, c.message);
        });
        EXPECT_EQ(calls, 1);
    }
}

}
