// The self-registration data controller on the wire: the carousel's picture list and the PAN
// check, what each sends and the one reply each kind of answer gives.
#include "app/Modules/LoginAndRegistration/DataController/RegistrationDataController.h"

#include "app/Modules/Validation/Validation.h"
#include "platform/json/Dict.h"
#include "tests/support/Recorder.h"
#include "tests/support/ValidationResultPrinter.h"
#include "tests/support/AppShellEnvironment.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Expected both when the server answers with 500 and when the connection fails, so a caller can't
// tell the two apart by the message. The comparison is exact, punctuation included.
std::string const genericFailure = "Some error occurred, Please try again.";
std::string const offlineFailure = "No internet connection!!!";

using Images = std::vector<CrouselImageModel>;

// Passing nullopt builds a picture that has no address, which is how the controller is expected to
// report a list entry that is not text.
CrouselImageModel image(std::optional<std::string> url) { return { std::move(url) }; }

// Each test queues its scripted answers in the shell, calls the controller, waits for the stream
// through only(), then reads back what was sent from shell.requests(). Answers are used in the
// order they were queued, so each must be in place before the loop runs.
class RegistrationDataControllerTest : public ::testing::Test {
protected:
    // The body runs once shell and controller are built. Starting without tokens from an earlier
    // test matters because the requests are expected to carry the client credential.
    RegistrationDataControllerTest() { ZORVUserDefault::resetTokens(); }

    // Subscribes, then runs the shell's loop until the stream completes, and demands exactly one
    // value and no error. These checks don't stop the test, so an empty stream returns a default
    // Reply instead of calling front() on an empty list; Reply must therefore be
    // default-constructible.
    template<class Reply>
    Reply only(rx::Observable<Reply> const& stream)
    {
        Recorder<Reply> recorder(stream);
        EXPECT_TRUE(shell.runUntil([&] { return recorder.completed(); }));
        EXPECT_EQ(recorder.values().size(), 1u);
        EXPECT_EQ(recorder.errors(), 0);
        return recorder.values().empty() ? Reply() : recorder.values().front();
    }

    // Declared before the controller, so it is built first and destroyed last; the controller
    // lives entirely inside the environment.
    test::AppShellEnvironment shell;
    RegistrationDataController controller;
};

TEST_F(RegistrationDataControllerTest, carouselIsAPlainGetWithTheClientCredential)
{
    shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"ok","data":{"imageUrls":[]}})"));
    only(controller.getCarouselImages());

    auto sent = shell.requests();
    // Fatal on purpose: with no request recorded, the sent[0] lines below would index an empty
    // list.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].url, "https://localhost:8443/api/v1/carousel/images");
    EXPECT_TRUE(sent[0].body.empty());
    EXPECT_EQ(sent[0].headers.value("Authorization"), "Basic " + ZORVUserDefault::clientCredential());
    EXPECT_EQ(sent[0].headers.value("app-type"), "M");
}

