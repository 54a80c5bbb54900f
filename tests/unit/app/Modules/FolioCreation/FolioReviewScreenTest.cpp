// The folio review driven through its screen: Submit under the overlay to the first investment,
// a submission whose answer was lost and is sent again, Save with the complete folio and its kept
// id, and leaving in either mode.
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/FolioCreation/DataController/UpdateFolioAPI.h"
#include "app/Modules/FolioCreation/View/MakeFirstInvestmentViewController.h"
#include "app/Modules/FolioCreation/View/ReviewFolioViewController.h"
#include "app/Modules/FolioCreation/ViewModel/ReviewFolioViewModel.h"
#include "platform/json/Dict.h"
#include "platform/net/FakeTransport.h"
#include "platform/rx/Subjects.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "tests/support/SignInTestSupport.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace plenwick;

namespace {

/// Holds each save and submission until the test answers it; records the bodies.
class PendingUpdateFolioAPI final : public UpdateFolioAPI {
public:
    // Answers at once with an empty reply. The tests start from completeFolio and not from a
    // fetched folio.
    rx::Observable<SavedFolioReply> savedFolioDetail(Dict const&) override { return rx::just(SavedFolioReply {}); }
    rx::Observable<SaveFolioReply> saveFolio(Dict const& parameters) override
    {
        saved.push_back(parameters);
        // A publish subject reaches only those already subscribed, so a test has to tap and settle
        // before it calls onNext, or the reply is lost. Taking one value ends this call after its
        // answer, which lets the same subject answer the next save without waking the earlier one.
        return saveReplies.asObservable().take(1);
    }
    rx::Observable<SaveFolioReply> approveFolio(Dict const& parameters) override
    {
        submitted.push_back(parameters);
        return submitReplies.asObservable().take(1);
    }

    std::vector<Dict> saved;
    // Kept apart from the saves, so a test can show that Save did not submit as well.
    std::vector<Dict> submitted;
    rx::PublishSubject<SaveFolioReply> saveReplies;
    rx::PublishSubject<SaveFolioReply> submitReplies;
};

// A draft with each part present and an id of its own, which is why the bodies built from it say
// newFolioComplete and carry "77".
CreateFolioModel completeFolio()
{
    CreateFolioModel folio;
    folio.folioId = "77";
    folio.incomeDetailsModel = IncomeDetailsModel { .taxStatus = "Individual", .netWorthDate = "05-Mar-2024", .netWorth = 2500000 };
    folio.fatcaDetailsModel = FatcaDetailsModel { .politicalStatus = "NONE" };
    // An empty list says the question was answered with none. Left unset, the part would count as
    // not filled in, and the same goes for the nominees below.
    folio.addTaxResidencyModels = std::vector<AddTaxResidencyModel> {};
    folio.nomineeDetailsModel = std::vector<NomineeDetailsModel> {};
    folio.bankDetailsModel = BankDetailsModel { .bankName = "Bayside Bank" };
    return folio;
}

// Builds the payload through fromDict, as a decoded reply would be. It always reports success, so
// the tests write out refusals themselves.
SaveFolioReply replyWith(Dict data)
{
    return { true, "Folio saved successfully.", SaveFolioResponseModel::fromDict(data) };
}

class FolioReviewScreenTest : public ::testing::Test {
protected:
    // Sets everything the screen depends on before it is put on a stack. Callers may still change
    // the result before showing it.
    std::shared_ptr<ReviewFolioViewController> makeReview(bool firstLogin)
    {
        auto review = instantiate<ReviewFolioViewController>(AppStoryboard::folio);
        review->isFirstTimeLogin = firstLogin;
        review->viewModel = std::make_shared<ReviewFolioViewModel>(completeFolio());
        // These two are given to the view model beside the folio. The PAN comes back in the
        // submitted body under soleApplicantDetail.
        review->viewModel->isMinor = false;
        review->viewModel->panNumber = "ABCDE1234F";
        review->API = api; // none: the screen's own, over the fake transport
        return review;
    }
    /// The review alone on a stack at the window's root, as after a first sign-in.
    ReviewFolioViewController& showAtRoot(bool firstLogin)
    {
        review = makeReview(firstLogin);
        navigation = std::make_shared<ui::NavigationController>(review);
        app.window->setRootViewController(navigation);
        // Lets whatever the first showing has queued finish, so a test's first tap meets a settled
        // screen.
        app.shell.clock.runUntilIdle();
        return *review;
    }
    // Compares whole texts, so a toast that merely contains the message does not count.
    bool toastShown(std::string const& message) const
    {
        auto texts = app.driver.overlayTexts();
        return std::find(texts.begin(), texts.end(), message) != texts.end();
    }
    void settle() { app.shell.clock.runUntilIdle(); }

