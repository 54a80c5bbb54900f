// The flex-index target and investment pages driven as a person would, against a scripted server.
#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/BottomView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/FormRows.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexInvestmentViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexTargetViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/MakeFlexIndexViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexInvestmentViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexTargetViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/MakeFlexIndexViewModel.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/support/WarningRoom.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Shows a flex-index page alone or inside its wizard, and types and taps as an investor would.
// Replies are queued by path before the step that asks for them, settle() lets the page catch up,
// and the checks then read the fields, the requests sent and the last validity a page reported.
class FlexIndexPagesScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // Validity is watched before the page gets its view model, so reports made while it loads are
    // caught too. The source code is set after initViewModel, since it lives on the view model,
    // and before the page is shown. With a saved model the page asks for the list and the limits
    // as it shows, so the caller queues those replies first.
    std::shared_ptr<FlexIndexTargetViewController> showTarget(std::optional<PurchaseSchemeModel> saved = std::nullopt)
    {
        auto page = instantiate<FlexIndexTargetViewController>(AppStoryboard::flexIndex);
        validity.watch(page->validity());
        page->transactionType = TransactType::flexIndex;
        page->isDistributor = false;
        page->folioNumber = "F1";
        page->initViewModel(saved);
        page->viewModel->sourceSchemeCode = "S1";
        showRoot(page);
        settle();
        return page;
    }

    // Takes a target as an investor does: opens the list, then picks the only scheme in it, so row
    // 0 is the code asked for. An ASSERT that fails here returns from this helper only; a caller
    // that must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
    void chooseTarget(FlexIndexTargetViewController& page, std::string const& code, Dict const& limits)
    {
        script("/scheme/ALL/flex-index-enabled/false/false",
            test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme(code, code + " Fund", "EQUITY") }) } }));
        ASSERT_TRUE(driver.tap(page.listButton));
        settle();
        auto* list = dynamic_cast<SchemeListViewController*>(stack->topViewController());
        ASSERT_NE(list, nullptr);
        // Queued before the row is picked, because taking a scheme is what sends the limits
        // request.
        script("/validation/flexIndex", test::envelope(true, "OK", limits));
        driver.selectRow(list->tableView, { 0, 0 });
        settle();
    }

    // Without a model the page opens as a new plan; with one it opens as a saved plan. The view
    // model has to be in place before the page is shown.
    std::shared_ptr<FlexIndexInvestmentViewController> showInvestment(std::optional<FlexIndexInvestmentModel> model = std::nullopt)
    {
        auto page = instantiate<FlexIndexInvestmentViewController>(AppStoryboard::flexIndex);
        validity.watch(page->validity());
        page->viewModel = std::make_shared<FlexIndexInvestmentViewModel>(std::move(model));
        showRoot(page);
        settle();
        return page;
    }

    /// The wizard shown on each phone, moved on to its investment page (Flexible chosen where
    /// asked); null where the page does not show.
    FlexIndexInvestmentViewController* openInvestmentPage(std::shared_ptr<MakeFlexIndexViewController> const& wizard, bool flexible)
    {
        showRoot(wizard);
        settle();
        // Index 2 is the target page. Setting it directly skips filling in the earlier pages, and
        // Next then leads to the investment page.
        wizard->viewModel->currentIndex.setValue(2);
        // The pages before were not filled in, so Next is enabled by hand for the tap to work.
        wizard->nextButtonEnable(true);
        EXPECT_TRUE(driver.tap(wizard->nextButton));
        settle();
        // The cast gives null when another page is in front. Flexible is then not tapped, and the
        // caller's ASSERT_NE ends the test.
        auto* page = dynamic_cast<FlexIndexInvestmentViewController*>(wizard->pageViewController->viewControllers().front().get());
        if (page && flexible) {
            EXPECT_TRUE(driver.tap(page->flexibleButton));
            settle();
        }
        return page;
    }

    // The order runs from the first tranche to the fourth and matches levelsOf, so the same index
    // in both arrays means the same tranche.
    static std::array<CustomTextField*, 4> sharesOf(FlexIndexInvestmentViewController& page)
    {
        return { page.firstPercentTextField, page.secondPercentTextField, page.thirdPercentTextField, page.fourthPercentTextField };
    }

    static std::array<CustomTextField*, 4> levelsOf(FlexIndexInvestmentViewController& page)
    {
        return { page.firstValueTextField, page.secondValueTextField, page.thirdValueTextField, page.fourthValueTextField };
    }

    // The page judges after each field, so the validity read afterwards is the one reported once
    // the fourth text is in. The keyboard stays up on the fourth field until a test dismisses it.
    void typeFour(std::array<CustomTextField*, 4> const& fields, std::array<char const*, 4> const& texts)
    {
        for (size_t index = 0; index < 4; ++index)
            replaceText(fields[index], texts[index]);
    }

    // Shared by each page a test shows in turn, so lastReport() speaks of the page that reported
    // most recently.
    test::ValidityLog validity;
};

