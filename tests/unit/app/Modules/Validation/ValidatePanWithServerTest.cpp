/*
 * Checks the PAN rule that asks a server, with a fake in the server's place. Texts that fail
 * locally must give one result and complete without a call. A well-formed PAN gives "validating"
 * first and then one verdict for each server reply. A marked translation table tells localised
 * messages from raw ones.
 */
#include "app/Modules/Validation/Validation.h"

#include "app/Helper/Protocol/VerifyPan.h"
#include "platform/json/Dict.h"
#include "platform/rx/Subjects.h"
#include "platform/store/LocalizationTable.h"
#include "tests/support/ValidationResultPrinter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using plenwick::ValidationResult;
using plenwick::VerifyPanReply;

// Notes every PAN it is asked about and answers through a subject the test controls. A
// PublishSubject does not replay, so a reply reaches only those who have subscribed by then.
class FakeVerifyPan final : public plenwick::VerifyPan {
public:
    rx::Observable<VerifyPanReply> verifyPan(std::string const& pan) override
    {
        calls.push_back(pan);
        return replies.asObservable();
    }
    std::vector<std::string> calls;
    rx::PublishSubject<VerifyPanReply> replies;
};

struct Recorded {
    std::vector<ValidationResult> values;
    bool failed = false;
    bool completed = false;
};

// The table is shared by the whole process, so it is filled before each test and emptied after it.
// With the "[hi] " mark a message that skipped localisation differs from one that went through it.
class ValidatePanWithServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store::LocalizationTable::main().setEntries(
            { { "Invalid PAN", "[hi] Invalid PAN" }, { "Pan is valid", "[hi] Pan is valid" },
                { "Spaces are not allowed", "[hi] Spaces are not allowed" } });
    }
    void TearDown() override { store::LocalizationTable::main().setEntries({}); }

    Recorded run(std::string const& text)
    {
        Recorded recorded;
        bag.push_back(plenwick::Validation::sharedValidationService()
                          .validatePANWithDB(text, api)
                          .subscribe([&recorded](ValidationResult const& value) { recorded.values.push_back(value); },
                              [&recorded](std::exception_ptr) { recorded.failed = true; },
                              [&recorded] { recorded.completed = true; }));
        return recorded;
    }

    std::shared_ptr<FakeVerifyPan> api = std::make_shared<FakeVerifyPan>();
    std::vector<rx::Disposable> bag;
};

TEST_F(ValidatePanWithServerTest, localFailuresAnswerOnceWithoutAskingTheServer)
{
    struct Case {
        char const* why;
        std::string text;
        ValidationResult result;
    };
    // The order of the checks shows here. "ABCDE 1234F" has eleven characters and a blank, and
    // length wins with a raw message; "ABCDE 234F" has ten, so the blank is reported. Seven
    // characters fail without a message, as the user may still be typing.
    Case const cases[] = {
        { "empty", "", ValidationResult::empty() },
        { "eleven with a blank: length first, raw", "ABCDE 1234F", ValidationResult::failed("Invalid PAN") },
        { "a blank", "ABCDE 234F", ValidationResult::failed("[hi] Spaces are not allowed") },
        { "ten that do not match", "ABCD12345F", ValidationResult::failed("[hi] Invalid PAN") },
        { "still being typed", "ABCDE12", ValidationResult::failed() },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto recorded = run(c.text);
        EXPECT_EQ(recorded.values, std::vector { c.result });
        EXPECT_TRUE(recorded.completed);
    }
    EXPECT_TRUE(api->calls.empty());
}

TEST_F(ValidatePanWithServerTest, aWellFormedPanShowsValidatingThenTheServersVerdict)
{
    auto recorded = run("abcde1234f");
    EXPECT_EQ(recorded.values, std::vector { ValidationResult::validating() });
    // The text goes to the server as typed; lower case is accepted and not raised.
    EXPECT_EQ(api->calls, std::vector<std::string> { "abcde1234f" });

    struct Case {
        char const* why;
        VerifyPanReply reply;
        ValidationResult result;
    };
    // The boolean true is the one flag value that verifies. The text "true", missing data and an
    // array all end as an invalid PAN, while a refusal shows the server's own words without
    // translation.
    Case const cases[] = {
        { "verified", { true, "OK", Dict::parse(R"({"panVerifiedFlag": true})") },
            ValidationResult::success("[hi] Pan is valid") },
        { "not verified", { true, "OK", Dict::parse(R"({"panVerifiedFlag": false})") },
            ValidationResult::failed("[hi] Invalid PAN") },
        { "the flag as text", { true, "OK", Dict::parse(R"({"panVerifiedFlag": "true"})") },
            ValidationResult::failed("[hi] Invalid PAN") },
        { "no data", { true, "OK", std::nullopt }, ValidationResult::failed("[hi] Invalid PAN") },
        { "data that is no dictionary", { true, "OK", Dict::parse("[true]") }, ValidationResult::failed("[hi] Invalid PAN") },
        { "the server refuses: its message, raw", { false, "PAN is already registered", std::nullopt },
            ValidationResult::failed("PAN is already registered") },
    };
    // Starts with the value emitted before any reply and grows by one result per case, so a
    // repeated or missing verdict shows at once.
    std::vector<ValidationResult> expected { ValidationResult::validating() };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        api->replies.onNext(c.reply);
        expected.push_back(c.result);
        EXPECT_EQ(recorded.values, expected);
    }
    EXPECT_FALSE(recorded.completed);
    // Comes last because an error ends an Rx sequence; no verdict could follow it.
    api->replies.onError(std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_TRUE(recorded.failed) << "an error of the server stream passes through";
}

}