    // Declared first and therefore destroyed last, after the test's own references to the API, the
    // review and its stack.
    test::SignedInShell app;
    // Handed over in makeReview. A test that resets it before showing the review gets the screen's
    // own API instead.
    std::shared_ptr<PendingUpdateFolioAPI> api = std::make_shared<PendingUpdateFolioAPI>();
    std::shared_ptr<ReviewFolioViewController> review;
    std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(FolioReviewScreenTest, submitRunsUnderTheOverlayAndOpensTheFirstInvestmentInTheNewFolio)
{
    auto& screen = showAtRoot(false);
    ASSERT_EQ(screen.numberOfRowsInSection(*screen.tableView, 0), 5);
    // A height of zero would make a summary vanish from the review without any other sign.
    for (int row = 0; row < 5; ++row)
        EXPECT_GT(screen.heightForRowAt(*screen.tableView, { 0, row }), 0) << row;

    ASSERT_TRUE(app.driver.tap("submitButton"));
    // The submission must be under way before it is answered, because an onNext without a
    // subscriber goes nowhere.
    settle();
    EXPECT_TRUE(services::ProgressHUD::isVisible());
    // A refusal has to undo everything the tap began: the overlay goes, the message shows as a
    // toast, and the review stays on top.
    api->submitReplies.onNext({ false, "Nominee details incomplete", std::nullopt });
    settle();
    EXPECT_FALSE(services::ProgressHUD::isVisible());
    EXPECT_TRUE(toastShown("Nominee details incomplete"));
    EXPECT_EQ(navigation->topViewController(), review.get());

    // This tap succeeds only if the refusal has left Submit usable again.
    ASSERT_TRUE(app.driver.tap("submitButton"));
    settle();
    api->submitReplies.onNext(replyWith(Dict { { "id", "77" }, { "folioNumber", "1234567890" } }));
    settle();
    // Two bodies, the refused one and the accepted one; the checks below read the second.
    ASSERT_EQ(api->submitted.size(), 2u);
    EXPECT_EQ(api->submitted[1].value("id", ""), "77");
    EXPECT_EQ(api->submitted[1].value("newFolioComplete", false), true);
    EXPECT_EQ(api->submitted[1]["soleApplicantDetail"].value("panNumber", ""), "ABCDE1234F");
    // The cast gives null if any other screen is on top, so this checks the destination as well as
    // giving access to its label.
    auto* first = dynamic_cast<MakeFirstInvestmentViewController*>(navigation->topViewController());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->folioNumberLabel->text(), std::optional<std::string>("Folio Number 1234567890"));
    EXPECT_FALSE(services::ProgressHUD::isVisible());
}

// The server made the folio but its answer never came: the review says the outcome is not known
// rather than inviting a blind retry, and Submit again gets the folio the first made.
TEST_F(FolioReviewScreenTest, aSubmissionWhoseAnswerWasLostIsUnconfirmedAndSubmitAgainOpensTheFolio)
{
    // Without the pending API the submission takes the real path over the fake transport, so the
    // timeout goes through the actual error handling.
    api.reset();
    auto lost = net::FakeReply::failure(net::Error::Kind::TimedOut);
    // The failure is due at 45 on the fake clock. After 44 the overlay must still be up with no
    // alert, and the one further step brings the timeout.
    lost.delay = 45;
    app.shell.replies.push_back(lost);
    auto& screen = showAtRoot(true);
    ASSERT_TRUE(app.driver.tap("submitButton"));
    settle();
    app.shell.clock.advance(44);
    EXPECT_TRUE(services::ProgressHUD::isVisible());
    EXPECT_EQ(app.driver.alert(), nullptr);
    app.shell.clock.advance(1);
    // The failure goes past the retry hook on its own thread first.
    ASSERT_TRUE(app.shell.runUntil([&] { app.driver.settle(); return app.driver.alert() != nullptr; }));
    EXPECT_EQ(app.driver.alert()->message(), folioSubmissionUnconfirmedMessage);
    EXPECT_FALSE(services::ProgressHUD::isVisible());
    // Dismissing the alert must leave the review in place, since Submit is pressed again from
    // there.
    ASSERT_TRUE(app.driver.tapAlertAction("OK"));
    settle();
    EXPECT_EQ(navigation->topViewController(), review.get());

    // The answer to the second submission names the draft's own id and the number of the folio
    // that exists by now.
    app.shell.replies.push_back(test::envelope(true, "Folio created successfully.", Dict { { "id", "77" }, { "folioNumber", "91100001" } }));
    ASSERT_TRUE(app.driver.tap("submitButton"));
    // Waits for the top screen to change, not for a fixed number of steps.
    ASSERT_TRUE(app.shell.runUntil([&] { app.driver.settle(); return navigation->topViewController() != review.get(); }));
    auto* first = dynamic_cast<MakeFirstInvestmentViewController*>(navigation->topViewController());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->folioNumberLabel->text(), std::optional<std::string>("Folio Number 91100001"));

