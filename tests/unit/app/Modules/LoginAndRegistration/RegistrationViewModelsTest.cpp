// The registration view models against a fake API on the manual clock: the user ID and password
// form, the OTP step, and the existing investor's folio check.
#include "app/Modules/LoginAndRegistration/DataController/RegistrationAPI.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ConfirmationViewModel.h"
#include "app/Modules/LoginAndRegistration/ViewModel/CreateAccountViewModel.h"
#include "app/Modules/LoginAndRegistration/ViewModel/CreateUserVerifyViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/json/Dict.h"
#include "platform/rx/Subjects.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/Recorder.h"
#include "tests/support/ValidationResultPrinter.h"

#include <deque>
#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Replies are taken in order per operation; an operation without one never answers.
class FakeRegistrationAPI final : public RegistrationAPI {
public:
    // Each entry is a whole observable rather than a bare reply, so a test chooses the timing
    // along with the content: rx::just for an answer that needs no wait, after() for a late one.
    template<class Reply>
    using Queue = std::deque<rx::Observable<Reply>>;

    rx::Observable<KYCReply> verifyKYC(std::string const& pan, std::string const& dob) override
    {
        return next(kyc, "verifyKYC " + pan + " " + dob);
    }
    rx::Observable<RegistrationDataReply> checkUseridAvailibilty(std::string const& userId) override
    {
        return next(availability, "availability " + userId);
    }
    rx::Observable<RegistrationDataReply> generateOTP(std::string const& registrationId, std::string const& pan,
        std::string const& userId, std::string const& password) override
    {
        return next(otp, "generateOTP " + registrationId + " " + pan + " " + userId + " " + password);
    }
    rx::Observable<StatusReply> resendOTP(std::string const& pan) override { return next(resend, "resendOTP " + pan); }
    rx::Observable<StatusReply> verifyOTP(std::string const& registrationId, std::string const& pan, std::string const& code) override
    {
        return next(verify, "verifyOTP " + registrationId + " " + pan + " " + code);
    }
    rx::Observable<RegistrationDataReply> generateUserId(Dict const& parameters) override
    {
        // The parameters are logged as dumped text, so a test that compares this call depends on
        // the order in which dump() writes the keys.
        return next(userIds, "generateUserId " + parameters.dump());
    }
    rx::Observable<VerifyFolioReply> verifyFolio(std::string const& account, std::string const& folio, std::string const& pan) override
    {
        return next(folios, "verifyFolio " + account + " " + folio + " " + pan);
    }

    // Fill these before the request they answer is made: next() looks at the queue once, at call
    // time, and a reply pushed later goes to the following call instead.
    Queue<KYCReply> kyc;
    Queue<RegistrationDataReply> availability;
    Queue<RegistrationDataReply> otp;
    Queue<StatusReply> resend;
    Queue<StatusReply> verify;
    Queue<RegistrationDataReply> userIds;
    Queue<VerifyFolioReply> folios;
    // Requests of every operation share this one log, in call order. Tests compare the whole
    // vector, so an extra, missing or reordered request fails them.
    std::vector<std::string> calls;

private:
    // The call is logged before the queue is looked at, so a request that gets no answer still
    // shows up in calls.
    template<class Reply>
    rx::Observable<Reply> next(Queue<Reply>& queue, std::string call)
    {
        calls.push_back(std::move(call));
        if (queue.empty())
            return rx::Observable<Reply>::never();
        // This has to be a copy: pop_front destroys the element, and a reference to it would
        // dangle.
        auto reply = queue.front();
        queue.pop_front();
        return reply;
    }
};

// The delay runs on the clock the tests drive. A reply made with after(3, ...) is still pending
// after clock.advance(1) and arrives with a further clock.advance(2).
template<class Reply>
rx::Observable<Reply> after(double seconds, Reply reply)
{
    return rx::just(std::move(reply)).delay(seconds);
}

// Leaving out the payload gives a reply with no data at all, which is a different case from a Dict
// that lacks the expected key.
RegistrationDataReply data(bool success, std::string message, std::optional<Dict> payload = std::nullopt)
{
    return { success, std::move(message), std::move(payload) };
}