TEST_F(FlexIndexPagesScreenTest, aTargetAsksTheSourceLimitsAndTheAmountMustMeetThem)
{
    auto page = showTarget();
    EXPECT_TRUE(page->amountView->isHidden());
    chooseTarget(*page, "T1", Dict { { "minAmount", "1000" }, { "multiples", "100" } });
    auto sent = requestsTo("/validation/flexIndex");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Dict::parse(sent[0].body), Dict::parse(R"({"transactionType":"FLEXINDEX","schemeCode":"S1","folioNo":"F1","targetScheme":"T1"})"))
        << "the source's limits, naming the target";
    EXPECT_FALSE(page->amountView->isHidden());
    EXPECT_EQ(page->schemeNameLabel->text().value_or(""), "T1 Fund");
    EXPECT_FALSE(validity.lastReport());

    struct Case {
        char const* text;
        char const* message;
    };
    // The limits are a minimum of 1000 and steps of 100. 950 breaks both and the minimum is named;
    // 1050 clears the minimum but leaves 50 over; 1100.75 passes because only its whole part,
    // 1100, is held against the step. A space has its own message, ahead of the one for other
    // characters that are no digits.
    for (auto const& [text, message] : std::initializer_list<Case> {
             { "10 00", "Spaces are not allowed" },
             { "12a", "Only numbers are allowed" },
             { "1,000", "Only numbers are allowed" },
             { "950", "Minimum amount should be ₹ 1000.0" },
             { "1050", "Please provide amount in multiple of ₹ 100.0" },
             { "1100.75", "" },
         }) {
        SCOPED_TRACE(text);
        replaceText(page->amountTextField, text);
        EXPECT_EQ(page->amountTextField->warningLabel->text().value_or(""), message);
        // An empty message stands for a pass, so the expected validity follows from the same
        // column of the table.
        EXPECT_EQ(validity.lastReport(), std::string(message).empty());
    }
    // The last case typed stays in the model with its fraction: the step is judged on 1100, but
    // the request keeps 1100.75.
    EXPECT_EQ(page->viewModel->purchaseSchemeModel.amount, 1100.75);
    EXPECT_EQ(page->viewModel->purchaseSchemeModel.schemeCode, "T1");
    EXPECT_FALSE(page->spellAmountLabel->text().value_or("").empty());

    // This target's limits name no multiple. 1001, typed below, would leave 1 over under the first
    // target's hundred, so its pass shows that the old limits are gone.
    chooseTarget(*page, "T2", Dict { { "minAmount", "1000" } });
    EXPECT_EQ(page->amountTextField->text(), "") << "another target empties the amount";
    EXPECT_EQ(page->spellAmountLabel->text().value_or(""), "");
    EXPECT_EQ(page->amountTextField->warningLabel->text().value_or(""), "");
    EXPECT_FALSE(validity.lastReport());
    replaceText(page->amountTextField, "1001");
    EXPECT_TRUE(validity.lastReport()) << "without a multiple any whole amount from the minimum passes";
}

// The target list offers the source itself: taken, the server refuses it in its words, which the
// page says, and Next stays grey; back on the page with the same target, they are said again.
// Another source asks the limits again, which judge the amount again; a failed ask is asked again
// as the page shows again.
TEST_F(FlexIndexPagesScreenTest, theSourceTakenAsTheTargetKeepsNextGreyAndSaysWhy)
{
    // Serves both as the scripted reply's message and as the text the toast must show, so the page
    // has to pass the server's words on unchanged.
    auto const refusal = "The target scheme cannot be the scheme switched out of in the same folio.";
    auto wizard = instantiate<MakeFlexIndexViewController>(AppStoryboard::flexIndex);
    showRoot(wizard);
    settle();
    // Reads a page by its place in the wizard, 1 for the source and 2 for the target. The pointer
    // is a borrowed one: the wizard's view model keeps the pages.
    auto pageAt = [&wizard](size_t index) { return (*wizard->viewModel->orderedViewControllers)[index].get(); };
    script("/folio/active-list", test::envelope(true, "OK",
        Dict { { "folioList", Dict::array({ Dict { { "folioNumber", "F1" }, { "activeFlag", true } } }) } }));
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    // Moves from the source page to the target page with the given source. The source is put
    // straight into the page's view model rather than picked from its list, so Next is enabled by
    // hand. Limits are queued only when given; nullopt is for the visit on which the page should
    // ask nothing.
    auto toTargetFrom = [&](char const* source, std::optional<net::FakeReply> limits) {
        auto* sourcePage = dynamic_cast<SourceSchemeViewController*>(pageAt(1));
        ASSERT_TRUE(sourcePage && sourcePage->viewModel);
        sourcePage->viewModel->setSourceSchemeModel(SourceSchemeModel::fromDict(Dict { { "folioNumber", "F1" }, { "schemeCode", source } }));
        if (limits)
            script("/validation/flexIndex", std::move(*limits));
        wizard->nextButtonEnable(true);
        ASSERT_TRUE(driver.tap(wizard->nextButton));
        settle();
    };
    // The ASSERTs inside the lambda return from the lambda alone; this wrapper makes a failure
    // there end the test.
    ASSERT_NO_FATAL_FAILURE(toTargetFrom("SRC1", std::nullopt));
    auto* target = dynamic_cast<FlexIndexTargetViewController*>(pageAt(2));
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(requestsTo("/validation/flexIndex").empty()) << "no target, nothing asked";

    // The list offers two schemes: row 0 is SRC1, the source itself, and row 1 is TGT1. The limits
    // reply is queued between opening the list and picking the row, as the pick sends the request.
    auto take = [&](size_t row, net::FakeReply limits) {
        script("/scheme/ALL/flex-index-enabled/false/false", test::envelope(true, "OK",
            Dict { { "schemeList", Dict::array({ test::scheme("SRC1", "Alpha Equity Fund", "EQUITY"), test::scheme("TGT1", "Beta Fund", "EQUITY") }) } }));
        ASSERT_TRUE(driver.tap(target->listButton));
        settle();
        auto* list = dynamic_cast<SchemeListViewController*>(stack->topViewController());
        ASSERT_NE(list, nullptr);
        script("/validation/flexIndex", std::move(limits));
        driver.selectRow(list->tableView, { static_cast<int>(row), 0 });
        settle();
    };
    ASSERT_NO_FATAL_FAILURE(take(0, test::envelope(false, refusal, Dict::object())));
    // Source and target are both SRC1 in the request: the page does not hold the choice back
    // itself but leaves the refusal to the server.
    EXPECT_EQ(Dict::parse(requestsTo("/validation/flexIndex").back().body),
        Dict::parse(R"({"transactionType":"FLEXINDEX","schemeCode":"SRC1","folioNo":"F1","targetScheme":"SRC1"})"));
    EXPECT_TRUE(isToastShown(refusal));
    EXPECT_TRUE(target->amountView->isHidden());
    EXPECT_FALSE(wizard->nextButton->isEnabled());
    test::refusalSaidAgain(*this, *wizard, "/validation/flexIndex", refusal);
    shell.clock.advance(5);

    // 5000 lies above the minimum of 1000, and no multiple is named, so the amount passes and Next
    // opens.
    ASSERT_NO_FATAL_FAILURE(take(1, test::envelope(true, "OK", Dict { { "minAmount", "1000" } })));
    replaceText(target->amountTextField, "5000");
    driver.dismissKeyboard();
    settle();
    EXPECT_TRUE(wizard->nextButton->isEnabled()) << "another target goes on";

    // Goes back to the source page, sets a source and returns. The requests are counted after
    // Previous and before Next, so the one extra request must come from showing the target page
    // again, and its body must pair the new source with the target kept from before.
    auto backAndForth = [&](char const* source, net::FakeReply limits) {
        ASSERT_TRUE(driver.tap(wizard->previousButton));
        settle();
        auto asks = requestsTo("/validation/flexIndex").size();
        ASSERT_NO_FATAL_FAILURE(toTargetFrom(source, std::move(limits)));
        ASSERT_EQ(requestsTo("/validation/flexIndex").size(), asks + 1) << "asked again from " << source;
        auto asked = Dict::parse(requestsTo("/validation/flexIndex").back().body);
        EXPECT_EQ(asked["schemeCode"], source);
        EXPECT_EQ(asked["targetScheme"], "TGT1");
    };
    // The 5000 typed earlier is not touched. It passed under the minimum of 1000 and fails under
    // 10000, so the page must judge the standing amount again when new limits arrive.
    ASSERT_NO_FATAL_FAILURE(backAndForth("SRC2", test::envelope(true, "OK", Dict { { "minAmount", "10000" } })));
    EXPECT_EQ(target->amountTextField->text(), "5000");
    EXPECT_EQ(target->amountTextField->warningLabel->text().value_or(""), "Minimum amount should be ₹ 10000.0") << "the new source's limits";
    EXPECT_FALSE(wizard->nextButton->isEnabled());

    // An empty body with status 500 is a failed ask rather than a refusal. The next visit comes
    // from the same SRC3 and must still ask, since no answer was had for it.
    ASSERT_NO_FATAL_FAILURE(backAndForth("SRC3", net::FakeReply::json("", 500)));
    ASSERT_NO_FATAL_FAILURE(test::failedAskSaid(*this, *wizard));
    ASSERT_NO_FATAL_FAILURE(backAndForth("SRC3", test::envelope(true, "OK", Dict { { "minAmount", "1000" } })));
    EXPECT_TRUE(wizard->nextButton->isEnabled()) << "the failed ask asked again, and answered";

    // Checked for this source: shown again, the page asks nothing.
    ASSERT_TRUE(driver.tap(wizard->previousButton));
    settle();
    // Counted on the source page, so any request made by showing the target page would raise the
    // number.
    auto asks = requestsTo("/validation/flexIndex").size();
    // Enabled directly instead of through toTargetFrom, which would set the source model anew;
    // here the source has to stay as it was.
    wizard->nextButtonEnable(true);
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    EXPECT_EQ(requestsTo("/validation/flexIndex").size(), asks);
    EXPECT_TRUE(wizard->nextButton->isEnabled());
}

