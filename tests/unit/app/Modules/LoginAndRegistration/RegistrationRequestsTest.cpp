// The registration requests on the wire: what each sends, and the one reply each kind of
// answer gives; the reply models and their display forms.
#include "app/Modules/LoginAndRegistration/DataController/RegistrationDataController.h"

#include "app/Modules/LoginAndRegistration/ViewModel/CreateUserViewModel.h"
#include "app/Modules/LoginAndRegistration/ViewModel/RegistrationViewModel.h"
#include "platform/json/Dict.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/Recorder.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Common start of the expected addresses; the cases below add only the path and, where there is
// one, the query.
std::string const base = "https://localhost:8443/api/v1";

// The tests use the controller in two ways: some look at the request recorded by the shell, others
// at the reply decoded from a scripted body. Both go through only(), which runs the loop to the
// end of the stream; answered() adds the queueing of one body first.
class RegistrationRequestsTest : public ::testing::Test {
protected:
    // The header check below expects the client credential, so tokens from an earlier test are
    // cleared first.
    RegistrationRequestsTest() { ZORVUserDefault::resetTokens(); }

    // Waits for completion and demands a single value. If none came, the failed check is recorded
    // and a default Reply is returned, so the test goes on without reading an empty list.
    template<class Reply>
    Reply only(rx::Observable<Reply> const& stream)
    {
        Recorder<Reply> recorder(stream);
        EXPECT_TRUE(shell.runUntil([&] { return recorder.completed(); }));
        EXPECT_EQ(recorder.values().size(), 1u);
        return recorder.values().empty() ? Reply() : recorder.values().front();
    }

    // The caller's argument is evaluated first, so the stream already exists when the body is
    // queued. This works because the answer is not needed until only() subscribes and runs the
    // loop.
    template<class Reply>
    Reply answered(rx::Observable<Reply> const& stream, std::string const& body)
    {
        shell.replies.push_back(net::FakeReply::json(body));
        return only(stream);
    }

    test::AppShellEnvironment shell;
    RegistrationDataController controller;
};