    std::vector<net::FakeTransport::Recorded> sent;
    // The shell records every request, so only those to the submission path are counted.
    std::ranges::copy_if(app.shell.requests(), std::back_inserter(sent),
        [](auto const& request) { return request.url.ends_with("/folio/createNewFolio"); });
    ASSERT_EQ(sent.size(), 2u);
    // A resend with a changed body or without the id could not be matched to the first submission.
    EXPECT_EQ(sent[0].body, sent[1].body) << "the same draft, under its id";
    EXPECT_EQ(Dict::parse(sent[1].body).value("id", ""), "77");
    // The number is also written back into the review's own model, not just passed to the next
    // screen.
    EXPECT_EQ(screen.viewModel->requestModel.folioNumber, "91100001");
}

TEST_F(FolioReviewScreenTest, saveSendsTheCompleteFolioWithoutOverlayAndKeepsItsId)
{
    showAtRoot(false);
    EXPECT_FALSE(review->saveView->isHidden());
    EXPECT_TRUE(review->logoutButton->isHidden());
    // The second round is the real check of the id: the first reply brought none, so "77" in the
    // second body shows that the missing id did not erase it.
    for (int save = 0; save < 2; ++save) {
        ASSERT_TRUE(app.driver.tap("saveButton"));
        settle();
        // Checked while the reply is still outstanding, the only moment at which an overlay would
        // be visible.
        EXPECT_FALSE(services::ProgressHUD::isVisible());
        api->saveReplies.onNext(replyWith(Dict::object())); // no id: the folio keeps its own
        settle();
    }
    ASSERT_EQ(api->saved.size(), 2u);
    for (auto const& body : api->saved) {
        EXPECT_EQ(body.value("newFolioComplete", false), true);
        EXPECT_EQ(body.value("id", ""), "77");
    }
    EXPECT_TRUE(toastShown("Folio saved successfully."));
    EXPECT_EQ(navigation->topViewController(), review.get());
}

// A save answered with a folio number: the draft is a folio already, so the review goes on to it.
TEST_F(FolioReviewScreenTest, aSaveOfADraftThatIsAFolioAlreadyOpensThatFolio)
{
    showAtRoot(false);
    ASSERT_TRUE(app.driver.tap("saveButton"));
    settle();
    // The folio number in the payload decides the way on, not the message. The replies to ordinary
    // saves carry none, and there the review stays on top.
    api->saveReplies.onNext({ true, "This folio has already been created.",
        SaveFolioResponseModel::fromDict(Dict { { "id", "77" }, { "folioNumber", "91100001" } }) });
    settle();
    app.driver.settle();
    auto* first = dynamic_cast<MakeFirstInvestmentViewController*>(navigation->topViewController());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->folioNumberLabel->text(), std::optional<std::string>("Folio Number 91100001"));
    // Opening the folio must not send a submission for a draft that already became one.
    EXPECT_TRUE(api->submitted.empty());
}