// A reopened plan's amount outlives its target's limits; another target, taken from the list,
// empties field and request.
TEST_F(FlexIndexPagesScreenTest, anotherTargetLeavesNoAmountInTheRequest)
{
    // The record's targetScheme and amountForRegistration become the scheme code T1 and the amount
    // 1100 of the purchase model.
    auto saved = PurchaseSchemeModel::fromDict(Dict { { "targetScheme", "T1" }, { "amountForRegistration", 1100 } });
    // The two rounds differ only in how an amount comes to stand in the field, typed as 5000 or
    // saved as 1100. Both then take T2 and must end alike.
    for (bool reopened : { false, true }) {
        SCOPED_TRACE(reopened ? "a saved plan reopened" : "a new plan");
        Dict const limits = { { "minAmount", "1000" }, { "multiples", "100" } };
        if (reopened) {
            // Queued before the page is shown, because a reopened plan looks up its target in the
            // list and asks its limits without a tap.
            script("/scheme/ALL/flex-index-enabled/false/false",
                test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("T1", "T1 Fund", "EQUITY") }) } }));
            script("/validation/flexIndex", test::envelope(true, "OK", limits));
        }
        auto page = showTarget(reopened ? std::optional(saved) : std::nullopt);
        if (reopened) {
            EXPECT_EQ(page->schemeNameLabel->text().value_or(""), "T1 Fund");
            // The saved number 1100 is written with a decimal, so the field reads 1100.0 rather
            // than the bare figure an investor would type.
            EXPECT_EQ(page->amountTextField->text(), "1100.0") << "the saved amount is kept";
            EXPECT_EQ(page->spellAmountLabel->text().value_or(""), "One Thousand One Hundred Rupees Only");
            // 1100 is over the minimum of 1000 and is eleven times 100, so no typing is needed for
            // the page to report itself valid.
            EXPECT_TRUE(validity.lastReport()) << "judged by the limits, it passes";
            EXPECT_EQ(page->viewModel->purchaseSchemeModel.amount, 1100.0);
        } else {
            chooseTarget(*page, "T1", limits);
            replaceText(page->amountTextField, "5000");
            ASSERT_TRUE(validity.lastReport());
            ASSERT_EQ(page->viewModel->purchaseSchemeModel.amount, 5000.0);
        }

        // T2 comes with the very limits T1 had, so the amount would still pass them; it is emptied
        // because a target was taken, not because it was refused.
        chooseTarget(*page, "T2", limits);
        EXPECT_EQ(page->amountTextField->text(), "");
        EXPECT_EQ(page->spellAmountLabel->text().value_or(""), "");
        EXPECT_FALSE(validity.lastReport());
        EXPECT_EQ(page->viewModel->purchaseSchemeModel.schemeCode, "T2");
        // The amount is absent rather than zero, which is what keeps its key out of the body sent.
        EXPECT_FALSE(page->viewModel->purchaseSchemeModel.amount.has_value()) << "the field is empty, so is the request";
        replaceText(page->amountTextField, "2000");
        EXPECT_TRUE(validity.lastReport());
        EXPECT_EQ(page->viewModel->purchaseSchemeModel.amount, 2000.0);
    }
}