TEST_F(RegistrationRequestsTest, eachRequestGoesWhereItShouldWithItsBody)
{
    struct Case {
        char const* why;
        // The controller's methods return streams of different reply types. Wrapping each call
        // together with its only() in a void function lets them share one table; the reply itself
        // is dropped, as this test looks at the request.
        std::function<void()> send;
        std::string method;
        std::string url;
        Dict body; // null: no body
    };
    // Serves as both argument and expected body, so a key added, dropped or altered by the
    // controller would show. Its lower-case PAN must come through unchanged.
    Dict profile = { { "dob", "01-Jan-1990" }, { "emailId", "a@b.in" }, { "pan", "abcde1234f" }, { "userName", "A B" } };
    // PAN handling differs by request: the KYC and folio checks turn "abcde1234f" into
    // "ABCDE1234F", while the OTP requests and the user ID suggestion send it as given. The user
    // ID is escaped by position: for "a/b" the path holds `a%2Fb`, so the slash can't start a new
    // segment, while the query keeps `a/b`.
    Case const cases[] = {
        { "the KYC check upper-cases the PAN", [&] { only(controller.verifyKYC("abcde1234f", "01-Jan-1990")); }, "POST",
            base + "/registration/verifyKYC", Dict { { "panNumber", "ABCDE1234F" }, { "dob", "01-Jan-1990" } } },
        { "availability: the user ID in the path and in the query",
            [&] { only(controller.checkUseridAvailibilty("investor01")); }, "GET",
            base + "/registration/userId/availability/investor01?userId=investor01", nullptr },
        { "availability: a slash stays inside its segment", [&] { only(controller.checkUseridAvailibilty("a/b")); }, "GET",
            base + "/registration/userId/availability/a%2Fb?userId=a/b", nullptr },
        { "the OTP request sends the password as typed and the PAN as held",
            [&] { only(controller.generateOTP("REG-1", "abcde1234f", "inv01x", "Abcd@123")); }, "POST",
            base + "/registration/otp/generate",
            Dict { { "panNumber", "abcde1234f" }, { "userId", "inv01x" }, { "password", "Abcd@123" }, { "id", "REG-1" } } },
        { "resend", [&] { only(controller.resendOTP("abcde1234f")); }, "POST", base + "/registration/resendOTP",
            Dict { { "panNumber", "abcde1234f" } } },
        { "verify", [&] { only(controller.verifyOTP("REG-1", "ABCDE1234F", "123456")); }, "POST",
            base + "/registration/otp/verify", Dict { { "panNumber", "ABCDE1234F" }, { "otp", "123456" }, { "id", "REG-1" } } },
        { "the user ID suggestion sends the caller's dictionary", [&] { only(controller.generateUserId(profile)); }, "POST",
            base + "/registration/generateUserId", profile },
        { "the folio check upper-cases the PAN", [&] { only(controller.verifyFolio("000123", "1234", "abcde1234f")); }, "POST",
            base + "/registration/verify", Dict { { "bankAccountNo", "000123" }, { "folioNo", "1234" }, { "pan", "ABCDE1234F" } } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // Requests from earlier cases stay in the log, so the new one is recognised by a count one
        // higher and read from the end.
        auto before = shell.requests().size();
        shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"ok"})"));
        c.send();
        auto sent = shell.requests();
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().method, c.method);
        EXPECT_EQ(sent.back().url, c.url);
        // A GET must have a truly empty body, so that case is checked as text and not parsed.
        if (c.body.is_null())
            EXPECT_TRUE(sent.back().body.empty());
        else
            EXPECT_EQ(dict::parse(sent.back().body), c.body);
        EXPECT_EQ(sent.back().headers.value("Authorization"), "Basic " + ZORVUserDefault::clientCredential());
    }
    // The address builder gives the path without the query, and a space in the user ID becomes
    // `%20`.
    EXPECT_EQ(controller.userIdAvailabilityURL("a b"), base + "/registration/userId/availability/a%20b");
}

TEST_F(RegistrationRequestsTest, theKycReplyBecomesAModelOnlyWhenTheCheckSucceededWithData)
{
    struct Case {
        char const* why;
        std::string body;
        KYCReply expected;
    };
    // Fields are read strictly by kind and nothing is converted: the text "true" does not set the
    // flag and the number 7 does not become the id "7". That case therefore equals a default
    // RegistrationModel, yet the model is present because data was sent. A refusal yields no model
    // even when its data has a registration type.
    Case const cases[] = {
        { "every field", R"({"status":true,"message":"ok","data":{"contactNumber":"98","emailId":"a@b.in","kycVerifiedFlag":true,
            "panHolderName":"Priya","registrationType":"NEW","message":"fine","id":"REG-1"}})",
            { true, "ok", RegistrationModel { "98", "a@b.in", true, "Priya", "NEW", "fine", "REG-1" } } },
        { "wrong kinds leave fields empty: a text flag, a numeric id",
            R"({"status":true,"message":"ok","data":{"kycVerifiedFlag":"true","id":7,"emailId":null}})",
            { true, "ok", RegistrationModel {} } },
        { "refused, with data", R"({"status":false,"message":"No","data":{"registrationType":"NEW"}})", { false, "No", std::nullopt } },
        { "no data", R"({"status":true,"message":"ok"})", { true, "ok", std::nullopt } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(answered(controller.verifyKYC("ABCDE1234F", "01-Jan-1990"), c.body), c.expected);
    }
}