TEST_F(FolioReviewScreenTest, aSaveHoldsSaveAndSubmitUntilItsReplyHasBeenHandled)
{
    showAtRoot(false);
    // What Submit looked like when the save's reply reached the screen.
    std::optional<bool> submitEnabledAtReply;
    // Declared after the flag the subscription writes to, so it is destroyed first and the
    // subscription ends while the flag still exists.
    rx::DisposeBag bag;
    // Reads the button at the very moment the reply comes through. After settling it would be too
    // late, because Submit has been released by then.
    review->viewModel->saveObserverable->subscribe([this, &submitEnabledAtReply](StatusReply const&) {
        submitEnabledAtReply = review->submitButton->isEnabled();
    }).disposed(bag);

    // Nothing settles between the three taps, so the hold has to begin within the first tap
    // itself. Were it left to queued work, the second tap would send another save.
    EXPECT_TRUE(app.driver.tap("saveButton"));
    EXPECT_FALSE(app.driver.tap("saveButton"));
    EXPECT_FALSE(app.driver.tap("submitButton"));
    settle();
    EXPECT_EQ(api->saved.size(), 1u) << "two taps, one save";
    EXPECT_TRUE(api->submitted.empty());
    EXPECT_FALSE(review->submitButton->isEnabled());
    EXPECT_EQ(review->submitButton->alpha(), 0.5);

    // A failed save has to release the buttons too, or the user could neither try again nor
    // submit.
    api->saveReplies.onNext({ false, "Folio could not be saved.", std::nullopt });
    settle();
    EXPECT_TRUE(toastShown("Folio could not be saved."));
    // An unset optional does not equal false, so this also fails if the reply was never seen.
    EXPECT_EQ(submitEnabledAtReply, false) << "held while the reply is handled";
    EXPECT_TRUE(review->submitButton->isEnabled());
    EXPECT_EQ(review->submitButton->alpha(), 1.0);
    EXPECT_TRUE(review->saveButton->isEnabled());

    ASSERT_TRUE(app.driver.tap("saveButton"));
    EXPECT_EQ(api->saved.size(), 2u) << "a save after the reply goes";
}

TEST_F(FolioReviewScreenTest, afterAFirstSignInCancelAndTheFirstInvestmentsHomeInstallTheTabs)
{
    // Both ways out of a first sign-in must end in the same place, so one body runs them in turn.
    for (bool fromReview : { true, false }) {
        SCOPED_TRACE(fromReview ? "review's Cancel" : "first investment's Home");
        // Clears what the round before installed, so the check at the end cannot pass on old tabs.
        app.shell.delegate->baseNavController.reset();
        auto& screen = showAtRoot(true);
        // The reverse of the ordinary mode: after a first sign-in the review offers Logout in
        // place of Save.
        EXPECT_TRUE(screen.saveView->isHidden());
        EXPECT_FALSE(screen.logoutButton->isHidden());
        if (fromReview) {
            ASSERT_TRUE(app.driver.tap("cancelButton"));
            // Cancel only asks at first; leaving happens on YES.
            ASSERT_TRUE(app.driver.alert());
            EXPECT_EQ(app.driver.alert()->message(), "Are you sure you want to cancel the folio creation process?");
            ASSERT_TRUE(app.driver.tapAlertAction("YES"));
        } else {
            // Pushed by hand with a number of its own, because this round is about the Home button
            // and not about submitting.
            auto first = instantiate<MakeFirstInvestmentViewController>(AppStoryboard::folio);
            first->folio = "1234567890";
            navigation->pushViewController(first, false);
            settle();
            ASSERT_TRUE(app.driver.tap("homeButton"));
        }
        settle();
        EXPECT_NE(app.tabs(), nullptr);
    }
}

TEST_F(FolioReviewScreenTest, inTheTabbedAreaCancelReturnsToTheRootAndShowsTheFloatingButton)
{
    app.installTabs();
    // Not shown at the window's root this time: the review is pushed on top of the first tab's own
    // root, which is where Cancel has to return.
    review = makeReview(false);
    app.push(0, review);
    ASSERT_TRUE(app.driver.tap("cancelButton"));
    // NO must change nothing, and Cancel must work again afterwards, which the second tap relies
    // on.
    ASSERT_TRUE(app.driver.tapAlertAction("NO"));
    EXPECT_EQ(app.tab(0)->topViewController(), review.get());
    ASSERT_TRUE(app.driver.tap("cancelButton"));
    ASSERT_TRUE(app.driver.tapAlertAction("YES"));
    settle();
    // One controller left means the stack was popped to its root, and the floating button must be
    // fully visible again with it.
    EXPECT_EQ(app.tab(0)->viewControllers().size(), 1u);
    EXPECT_EQ(app.fabAlpha(), 1.0);
}

}