// Reopened in the wizard (a saved draft, or a favourite, which starts a new plan), the target page
// keeps the saved amount: Next goes on with it once the limits pass, a Save keeps it, and Previous
// and Next keep it; an amount the limits refuse keeps Next grey in their words. The same target
// taken again from the list empties it, as any target taken there does.
TEST_F(FlexIndexPagesScreenTest, aReopenedPlanKeepsItsAmountUntilATargetIsTakenFromTheList)
{
    // minimum is the minAmount the server answers with. refusal is the warning expected for the
    // saved 1100, empty where that amount passes.
    struct Case {
        char const* why;
        bool favourite;
        char const* minimum;
        char const* refusal;
    };
    for (auto const& c : std::initializer_list<Case> {
             { "a saved draft", false, "1000", "" },
             { "a favourite", true, "1000", "" },
             { "a saved draft under a higher minimum", false, "5000", "Minimum amount should be ₹ 5000.0" },
         }) {
        SCOPED_TRACE(c.why);
        // Only a draft carries an id, which is added below; a favourite has none and so starts a
        // new plan. Its flag is set by hand after the record is read.
        Dict record = { { "euinOpted", "N" }, { "folioNumber", "F1" }, { "sourceScheme", "S1" }, { "targetScheme", "T1" },
            { "amountForRegistration", 1100 } };
        if (!c.favourite)
            record["id"] = "D-7";
        auto request = FlexIndexRequestModel::fromDict(record);
        request->isFromFavorite = c.favourite;
        auto wizard = instantiate<MakeFlexIndexViewController>(AppStoryboard::flexIndex);
        // Replaced before the wizard is shown, so its pages are built from the saved request.
        wizard->viewModel = std::make_shared<MakeFlexIndexViewModel>(request);
        showRoot(wizard);
        settle();
        // A cast to a reference throws when the page is of another type, so no null check is
        // needed. The page stays alive through the wizard's list.
        auto& target = dynamic_cast<FlexIndexTargetViewController&>(*(*wizard->viewModel->orderedViewControllers)[2]);
        // Taps Next on the source page and checks that the wizard has really arrived at index 2,
        // as later checks read the target page whether or not it is in front.
        auto toTarget = [&] {
            ASSERT_TRUE(driver.tap(wizard->nextButton));
            settle();
            ASSERT_EQ(wizard->viewModel->currentIndex.value(), 2);
        };
        // The saved source, found again in the folio's schemes with its holding (asked as the page
        // opens and once the list has found it).
        script("/folio/schemes/flex-index-enabled",
            test::envelope(true, "OK", Dict { { "schemes", Dict::array({ test::scheme("S1", "Alpha Equity Fund", "EQUITY") }) } }));
        for (int asked = 0; asked < 2; ++asked)
            script("/transaction/folio/scheme-value", test::envelope(true, "OK", Dict { { "freeValueAmount", 150000 } }));
        // This first Next leads to the source page. It opens with the saved S1, whose holding of
        // 150000 covers the plan, so Next is enabled there without a choice being made.
        ASSERT_TRUE(driver.tap(wizard->nextButton));
        settle();
        ASSERT_TRUE(wizard->nextButton->isEnabled()) << "the saved source holds enough";
        script("/scheme/ALL/flex-index-enabled/false/false",
            test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("T1", "T1 Fund", "EQUITY") }) } }));
        script("/validation/flexIndex", test::envelope(true, "OK", Dict { { "minAmount", c.minimum }, { "multiples", "100" } }));
        ASSERT_NO_FATAL_FAILURE(toTarget());
        EXPECT_EQ(target.schemeNameLabel->text().value_or(""), "T1 Fund");
        EXPECT_EQ(target.amountTextField->text(), "1100.0");
        EXPECT_EQ(target.amountTextField->warningLabel->text().value_or(""), c.refusal);
        bool passes = std::string(c.refusal).empty();
        // An amount the limits refuse is shown with its warning and is not spelled out in words;
        // one that passes is spelled out without being typed again.
        EXPECT_EQ(target.spellAmountLabel->text().value_or(""), passes ? "One Thousand One Hundred Rupees Only" : "");
        EXPECT_EQ(wizard->nextButton->isEnabled(), passes);

        // Save works even where Next is grey: the third case saves 1100 although the minimum is
        // 5000.
        script("/transaction/flex-index/save", test::envelope(true, "Saved", Dict { { "transactionId", "D-7" } }));
        ASSERT_TRUE(driver.tap(wizard->saveButton));
        settle();
        // The newest save is read, since a case can save twice and the earlier rounds have saved
        // as well.
        auto body = Dict::parse(requestsTo("/transaction/flex-index/save").back().body);
        EXPECT_EQ(body["targetScheme"], "T1");
        EXPECT_EQ(body["amountForRegistration"], 1100) << "a Save keeps the saved amount";
        shell.clock.advance(5);
        // The refused case ends here, because the steps below need Next to be enabled.
        if (!passes)
            continue;

        // Previous and Next with the target unchanged keep it.
        ASSERT_TRUE(driver.tap(wizard->previousButton));
        settle();
        ASSERT_NO_FATAL_FAILURE(toTarget());
        EXPECT_EQ(target.amountTextField->text(), "1100.0");
        EXPECT_EQ(target.spellAmountLabel->text().value_or(""), "One Thousand One Hundred Rupees Only");
        EXPECT_TRUE(wizard->nextButton->isEnabled());

        // The limits are the same as before and 1100 would pass them, so the empty field comes
        // from taking the target in the list, even though its code has not changed.
        chooseTarget(target, "T1", Dict { { "minAmount", "1000" }, { "multiples", "100" } });
        EXPECT_EQ(target.amountTextField->text(), "") << "the same target taken again from the list";
        EXPECT_EQ(target.spellAmountLabel->text().value_or(""), "");
        EXPECT_FALSE(wizard->nextButton->isEnabled());
        replaceText(target.amountTextField, "1200");
        EXPECT_TRUE(wizard->nextButton->isEnabled());
        // The 1200 typed for T1 would meet this minimum as well; it is emptied all the same and
        // Next greys again.
        chooseTarget(target, "T2", Dict { { "minAmount", "1000" } });
        EXPECT_EQ(target.amountTextField->text(), "") << "another target";
        EXPECT_FALSE(wizard->nextButton->isEnabled());
        script("/transaction/flex-index/save", test::envelope(true, "Saved", Dict { { "transactionId", "D-7" } }));
        ASSERT_TRUE(driver.tap(wizard->saveButton));
        settle();
        // The second save of this case. It names T2 and leaves amountForRegistration out
        // altogether, so the amount of 1100 sent by the first save does not come back.
        body = Dict::parse(requestsTo("/transaction/flex-index/save").back().body);
        EXPECT_EQ(body["targetScheme"], "T2");
        EXPECT_FALSE(body.contains("amountForRegistration")) << "the field is empty, so is the request";
        shell.clock.advance(5);
    }
}