TEST_F(RegistrationRequestsTest, foliosDataAndStatusRepliesReadTheirOwnShape)
{
    // The model is filled by position. The answer has only four fields, so the three it lacks must
    // come out as nullopt, and a shift in field order would break the comparison.
    EXPECT_EQ(answered(controller.verifyFolio("1", "2", "P"),
                  R"({"status":true,"message":"ok","data":{"dob":"01-Jan-1990","verified":true,"pan":"ABCDE1234F","id":"REG-2"}})"),
        (VerifyFolioReply { true, "ok", CreateUserModel { std::nullopt, "01-Jan-1990", std::nullopt, true, std::nullopt, "ABCDE1234F", "REG-2" } }));
    EXPECT_EQ(answered(controller.verifyFolio("1", "2", "P"), R"({"status":false,"message":"Mismatch","data":{"pan":"X"}})"),
        (VerifyFolioReply { false, "Mismatch", std::nullopt }));
    // This reply keeps its data as a plain dictionary and leaves it to the caller to read the
    // flag.
    EXPECT_EQ(answered(controller.checkUseridAvailibilty("investor01"), R"({"status":true,"message":"ok","data":{"userIdAvailableFlag":false}})"),
        (RegistrationDataReply { true, "ok", Dict { { "userIdAvailableFlag", false } } }));
    // A successful status reply holds the empty NoPayload marker, whereas the refusal below holds
    // nullopt; the two are not equal, so the distinction is part of what is checked.
    EXPECT_EQ(answered(controller.verifyOTP("REG-1", "P", "123456"), R"({"status":true,"message":"Done","data":{"x":1}})"),
        (StatusReply { true, "Done", NoPayload {} })) << "status replies drop the data";
    EXPECT_EQ(answered(controller.resendOTP("P"), R"({"status":false,"message":"Expired"})"), (StatusReply { false, "Expired", std::nullopt }));

    // Queued by hand because answered() takes only a body and can't set the 500 status.
    shell.replies.push_back(net::FakeReply::json("{}", 500));
    EXPECT_EQ(only(controller.generateOTP("REG-1", "P", "u", "p")),
        (RegistrationDataReply { false, "Some error occurred, Please try again.", std::nullopt }));
    // Placed last because the shell stays offline for the rest of the test. The count taken next
    // excludes the requests already made above.
    shell.reachability->setReachable(false);
    auto before = shell.requests().size();
    EXPECT_EQ(only(controller.verifyKYC("P", "D")), (KYCReply { false, "No internet connection!!!", std::nullopt }));
    EXPECT_EQ(shell.requests().size(), before);
}

// Uses no fixture: these view models are built straight from models, without a shell or a
// controller.
TEST(RegistrationDisplayForms, absentValuesBecomeEmptyAndUnknownTypesNone)
{
    struct Case {
        char const* why;
        std::optional<std::string> type;
        RegistrationType expected;
    };
    // The match is on the exact text, so "new" is not "NEW". Both an unlisted type and an absent
    // one end as none, which means a caller can't tell them apart afterwards.
    Case const cases[] = {
        { "new", "NEW", RegistrationType::new_ },
        { "existing", "EXISTING", RegistrationType::existing },
        { "registered new", "NEW_REGISTERED", RegistrationType::newRegistered },
        { "registered existing", "EXISTING_REGISTERED", RegistrationType::existingRegistered },
        { "absent", std::nullopt, RegistrationType::none },
        { "a type the app does not know", "PARTIAL", RegistrationType::none },
        { "lower case is another text", "new", RegistrationType::none },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        RegistrationModel model;
        model.registrationType = c.type;
        EXPECT_EQ(RegistrationViewModel(model).registrationType, c.expected);
    }
    // The display form has no optionals here: an absent id turns into empty text and an absent
    // flag into false.
    RegistrationViewModel empty { RegistrationModel {} };
    EXPECT_EQ(empty.registrationId, "");
    EXPECT_FALSE(empty.kycVerifiedFlag);
    // A model with nothing set must give the same result as a view model built from nothing.
    CreateUserViewModel folio { CreateUserModel {} };
    EXPECT_EQ(folio, CreateUserViewModel {});
}

}