// The third member is filled exactly when success is true: status(true, "Resent") carries a
// NoPayload, status(false, "Invalid OTP.") carries nullopt.
StatusReply status(bool success, std::string message)
{
    return { success, std::move(message), success ? std::optional<NoPayload>(NoPayload {}) : std::nullopt };
}

class CreateAccountViewModelTest : public ::testing::Test {
protected:
    // The view model type is a parameter so that CreateUserIdViewModel can be built from the same
    // inputs and read through the same base pointer. Tests can then run one body over both. An
    // empty registrationId stands for a registration that has none.
    template<class ViewModel = CreateAccountViewModel>
    std::unique_ptr<CreateAccountViewModel> make(std::string registrationId = "REG-1")
    {
        return std::make_unique<ViewModel>(
            CreateAccountViewModel::Input { rx::Variable<std::string>(registrationId), userId, password, confirmation,
                rx::Variable<std::string>("ABCDE1234F"), submitTaps },
            CreateAccountViewModel::Dependency { api, Validation::sharedValidationService() });
    }

    // Declared first, so it is in place before the subjects and the API are built and outlives
    // them when the fixture is torn down.
    test::ManualClockScope clock;
    // Starts with a filled-in user ID, so tests only have to supply the two password fields, or
    // nothing if they just tap submit.
    rx::BehaviorSubject<std::string> userId { "inv01x" };
    rx::BehaviorSubject<std::string> password { "" };
    rx::BehaviorSubject<std::string> confirmation { "" };
    rx::PublishSubject<rx::Unit> submitTaps;
    // Shared with the view model, while the fixture keeps its own handle to queue replies and read
    // the calls.
    std::shared_ptr<FakeRegistrationAPI> api = std::make_shared<FakeRegistrationAPI>();
};