TEST_F(FlexIndexPagesScreenTest, refusedOrEmptyLimitsKeepTheAmountHidden)
{
    auto page = showTarget();
    // The list is scripted and opened by hand because chooseTarget wraps its limits as the reply's
    // data, and this test needs a reply that has none.
    script("/scheme/ALL/flex-index-enabled/false/false",
        test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("T1", "T1 Fund", "EQUITY") }) } }));
    driver.tap(page->listButton);
    settle();
    auto* list = dynamic_cast<SchemeListViewController*>(stack->topViewController());
    ASSERT_NE(list, nullptr);
    // The reply reports success but is built without a data argument, so success alone must not
    // bring up the amount.
    script("/validation/flexIndex", test::envelope(true, "OK"));
    driver.selectRow(list->tableView, { 0, 0 });
    settle();
    EXPECT_TRUE(page->amountView->isHidden()) << "a reply without data is no limit";
    EXPECT_FALSE(validity.lastReport());
}

TEST_F(FlexIndexPagesScreenTest, aNewPlanIsFixedAndNeedsFourLevelsInHundreds)
{
    auto page = showInvestment();
    auto shares = sharesOf(*page);
    auto levels = levelsOf(*page);
    EXPECT_TRUE(page->fixedButton->isSelected());
    EXPECT_EQ(page->typeLabel->text().value_or(""), "Fixed");
    // Four fixed shares of 25 make the 100 by themselves, and being disabled they cannot be
    // changed. Only the levels are left to decide validity.
    for (auto* share : shares) {
        EXPECT_EQ(share->text(), "25");
        EXPECT_FALSE(share->isEnabled());
    }
    EXPECT_FALSE(validity.lastReport());
    typeFour(levels, { "30000", "31000", "32000", "33000" });
    EXPECT_TRUE(validity.lastReport());
    // A reference into the view model, so the checks below read what the typing has just written
    // there.
    auto const& model = *page->viewModel->flexIndexInvestmentModel;
    EXPECT_EQ(model.investmentMode, "F");
    EXPECT_EQ(model.fourthSwitchExecutionEntry->sensexLevelForSwitch, 33000);
    EXPECT_EQ(model.fourthSwitchExecutionEntry->switchPercentage, 25);

    // 150 leaves 50 over a hundred and abc is no number; both get the same message, and one wrong
    // level is enough to make the page invalid.
    for (auto const* text : { "150", "abc" }) {
        SCOPED_TRACE(text);
        replaceText(levels[1], text);
        EXPECT_EQ(levels[1]->warningLabel->text().value_or(""), "Stage amount should be multiples of hundred");
        EXPECT_FALSE(validity.lastReport());
    }
    // Cut to 100, the level is an exact hundred. It also lies far below the first level of 30000
    // and still passes, so the levels are not required to rise.
    replaceText(levels[1], "100.7");
    EXPECT_TRUE(validity.lastReport()) << "the fraction is dropped";
}

TEST_F(FlexIndexPagesScreenTest, aFlexiblePlanNeedsFourSharesThatEachPassAndAddUpToHundred)
{
    auto page = showInvestment();
    auto shares = sharesOf(*page);
    // The levels are made valid first, so whatever validity says after the switch to Flexible
    // depends on the shares.
    typeFour({ page->firstValueTextField, page->secondValueTextField, page->thirdValueTextField, page->fourthValueTextField },
        { "30000", "31000", "32000", "33000" });
    ASSERT_TRUE(driver.tap(page->flexibleButton));
    settle();
    EXPECT_EQ(page->typeLabel->text().value_or(""), "Flexible");
    // The switch empties the 25s, and the sum's rule shows at once, before any share is typed.
    EXPECT_EQ(page->warningLabel->text().value_or(""), "Sum of all installments should be 100");
    EXPECT_TRUE(shares[0]->isEnabled());
    EXPECT_EQ(shares[0]->text(), "");
    EXPECT_FALSE(validity.lastReport());

    struct Case {
        std::array<char const*, 4> shares;
        bool valid;
    };
    // The first two rows add up to 100, the second with decimals: 45.36 + 11.7 + 28.46 + 14.48.
    // The third also adds up to 100 but has a share of 80, so the sum alone is not enough. The
    // fourth reaches only 99.
    for (auto const& [texts, valid] : std::initializer_list<Case> {
             { { "40", "30", "20", "10" }, true },
             { { "45.36", "11.7", "28.46", "14.48" }, true },
             { { "80", "10", "5", "5" }, false },
             { { "40", "30", "20", "9" }, false },
         }) {
        SCOPED_TRACE(texts[0]);
        typeFour(shares, texts);
        EXPECT_EQ(validity.lastReport(), valid);
    }
    replaceText(shares[0], "80");
    EXPECT_EQ(shares[0]->warningLabel->text().value_or(""), "Installment % should be of two digit") << "80 is over 70";
    EXPECT_EQ(page->viewModel->flexIndexInvestmentModel->investmentMode, "V");

    // Going back to Fixed restores the shares of 25 and clears the sum's rule. The levels typed
    // before the switch are kept, so the page is valid again at once.
    ASSERT_TRUE(driver.tap(page->fixedButton));
    settle();
    EXPECT_TRUE(validity.lastReport()) << "fixed shares make the plan depend on the levels alone";
    EXPECT_EQ(page->warningLabel->text().value_or(""), "");
    EXPECT_EQ(page->viewModel->flexIndexInvestmentModel->firstSwitchExecutionEntry->switchPercentage, 25);
}