TEST_F(RegistrationDataControllerTest, carouselRepliesBecomeOnePicturePerListedAddress)
{
    // The why text goes into the trace, so a failure inside the shared loop names its case.
    struct Case {
        char const* why;
        net::FakeReply scripted;
        CrouselReply expected;
    };
    // An absent list and an empty one stay distinct: `[]` gives an engaged, empty Images, while a
    // missing or wrongly typed imageUrls gives nullopt. Inside a list, entries keep their places:
    // text, 7, text, null gives four pictures, the second and fourth without an address. A refusal
    // drops its list even when one was sent.
    Case const cases[] = {
        { "addresses in order; one that is not text gives a picture without address",
            net::FakeReply::json(R"({"status":true,"message":"ok","data":{"imageUrls":["https://a/1.png",7,"https://a/2.png",null]}})"),
            { true, "ok", Images { image("https://a/1.png"), image(std::nullopt), image("https://a/2.png"), image(std::nullopt) } } },
        { "an empty list is still a list",
            net::FakeReply::json(R"({"status":true,"message":"ok","data":{"imageUrls":[]}})"), { true, "ok", Images {} } },
        { "addresses that are not a list", net::FakeReply::json(R"({"status":true,"message":"ok","data":{"imageUrls":"https://a/1.png"}})"),
            { true, "ok", std::nullopt } },
        { "no addresses", net::FakeReply::json(R"({"status":true,"message":"ok","data":{}})"), { true, "ok", std::nullopt } },
        { "no data", net::FakeReply::json(R"({"status":true,"message":"ok"})"), { true, "ok", std::nullopt } },
        { "refused with a list", net::FakeReply::json(R"({"status":false,"message":"Not now","data":{"imageUrls":["x"]}})"),
            { false, "Not now", std::nullopt } },
        { "server error", net::FakeReply::json("{}", 500), { false, genericFailure, std::nullopt } },
        { "no connection to the server", net::FakeReply::failure(net::Error::Kind::CannotConnect), { false, genericFailure, std::nullopt } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // One answer is queued for each call, so none is left over to shift the answers of later
        // cases.
        shell.replies.push_back(c.scripted);
        EXPECT_EQ(only(controller.getCarouselImages()), c.expected);
    }
}

TEST_F(RegistrationDataControllerTest, offlineNothingIsSent)
{
    // No answer is scripted here, since the controller must produce both replies itself. The final
    // check on requests covers the two calls together.
    shell.reachability->setReachable(false);
    EXPECT_EQ(only(controller.getCarouselImages()), (CrouselReply { false, offlineFailure, std::nullopt }));
    EXPECT_EQ(only(controller.verifyPan("ABCDE1234F")), (VerifyPanReply { false, offlineFailure, std::nullopt }));
    EXPECT_TRUE(shell.requests().empty());
}

TEST_F(RegistrationDataControllerTest, verifyPanPostsThePanAsGivenAndHandsOnTheData)
{
    struct Case {
        char const* why;
        net::FakeReply scripted;
        VerifyPanReply expected;
    };
    // Unlike the picture list, a refusal here keeps its data: status false with panVerifiedFlag
    // false still hands on the dictionary. Only a reply without data, or a server error, leaves it
    // empty.
    Case const cases[] = {
        { "verified", net::FakeReply::json(R"({"status":true,"message":"ok","data":{"panVerifiedFlag":true}})"),
            { true, "ok", Dict { { "panVerifiedFlag", true } } } },
        { "refused, with data", net::FakeReply::json(R"({"status":false,"message":"PAN already registered","data":{"panVerifiedFlag":false}})"),
            { false, "PAN already registered", Dict { { "panVerifiedFlag", false } } } },
        { "no data", net::FakeReply::json(R"({"status":true,"message":"ok"})"), { true, "ok", std::nullopt } },
        { "server error", net::FakeReply::json("{}", 500), { false, genericFailure, std::nullopt } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // The request log grows over the whole loop, so each case compares with the count taken
        // before its own call and then looks at the newest entry.
        auto before = shell.requests().size();
        shell.replies.push_back(c.scripted);
        EXPECT_EQ(only(controller.verifyPan("abcde1234f")), c.expected);

        auto sent = shell.requests();
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().method, "POST");
        EXPECT_EQ(sent.back().url, "https://localhost:8443/api/v1/registration/verifyPan");
        EXPECT_EQ(sent.back().headers.value("Content-Type"), "application/json");
        // The body is parsed before comparing, so key order and spacing don't matter, but an extra
        // key would fail.
        EXPECT_EQ(dict::parse(sent.back().body), (Dict { { "panNumber", "abcde1234f" } })) << "the PAN is sent as typed";
        EXPECT_EQ(sent.back().headers.value("Authorization"), "Basic " + ZORVUserDefault::clientCredential());
    }
}

TEST_F(RegistrationDataControllerTest, thePanRuleAsksTheServerThroughIt)
{
    // Both answers have status true and differ only in the flag, so the different verdicts below
    // must come from panVerifiedFlag. The first answer serves the first PAN, the second the other.
    shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"ok","data":{"panVerifiedFlag":true}})"));
    shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"ok","data":{"panVerifiedFlag":false}})"));
    // The rule is given its controller as a shared pointer, so this test makes one instead of
    // using the fixture's member.
    auto api = std::make_shared<RegistrationDataController>();
    auto const& rules = Validation::sharedValidationService();

    // The rule emits two values, "validating" and then the verdict, so only(), which demands a
    // single value, can't be used.
    Recorder<ValidationResult> verified(rules.validatePANWithDB("ABCDE1234F", api));
    ASSERT_TRUE(shell.runUntil([&] { return verified.completed(); }));
    EXPECT_EQ(verified.values(), (std::vector { ValidationResult::validating(), ValidationResult::success("Pan is valid") }));

    Recorder<ValidationResult> unknown(rules.validatePANWithDB("ABCDE1234G", api));
    ASSERT_TRUE(shell.runUntil([&] { return unknown.completed(); }));
    EXPECT_EQ(unknown.values(), (std::vector { ValidationResult::validating(), ValidationResult::failed("Invalid PAN") }));
    // One lookup for each PAN: the interim "validating" value costs no request of its own.
    EXPECT_EQ(shell.requests().size(), 2u);
}

}