// The rows run in order on one view model, so each starts from the fields the row before left.
// Length decides first: six characters against eight fail without a text, eight against eight that
// differ give the mismatch. In the last row the password grows to nine, so the confirmation that
// had just matched counts as shorter again.
TEST_F(CreateAccountViewModelTest, theConfirmationShowsNothingUntilItIsAsLongAsThePassword)
{
    auto viewModel = make();
    Recorder<ValidationResult> confirmed(viewModel->validatedConfirmPassword);
    Recorder<bool> enabled(viewModel->submitEnabled);
    struct Case {
        char const* why;
        std::string password;
        std::string confirmation;
        ValidationResult expected;
        bool submit;
    };
    Case const cases[] = {
        { "both empty", "", "", ValidationResult::empty(), false },
        { "shorter: red without a word", "Abcd@123", "Abcd@1", ValidationResult::failed(""), false },
        { "as long and different", "Abcd@123", "Abcd@124", ValidationResult::failed("Password mismatch"), false },
        { "equal", "Abcd@123", "Abcd@123", ValidationResult::success(""), true },
        { "the password changes after a match", "Abcd@1234", "Abcd@123", ValidationResult::failed(""), false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // The two fields change one after the other, so a mixed state of new password and old
        // confirmation may be recorded in between. That is why only the last value is checked.
        password.onNext(c.password);
        confirmation.onNext(c.confirmation);
        EXPECT_EQ(confirmed.values().back(), c.expected);
        EXPECT_EQ(enabled.values().back(), c.submit);
    }
}

// Each request takes one second. At 1 s the availability reply arrives and the OTP request starts,
// at 2 s the OTP reply ends the sequence. creatingAccount must stay true across the handover, and
// otherBtnEnabled is its mirror image.
TEST_F(CreateAccountViewModelTest, anAvailableUserIdGetsTheOtpWithThePasswordAsTyped)
{
    auto viewModel = make();
    // The flag has to be the boolean true; the next test shows that the text "true" does not count
    // as available.
    api->availability.push_back(after(1, data(true, "ok", Dict { { "userIdAvailableFlag", true } })));
    api->otp.push_back(after(1, data(true, "OTP sent")));
    Recorder<bool> creating(viewModel->creatingAccount);
    Recorder<StatusReply> created(viewModel->createdAccount);
    Recorder<bool> others(viewModel->otherBtnEnabled);
    password.onNext("Abcd@123");
    confirmation.onNext("Abcd@123");

    submitTaps.onNext({});
    clock.advance(1);
    EXPECT_EQ(creating.values(), (std::vector { false, true })) << "no gap between the two requests";
    clock.advance(1);
    EXPECT_EQ(creating.values(), (std::vector { false, true, false }));
    EXPECT_EQ(others.values(), (std::vector { true, false, true }));
    EXPECT_EQ(created.values(), (std::vector { status(true, "OTP sent") }));
    // The order proves that the OTP is requested after the availability check, and the last word
    // that the password reaches the API unchanged.
    EXPECT_EQ(api->calls, (std::vector<std::string> { "availability inv01x", "generateOTP REG-1 ABCDE1234F inv01x Abcd@123" }));
}

// Both password fields are still empty here, yet a tap sends the availability request: the view
// model does not filter taps by submitEnabled, so the disabled button is what holds them back.
TEST_F(CreateAccountViewModelTest, aUserIdThatIsNotAvailableStopsBeforeTheOtp)
{
    struct Case {
        char const* why;
        RegistrationDataReply availability;
        std::string newInvestor;
        std::string existingInvestor;
    };
    // A refused request shows the reply's own message on both roads. When the request succeeds but
    // the ID is not free, CreateAccountViewModel repeats the reply's message, here "ok", while
    // CreateUserIdViewModel takes the message inside the data and falls back to a fixed sentence
    // if there is none.
    Case const cases[] = {
        { "refused", data(false, "Try later"), "Try later", "Try later" },
        { "taken, with a message in the data", data(true, "ok", Dict { { "userIdAvailableFlag", false }, { "message", "Taken" } }),
            "ok", "Taken" },
        { "the flag as text", data(true, "ok", Dict { { "userIdAvailableFlag", "true" } }), "ok", "User ID is not available" },
        { "no data", data(true, "ok"), "ok", "User ID is not available" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        for (bool existing : { false, true }) {
            // The fake API lives through all rounds, so its log is emptied for the exact
            // comparison below. The reply queue needs no reset, as each round uses up the one
            // reply it pushes.
            api->calls.clear();
            auto viewModel = existing ? make<CreateUserIdViewModel>() : make();
            Recorder<StatusReply> created(viewModel->createdAccount);
            api->availability.push_back(rx::just(c.availability));
            submitTaps.onNext({});
            clock.advance(0);
            EXPECT_EQ(created.values(), (std::vector { status(false, existing ? c.existingInvestor : c.newInvestor) }));
            EXPECT_EQ(api->calls, (std::vector<std::string> { "availability inv01x" }));
        }
    }
}

// The message is produced without any request, so creatingAccount never turns true. The log is
// checked once after the loop and covers both view models.
TEST_F(CreateAccountViewModelTest, withoutARegistrationIdNothingIsSent)
{
    for (bool existing : { false, true }) {
        auto viewModel = existing ? make<CreateUserIdViewModel>("") : make("");
        Recorder<StatusReply> created(viewModel->createdAccount);
        Recorder<bool> creating(viewModel->creatingAccount);
        submitTaps.onNext({});
        clock.advance(0);
        EXPECT_EQ(created.values(), (std::vector { status(false, "Registration id is not available") }));
        EXPECT_EQ(creating.values(), (std::vector { false }));
    }
    EXPECT_TRUE(api->calls.empty());
}

TEST_F(CreateAccountViewModelTest, thePasswordHintListsTheSymbolsTheRuleAccepts)
{
    // The view model is a temporary that is gone after this statement; text is a copy of its own.
    auto text = make()->getAttributtedPasswordHintText();
    EXPECT_EQ(text.string(),
        "Your Password should contains:\n\n• Should be between 8 to 15 characters.\n"
        "• Combination of upper/lower case, number and symbol out @, $, _, !.");
    // The first and last characters are enough to show that the text carries two colours: a grey
    // of 115/255, about 0.45, at the start and black at the end.
    EXPECT_EQ(text.attributesAt(0).foregroundColor, ui::Color::white(115.0 / 255, 1));
    EXPECT_EQ(text.attributesAt(text.length() - 1).foregroundColor, ui::Color::black());
}

class ConfirmationViewModelTest : public ::testing::Test {
protected:
    test::ManualClockScope clock;
    rx::BehaviorSubject<std::string> otp { "" };
    rx::PublishSubject<rx::Unit> submitTaps;
    rx::PublishSubject<rx::Unit> resendTaps;
    std::shared_ptr<FakeRegistrationAPI> api = std::make_shared<FakeRegistrationAPI>();
    // Must stay the last member, because its initialiser uses the subjects and the API above. It
    // exists before the test body runs, so replies are queued after construction but before the
    // taps.
    ConfirmationViewModel viewModel { { rx::Variable<std::string>("REG-1"), otp, rx::Variable<std::string>("ABCDE1234F"),
                                          submitTaps, resendTaps },
        { api, Validation::sharedValidationService() } };
};

// Both requests start at 0 s; the verification ends at 1 s and the resend at 3 s. Between the two,
// resend stays disabled and requestInFlight stays true, each without a repeated value, while
// otherBtnEnabled is already true again because a running resend does not hold it down.
TEST_F(ConfirmationViewModelTest, resendRestsWhileEitherRequestRunsAndTheContainerFollowsBoth)
{
    api->resend.push_back(after(3, status(true, "Resent")));
    api->verify.push_back(after(1, status(false, "Invalid OTP.")));
    Recorder<bool> resendEnabled(viewModel.resendBtnEnabled);
    Recorder<bool> busy(viewModel.requestInFlight);
    Recorder<bool> home(viewModel.otherBtnEnabled);
    Recorder<StatusReply> verified(viewModel.otpSucceeded);
    Recorder<StatusReply> resent(viewModel.resendSucceeded);

    otp.onNext("123456");
    resendTaps.onNext({});
    submitTaps.onNext({});
    clock.advance(1);
    EXPECT_EQ(verified.values(), (std::vector { status(false, "Invalid OTP.") }));
    EXPECT_EQ(resendEnabled.values(), (std::vector { true, false })) << "the resend still runs";
    EXPECT_EQ(busy.values(), (std::vector { false, true }));
    EXPECT_EQ(home.values(), (std::vector { true, false, true }));
    clock.advance(2);
    EXPECT_EQ(resendEnabled.values(), (std::vector { true, false, true }));
    EXPECT_EQ(busy.values(), (std::vector { false, true, false }));
    EXPECT_EQ(resent.values(), (std::vector { status(true, "Resent") }));
    EXPECT_EQ(api->calls, (std::vector<std::string> { "resendOTP ABCDE1234F", "verifyOTP REG-1 ABCDE1234F 123456" }));
}

// The four values trace as follows: false for the empty OTP, no new value for seven digits since
// that is still false, true for six digits, false while the verification runs, and true once it
// has answered.
TEST_F(ConfirmationViewModelTest, submitFollowsTheOtpRuleAndRestsDuringTheVerification)
{
    api->verify.push_back(after(1, status(true, "Registered")));
    Recorder<bool> enabled(viewModel.submitEnabled);
    Recorder<ValidationResult> rule(viewModel.validatedOTP);
    Recorder<StatusReply> verified(viewModel.otpSucceeded);
    otp.onNext("1234567");
    EXPECT_EQ(rule.values().back(), ValidationResult::failed("OTP  must be of 6 digits"));
    otp.onNext("123456");
    submitTaps.onNext({});
    clock.advance(1);
    EXPECT_EQ(enabled.values(), (std::vector { false, true, false, true }));
}

class CreateUserVerifyViewModelTest : public ::testing::Test {
protected:
    test::ManualClockScope clock;
    rx::BehaviorSubject<std::string> pan { "abcde1234f" };
    rx::BehaviorSubject<std::string> folio { "1234" };
    // Kept as text, so the leading zeros survive into the verifyFolio call.
    rx::BehaviorSubject<std::string> account { "000123" };
    rx::PublishSubject<rx::Unit> verifyTaps;
    std::shared_ptr<FakeRegistrationAPI> api = std::make_shared<FakeRegistrationAPI>();
    CreateUserVerifyViewModel viewModel { { pan, folio, account, verifyTaps }, { api, Validation::sharedValidationService() } };
};

TEST_F(CreateUserVerifyViewModelTest, theFolioCheckThenTheSuggestionWithTheServersDetailsAndThePanThatWasSent)
{
    // The server's PAN is in capitals and the typed one is in small letters, which lets the test
    // tell them apart: generateUserId must carry the server's, outcome.pan the typed one.
    CreateUserModel details { "9000011111", "12-Aug-1980", "v@s.in", true, "Vikram Singh", "ABCDE1234F", "REG-2" };
    api->folios.push_back(after(1, VerifyFolioReply { true, "ok", details }));
    api->userIds.push_back(after(1, data(true, "made", Dict { { "userId", "vikram.singh" } })));
    Recorder<bool> verifying(viewModel.verifing);
    Recorder<CreateUserVerifyOutcome> verified(viewModel.verified);
    Recorder<bool> enabled(viewModel.verifyEnabled);
    EXPECT_EQ(enabled.values(), (std::vector { false })) << "the terms are not accepted yet";
    viewModel.isTermsAccepted.setValue(true);

    verifyTaps.onNext({});
    pan.onNext("zzzzz9999z"); // still editable while the check runs
    clock.advance(1);
    EXPECT_EQ(verifying.values(), (std::vector { false, true, false })) << "the suggestion is not counted";
    EXPECT_FALSE(enabled.values().back()) << "Verify stays grey through the suggestion: a double click's second press sends nothing";
    clock.advance(1);
    EXPECT_TRUE(enabled.values().back());
    // The two requests yield one outcome, delivered after the suggestion; the folio reply alone
    // emits nothing.
    ASSERT_EQ(verified.values().size(), 1u);
    auto const& outcome = verified.values().front();
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.userId, "vikram.singh");
    // The PAN is the one held at the tap, not the "zzzzz9999z" entered while the check was
    // running.
    EXPECT_EQ(outcome.pan, "abcde1234f");
    EXPECT_EQ(outcome.createUserViewModel, CreateUserViewModel(details));
    EXPECT_EQ(api->calls, (std::vector<std::string> { "verifyFolio 000123 1234 abcde1234f",
                              R"(generateUserId {"dob":"12-Aug-1980","emailId":"v@s.in","pan":"ABCDE1234F","userName":"Vikram Singh"})" }));
}

// The first tap ends at the refused folio and requests no suggestion, so the queued "No
// suggestion" is left for the second tap. That the second tap works at all shows that a failure
// does not end the verified stream.
TEST_F(CreateUserVerifyViewModelTest, aRefusalAndAFailedSuggestionEndWithTheirMessageOnly)
{
    api->folios.push_back(rx::just(VerifyFolioReply { false, "Mismatch", std::nullopt }));
    api->folios.push_back(rx::just(VerifyFolioReply { true, "ok", CreateUserModel {} }));
    api->userIds.push_back(rx::just(data(false, "No suggestion")));
    Recorder<CreateUserVerifyOutcome> verified(viewModel.verified);
    verifyTaps.onNext({});
    clock.advance(0);
    verifyTaps.onNext({});
    clock.advance(0);
    ASSERT_EQ(verified.values().size(), 2u);
    EXPECT_EQ(verified.values()[0].message, "Mismatch");
    EXPECT_EQ(verified.values()[1].message, "No suggestion");
    for (auto const& outcome : verified.values()) {
        EXPECT_FALSE(outcome.success);
        EXPECT_FALSE(outcome.userId || outcome.createUserViewModel);
    }
}

// The first suggestion is due at 2 s. The second tap at 1 s starts a new sequence whose suggestion
// is due at 3 s, and the clock runs on to 4 s, past both. Only the second may come out.
TEST_F(CreateUserVerifyViewModelTest, aSecondVerifyDropsTheFirstSequence)
{
    api->folios.push_back(rx::just(VerifyFolioReply { true, "ok", CreateUserModel {} }));
    api->userIds.push_back(after(2, data(true, "first", Dict { { "userId", "first" } })));
    api->folios.push_back(rx::just(VerifyFolioReply { true, "ok", CreateUserModel {} }));
    api->userIds.push_back(after(2, data(true, "second", Dict { { "userId", 7 } })));
    Recorder<CreateUserVerifyOutcome> verified(viewModel.verified);
    verifyTaps.onNext({});
    // The first sequence has to reach its suggestion request before the second tap, so that it
    // takes the "first" reply and leaves "second" in the queue.
    clock.advance(1);
    verifyTaps.onNext({});
    clock.advance(3);
    ASSERT_EQ(verified.values().size(), 1u);
    EXPECT_EQ(verified.values().front().message, "second");
    EXPECT_EQ(verified.values().front().userId, std::nullopt) << "a user ID that is not text is none";
}

}