TEST_F(FlexIndexPagesScreenTest, aSavedFlexiblePlanReopensWithItsSharesAndIsValid)
{
    // The shares 40, 30, 20 and 10 add up to 100 and each level is a whole hundred, so the saved
    // plan meets both rules.
    auto model = FlexIndexInvestmentModel::fromDict(Dict::parse(R"({"investmentMode":"V","switchExecutionDetails":{
        "firstSwitchExecutionEntry":{"sensexLevelForSwitch":30000,"switchPercentage":40},
        "secondSwitchExecutionEntry":{"sensexLevelForSwitch":31000,"switchPercentage":30},
        "thirdSwitchExecutionEntry":{"sensexLevelForSwitch":32000,"switchPercentage":20},
        "fourthSwitchExecutionEntry":{"sensexLevelForSwitch":33000,"switchPercentage":10}}})"));
    // Nothing is typed or tapped after this, so the valid report below has to come from loading
    // the saved model.
    auto page = showInvestment(model);
    EXPECT_TRUE(page->flexibleButton->isSelected());
    EXPECT_EQ(page->firstPercentTextField->text(), "40.0");
    EXPECT_EQ(page->fourthValueTextField->text(), "33000.0");
    EXPECT_TRUE(validity.lastReport());
}

}

namespace {

// On the smallest phone, with a wrong value left and the next field typed into: each rule stays
// clear of the next field's caption, and the sum's rule scrolls into sight above the bottom bar
// (where the page ends, and ends before it shows).
class FlexIndexLevelsSmallPhoneTest : private test::PhoneScreen, public FlexIndexPagesScreenTest { };

TEST_F(FlexIndexLevelsSmallPhoneTest, eachRuleStandsClearOfTheNextFieldAndTheSumAboveTheBar)
{
    auto page = showInvestment();
    // Makes sure the small phone is in force. PhoneScreen is the first base class, so it is
    // constructed before the fixture that puts pages on the screen.
    ASSERT_EQ(page->view()->bounds().width(), 320);
    // The form is reached through the sum's rule, so that label has to stay a direct child of the
    // scroll view.
    auto* scroll = dynamic_cast<ui::ScrollView*>(page->warningLabel->superview());
    ASSERT_NE(scroll, nullptr);
    // The end is where the page's content stops in the window once scrolled down; at most 40
    // points may lie between it and the last level.
    EXPECT_LE(test::scrolledToEnd(*scroll) - test::frameInWindow(*page->fourthValueTextField).maxY(), 40)
        << "with no sum's rule to show, the page ends under its last fields, no white band below";
    auto shares = sharesOf(*page);
    auto levels = levelsOf(*page);
    // 150 is no whole hundred, so the first level keeps its warning while the rows below it are
    // laid out.
    typeFour(levels, { "150", "31000", "32000", "33000" });
    EXPECT_EQ(levels[0]->warningLabel->text().value_or(""), "Stage amount should be multiples of hundred");
    test::expectWarningClearOf(*levels[0], *levels[1]);

    ASSERT_TRUE(driver.tap(page->flexibleButton));
    settle();
    // The 80 brings up the first share's own warning. With 10 beside it and the last two shares
    // empty, the sum's rule is up as well.
    replaceText(shares[0], "80");
    replaceText(shares[1], "10");
    driver.dismissKeyboard();
    settle();
    EXPECT_EQ(shares[0]->warningLabel->text().value_or(""), "Installment % should be of two digit");
    test::expectWarningClearOf(*shares[0], *shares[1]);
    // Checked again, because the form has changed since the first time: it is now Flexible and
    // shows warnings under the shares too.
    test::expectWarningClearOf(*levels[0], *levels[1]);

    ASSERT_EQ(page->warningLabel->text().value_or(""), "Sum of all installments should be 100");
    // Measured anew, now that the sum's rule has become the last thing on the page.
    double end = test::scrolledToEnd(*scroll);
    EXPECT_LE(test::frameInWindow(*page->warningLabel).maxY(), end)
        << "scrolled to its end, the page shows the sum's rule above the bar under it";
    // The other bound: the page must not run on for more than 40 points below the rule either.
    EXPECT_LE(end - test::frameInWindow(*page->warningLabel).maxY(), 40);
    for (auto* level : levels)
        EXPECT_LE(test::frameInWindow(*level).maxY(), test::frameInWindow(*page->warningLabel).minY());
}

}

namespace {

// In the wizard on each phone, with a level left wrong and the shares adding to 95: the sum's rule,
// drawn as the fields' own warnings, scrolls up above the bar riding over the keyboard while the
// last level is typed (the page moving no farther than the level needs), and above the bar at rest
// once the keyboard goes.
using FlexIndexSumOnAPhoneTest = test::OnEachPhone<FlexIndexPagesScreenTest>;

TEST_P(FlexIndexSumOnAPhoneTest, theSumsRuleStaysInSightWhileTheLastLevelIsTypedAndAfter)
{
    auto wizard = instantiate<MakeFlexIndexViewController>(AppStoryboard::flexIndex);
    auto* page = openInvestmentPage(wizard, /*flexible=*/true);
    ASSERT_NE(page, nullptr);
    auto shares = sharesOf(*page);
    auto levels = levelsOf(*page);
    // These add up to 95, which keeps the sum's rule up throughout the test.
    typeFour(shares, { "40", "30", "20", "5" });
    // 30050 leaves 50 over a hundred, so a field's warning stands beside the sum's rule and the
    // two can be compared in font and colour. The fourth level is left for later, to be typed with
    // the keyboard in view.
    replaceText(levels[0], "30050");
    replaceText(levels[1], "31000");
    replaceText(levels[2], "32000");
    ASSERT_EQ(levels[0]->warningLabel->text().value_or(""), "Stage amount should be multiples of hundred");
    ASSERT_EQ(page->warningLabel->text().value_or(""), "Sum of all installments should be 100");
    EXPECT_EQ(page->warningLabel->font(), levels[0]->warningLabel->font()) << "drawn as the fields' warnings";
    EXPECT_EQ(page->warningLabel->textColor(), levels[0]->warningLabel->textColor());

    // Measured on each call rather than once, because the bar moves with the keyboard.
    auto barTop = [&wizard] { return test::frameInWindow(*wizard->bottomView).minY(); };
    auto pagesTop = test::frameInWindow(*wizard->pageViewController->view()).minY();
    // Typing leaves the keyboard up on the last level, and the checks from here to
    // dismissKeyboard() all look at the screen in that state.
    replaceText(levels[3], "33000");
    // A bar at rest ends exactly at the screen's height, as checked further down, so a smaller
    // bottom edge means it has been lifted.
    EXPECT_LT(test::frameInWindow(*wizard->bottomView).maxY(), GetParam().height) << "the bar rides over the keyboard";
    EXPECT_LE(test::frameInWindow(*levels[3]).maxY(), barTop()) << "the level typed above it";
    // Guards the other side: the form must not scroll so far that the level slips out above the
    // page area.
    EXPECT_GE(test::frameInWindow(*levels[3]).minY(), pagesTop);
    auto* form = dynamic_cast<ui::ScrollView*>(page->warningLabel->superview());
    ASSERT_NE(form, nullptr);
    test::scrolledToEnd(*form);
    EXPECT_LE(test::frameInWindow(*page->warningLabel).maxY(), barTop()) << "the sum's rule scrolls up above it";

    driver.dismissKeyboard();
    settle();
    EXPECT_EQ(test::frameInWindow(*wizard->bottomView).maxY(), GetParam().height);
    // Scrolled to the end once more, as the bar has dropped and barTop() now gives another
    // position than while typing.
    test::scrolledToEnd(*form);
    EXPECT_LE(test::frameInWindow(*page->warningLabel).maxY(), barTop()) << "the sum's rule above the bar at rest";
}

// While Level 3 is typed the bar rides over the keyboard; Level 4, under it, scrolls clear above
// it and takes the tap meant for it: the digits typed next go there, not into Level 3.
TEST_P(FlexIndexSumOnAPhoneTest, theLastLevelScrollsClearOfTheRidingBarAndTakesItsTap)
{
    auto wizard = instantiate<MakeFlexIndexViewController>(AppStoryboard::flexIndex);
    auto* page = openInvestmentPage(wizard, /*flexible=*/false);
    ASSERT_NE(page, nullptr);
    auto* scroll = dynamic_cast<ui::ScrollView*>(page->warningLabel->superview());
    ASSERT_NE(scroll, nullptr);
    replaceText(page->firstValueTextField, "30000");
    replaceText(page->secondValueTextField, "31000");
    replaceText(page->thirdValueTextField, "32000");
    // The setting the test needs: Level 3 holds the focus, so the keyboard is up and the bar is
    // lifted when the scroll begins.
    ASSERT_TRUE(page->thirdValueTextField->isFirstResponder());
    ASSERT_LT(test::frameInWindow(*wizard->bottomView).maxY(), GetParam().height) << "the bar rides over the keyboard";

    // Scrolls as far as the form goes, which must be enough to bring Level 4 out from under the
    // lifted bar.
    scroll->setContentOffset(scroll->maximumContentOffset());
    settle();
    double barTop = test::frameInWindow(*wizard->bottomView).minY();
    EXPECT_LE(test::frameInWindow(*page->fourthValueTextField).maxY(), barTop);
    EXPECT_GE(test::frameInWindow(*page->fourthValueTextField).minY(), test::frameInWindow(*wizard->pageViewController->view()).minY());
    ASSERT_TRUE(driver.tap(page->fourthValueTextField));
    settle();
    EXPECT_TRUE(page->fourthValueTextField->isFirstResponder());
    ASSERT_TRUE(driver.type(page->fourthValueTextField, "33000"));
    settle();
    // Both fields are read, since digits that went astray would lengthen the 32000 in Level 3 as
    // well as leave Level 4 empty.
    EXPECT_EQ(page->thirdValueTextField->text(), "32000");
    EXPECT_EQ(page->fourthValueTextField->text(), "33000");
}

// A share typed a key at a time, its first key bringing up the sum's rule and its second putting
// the sum right, with the levels' warnings shown: the page that moved up to show the rule keeps
// its place as the rule goes, so the share stays under the finger.
TEST_P(FlexIndexSumOnAPhoneTest, aShareThatPutsTheSumRightStaysUnderTheFinger)
{
    auto wizard = instantiate<MakeFlexIndexViewController>(AppStoryboard::flexIndex);
    auto* page = openInvestmentPage(wizard, /*flexible=*/true);
    ASSERT_NE(page, nullptr);
    auto shares = sharesOf(*page);
    auto levels = levelsOf(*page);
    // Each level leaves 50 over a hundred, so all four warnings are up and take their room while
    // the shares are typed.
    typeFour(levels, { "30050", "31050", "32050", "33050" });
    typeFour(shares, { "25", "25", "25", "25" });
    driver.dismissKeyboard();
    settle();
    // Each share starts and ends at 25. Cleared, it leaves the others at 75; the 2 makes 77 and
    // brings the rule up; the 5 makes 25 and the sum 100 again. A round therefore ends with the
    // shares it began with, and the next one starts from a right sum.
    for (auto* share : shares) {
        SCOPED_TRACE(share->name);
        ASSERT_TRUE(driver.tap(share));
        settle();
        driver.clear(share);
        settle();
        ASSERT_TRUE(driver.type(share, "2"));
        settle();
        ASSERT_EQ(page->warningLabel->text().value_or(""), "Sum of all installments should be 100");
        // Taken once the page has settled with the rule showing, as that is the place the share
        // must keep when the rule goes.
        double before = test::frameInWindow(*share).minY();
        ASSERT_TRUE(driver.type(share, "5"));
        settle();
        ASSERT_EQ(page->warningLabel->text().value_or(""), "");
        // Half a point is allowed for rounding. Only a move down is ruled out here; the next check
        // keeps the share above the bar.
        EXPECT_LE(test::frameInWindow(*share).minY(), before + 0.5) << "it does not jump down";
        EXPECT_LE(test::frameInWindow(*share).maxY(), test::frameInWindow(*wizard->bottomView).minY());
    }
}

// Shares adding up to 95 and the levels typed a row at a time, then Done: the sum's rule, left
// under the bar riding over the keyboard while the last level was typed, shows whole above the
// bar at rest without a scroll of the investor's, and the level stays in sight.
TEST_P(FlexIndexSumOnAPhoneTest, theSumsRuleShowsWholeOnceTheKeyboardGoes)
{
    auto wizard = instantiate<MakeFlexIndexViewController>(AppStoryboard::flexIndex);
    auto* page = openInvestmentPage(wizard, /*flexible=*/true);
    ASSERT_NE(page, nullptr);
    auto shares = sharesOf(*page);
    auto levels = levelsOf(*page);
    // 40 + 30 + 15 + 10 makes 95, so the rule is still up when the last level is done.
    std::array<char const*, 4> const shareTexts { "40", "30", "15", "10" };
    std::array<char const*, 4> const levelTexts { "30000", "31000", "32000", "33000" };
    // Typed tranche by tranche, a share and then its level, so the focus ends on Level 4, the
    // field closest to the rule.
    for (size_t index = 0; index < 4; ++index) {
        replaceText(shares[index], shareTexts[index]);
        replaceText(levels[index], levelTexts[index]);
    }
    ASSERT_EQ(page->warningLabel->text().value_or(""), "Sum of all installments should be 100");
    // The ASSERT also confirms that there was a keyboard to dismiss. No scrolling follows, so the
    // positions below are where the page came to rest by itself.
    ASSERT_TRUE(driver.dismissKeyboard());
    settle();
    auto rule = test::frameInWindow(*page->warningLabel);
    double pagesTop = test::frameInWindow(*wizard->pageViewController->view()).minY();
    EXPECT_LE(rule.maxY(), test::frameInWindow(*wizard->bottomView).minY()) << "not cut by the bar";
    EXPECT_GE(rule.minY(), pagesTop);
    EXPECT_GE(test::frameInWindow(*page->fourthValueTextField).minY(), pagesTop);
}

// Shares adding up to 95 and the levels typed; then the page scrolled up to the levels, and each
// level tapped, typed again and Done: the sum's rule, which a level does not set again and which
// holds Save back, shows whole above the bar at rest whichever level was typed, with that level
// wherever they fit together between the page's top and the bar (on the small phone the first level
// and the rule do not: the level gives way). With the shares adding up to 100 the rule says nothing
// and the page rests where the level's own need put it.
TEST_P(FlexIndexSumOnAPhoneTest, theSumsRuleShowsWholeAtRestAfterEachLevelIsTypedAgain)
{
    // The first round keeps the sum at 95 and the rule up; the second makes it 100. The second
    // shows that the page scrolls on for the rule only when there is a rule to show.
    for (bool holds : { true, false }) {
        SCOPED_TRACE(holds ? "the sum 95" : "the sum 100");
        auto wizard = instantiate<MakeFlexIndexViewController>(AppStoryboard::flexIndex);
        auto* page = openInvestmentPage(wizard, /*flexible=*/true);
        ASSERT_NE(page, nullptr);
        auto* form = dynamic_cast<ui::ScrollView*>(page->warningLabel->superview());
        ASSERT_NE(form, nullptr);
        auto levels = levelsOf(*page);
        std::array<char const*, 4> const levelTexts { "30000", "31000", "32000", "33000" };
        // Only the third share differs: 15 gives 95, 20 gives 100.
        typeFour(sharesOf(*page), { "40", "30", holds ? "15" : "20", "10" });
        typeFour(levels, levelTexts);
        ASSERT_TRUE(driver.dismissKeyboard());
        settle();
        ASSERT_EQ(page->warningLabel->text().value_or(""), holds ? "Sum of all installments should be 100" : "");
        if (holds) {
            ASSERT_FALSE(validity.lastReport()) << "the sum holds Save back";
        }
        // The top of the page area is read once, while the bar's top is measured on each call
        // because it rides with the keyboard.
        double pagesTop = test::frameInWindow(*wizard->pageViewController->view()).minY();
        auto barTop = [&wizard] { return test::frameInWindow(*wizard->bottomView).minY(); };
        for (size_t index = 0; index < levels.size(); ++index) {
            auto* level = levels[index];
            SCOPED_TRACE(level->name);
            // The investor scrolls up to the levels, no farther than the level needs to clear the bar.
            form->setContentOffset({ 0, 0 });
            // How far the level's bottom edge, with 10 points to spare, reaches below the bar's
            // top. With the edge at 500 and the bar at 470 it is 40, and the form scrolls by just
            // that; a level already clear leaves the form at its top.
            if (double under = test::frameInWindow(*level).maxY() + 10 - barTop(); under > 0)
                form->setContentOffset({ 0, under });
            settle();
            // The height from the top of the level's caption, which stands captionRise above the
            // field, down to the bottom of the rule. Both move together when the form scrolls, so
            // the span does not depend on the offset.
            double span = test::frameInWindow(*page->warningLabel).maxY() - (test::frameInWindow(*level).minY() - FormRows::captionRise);
            // Asks for 20 points more than the bare span, so a pair that only just fits is not
            // required to show together.
            bool fits = span + 20 <= barTop() - pagesTop;
            ASSERT_TRUE(driver.tap(level));
            settle();
            driver.clear(level);
            // The same text goes back in, so the level ends valid and the sum is as it was; only
            // the focus and the keyboard have come and gone.
            ASSERT_TRUE(driver.type(level, levelTexts[index]));
            settle();
            // The offset while the keyboard is still up, kept to be compared with where the page
            // rests afterwards.
            double editing = form->contentOffset().y;
            ASSERT_TRUE(driver.dismissKeyboard());
            settle();
            if (!holds) {
                // The page may settle back up once the keyboard goes, but it must not scroll
                // further down, as there is no rule to bring into sight.
                EXPECT_LE(form->contentOffset().y, editing + 0.5) << "the page rests where the level put it";
                EXPECT_GE(test::frameInWindow(*level).minY() - FormRows::captionRise, pagesTop);
                continue;
            }
            auto rule = test::frameInWindow(*page->warningLabel);
            // Holds for each level, whether or not the level fits as well: where there is no room
            // for both, the rule comes first.
            EXPECT_LE(rule.maxY(), barTop()) << "the rule stands whole above the bar";
            EXPECT_GE(rule.minY(), pagesTop);
            if (fits) {
                EXPECT_GE(test::frameInWindow(*level).minY() - FormRows::captionRise, pagesTop) << "with the level typed";
                EXPECT_LE(test::frameInWindow(*level).maxY(), barTop());
            } else {
                // Keeps the check above from being skipped unnoticed: if a level other than the
                // first, or any level on a phone 600 or taller, stops fitting with the rule, the
                // test fails here.
                EXPECT_TRUE(GetParam().height < 600 && index == 0) << "only the small phone's first level is that far from the rule";
            }
        }
    }
}

// Runs each of the TEST_P cases above once for every size in phoneSizes, and phoneName labels the
// runs so that a failure tells which phone it came from.
INSTANTIATE_TEST_SUITE_P(Phones, FlexIndexSumOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}
