// The change-of-dividend screen driven as a person would: from a holding and from the
// floating button, the terms and the confirmation, and the replies that fail or come late.
#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/FormRows.h"
#include "app/Modules/ChangeDividend/View/ChangeDividendViewController.h"
#include "app/Modules/ChangeDividend/ViewModel/ChangeDividendViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/support/SignInTestSupport.h"
#include "tests/unit/app/CustomViews/PickerOf.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Drives the change-of-dividend screen through taps, picker rows and alert buttons, and checks
// what it shows and what it sends. Replies are scripted by path, usually before open() pushes the
// screen, and settle() lets them arrive. A picker row is chosen in two steps: the row is set on
// the picker, then the test calls folioSelected() or schemeSelected() to commit it. One layout
// test runs once per phone size, and the last test works on the view model alone, without a
// screen.
constexpr char const* folioPath = "/folio/reinvest/folio/list?=";

Dict scheme(std::string const& name, std::string const& code, std::string const& reinvest)
{
    return { { "schemeName", name }, { "schemeCode", code }, { "reinvest", reinvest } };
}

// Wraps the records under the key the scheme call reads. A delay holds the reply back on the
// test's clock, so that a reply asked for later can overtake it.
net::FakeReply schemes(std::vector<Dict> list, double delay = 0)
{
    auto reply = test::envelope(true, "OK", Dict { { "reinvestSchemeDTOs", Dict(list) } });
    reply.delay = delay;
    return reply;
}

class ChangeDividendScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    /// The screen pushed over a stand-in chooser, loaded but with no reply yet.
    std::shared_ptr<ChangeDividendViewController> open(std::optional<Dict> prefill)
    {
        // A plain controller lies at the bottom of the stack, so leaving the screen can be seen as
        // the stack going back to one controller.
        showRoot(std::make_shared<ui::ViewController>());
        auto screen = instantiate<ChangeDividendViewController>(AppStoryboard::changeDivident);
        // The prefill goes in before the push, because the screen shows its folio as soon as it is
        // pushed. Without a prefill the call is skipped and the screen keeps the view model it
        // starts with.
        if (prefill)
            screen->initViewModel(prefill);
        stack->pushViewController(screen, false);
        return screen;
    }

    // The order counts: without a prefill the screen chooses the first folio given here.
    void scriptFolios(std::vector<std::string> folios)
    {
        auto list = Dict::array();
        for (auto const& folio : folios)
            list.push_back(folio);
        script(folioPath, test::envelope(true, "OK", Dict { { "folioMap", list } }));
    }

    bool submitEnabled(ChangeDividendViewController const& screen) const { return screen.submitButton->isEnabled(); }
};

TEST_F(ChangeDividendScreenTest, fromAHoldingTheSchemeIsChosenAndConfirmSendsTheOtherOption)
{
    // The holding's folio and scheme are both second in their lists, so a screen that simply took
    // the first row of either would fail here.
    scriptFolios({ "F0", "F1" });
    script("/F1/scheme/reinvest", schemes({ scheme("A", "S1", "N"), scheme("B", "S2", "Y") }));
    auto screen = open(Dict { { "folioNumber", "F1" }, { "schemeCode", "S2" } });
    EXPECT_EQ(screen->folioTextField->text(), "F1") << "at once";
    EXPECT_FALSE(submitEnabled(*screen));
    settle();

    // One request, although the folio was known at once and the folio list arrived afterwards: the
    // list's arrival must not ask for the same schemes again.
    ASSERT_EQ(requestsTo("/scheme/reinvest").size(), 1u);
    EXPECT_EQ(screen->schemeTextField->text(), "B");
    EXPECT_EQ(screen->schemeNameLabel->text(), "B");
    auto const& line = screen->currentDividendInfoLabel->attributedText();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->string(), "(Currently Chosen dividend option: Re-Invest)");
    // The line changes style within itself, so it comes as three runs; the middle one is in
    // Roboto-Medium.
    ASSERT_EQ(line->runs().size(), 3u);
    EXPECT_EQ(line->runs()[1].attributes.font->fontName, "Roboto-Medium");
    // S2 stands at "Y", reinvest, so payout is the option left to change to. It is selected and
    // enabled, while the current option is neither.
    EXPECT_TRUE(screen->payoutButton->isSelected() && screen->payoutButton->isEnabled());
    EXPECT_FALSE(screen->reinvestButton->isSelected() || screen->reinvestButton->isEnabled());
    EXPECT_TRUE(submitEnabled(*screen));

    // Cancel in the confirmation sends nothing.
    ASSERT_TRUE(driver.tap(screen->submitButton));
    settle();
    // Submit leads to the terms first; agreeing to them brings up the confirmation alert, and the
    // request waits for Confirm there.
    ASSERT_TRUE(driver.tap("agreeButton"));
    settle();
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_TRUE(driver.isTextShown("Do you want to change the Dividend Options?"));
    ASSERT_TRUE(driver.tapAlertAction("Cancel"));
    settle();
    EXPECT_TRUE(requestsTo("/transaction/reinvest").empty());

    // The change's reply is scripted after the Cancel check, since up to that point no such
    // request may go out. The whole path from Submit is then walked again.
    script("/transaction/reinvest", test::envelope(true, "Registered", Dict::object()));
    ASSERT_TRUE(driver.tap(screen->submitButton));
    settle();
    ASSERT_TRUE(driver.tap("agreeButton"));
    settle();
    ASSERT_TRUE(driver.tapAlertAction("Confirm"));
    settle();
    auto sent = requestsTo("/transaction/reinvest");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    // The option sent is the one asked for, not the current one: S2 has "Y", so "N" goes out.
    EXPECT_EQ(dict::parse(sent[0].body), (Dict { { "folioNo", "F1" }, { "reInvestOpt", "N" }, { "schemeCode", "S2" } }));
    EXPECT_TRUE(driver.isTextShown("Your request for change in dividend options has been received successfully."));
    ASSERT_TRUE(driver.tapAlertAction("OK"));
    settle();
    EXPECT_EQ(stack->viewControllers().size(), 1u) << "OK returns to the chooser";
}

TEST_F(ChangeDividendScreenTest, fromTheButtonTheFirstFolioIsChosenAndAPayoutSchemeAsksForReinvestment)
{
    scriptFolios({ "F0", "F1" });
    // Scheme A is at payout and can be changed to reinvestment. Scheme Z has an empty option, so
    // there is nothing to change from, and choosing it must leave Submit disabled.
    script("/F0/scheme/reinvest", schemes({ scheme("A", "S1", "N"), scheme("Z", "S9", "") }));
    auto screen = open(std::nullopt);
    EXPECT_FALSE(screen->schemeTextField->isEnabled()) << "no folio yet";
    settle();
    EXPECT_EQ(screen->folioTextField->text(), "F0");
    EXPECT_TRUE(screen->schemeTextField->isEnabled());
    EXPECT_EQ(screen->schemeTextField->text(), "") << "nothing chosen without a tap";
    EXPECT_FALSE(submitEnabled(*screen));

    ASSERT_TRUE(driver.tap(screen->schemeTextField));
    ASSERT_TRUE(driver.selectPickerRow(test::pickerOf(screen->schemeTextField), 1));
    screen->schemeSelected();
    EXPECT_FALSE(submitEnabled(*screen)) << "a scheme without an option cannot be changed";

    ASSERT_TRUE(driver.tap(screen->schemeTextField));
    ASSERT_TRUE(driver.selectPickerRow(test::pickerOf(screen->schemeTextField), 0));
    screen->schemeSelected();
    EXPECT_EQ(screen->currentDividendInfoLabel->text().value_or(""), "(Currently Chosen dividend option: Payout)");
    EXPECT_TRUE(screen->reinvestButton->isSelected() && screen->reinvestButton->isEnabled());
    EXPECT_FALSE(screen->payoutButton->isEnabled());
    EXPECT_TRUE(submitEnabled(*screen));

    // A refused change leaves the choice as it was.
    script("/transaction/reinvest", test::envelope(false, "Option locked"));
    ASSERT_TRUE(driver.tap(screen->submitButton));
    settle();
    ASSERT_TRUE(driver.tap("agreeButton"));
    settle();
    ASSERT_TRUE(driver.tapAlertAction("Confirm"));
    settle();
    // Scheme A came with "N", so the request asks for "Y", the reverse of the test above.
    EXPECT_EQ(dict::string(*dict::parse(lastRequest().body), "reInvestOpt"), "Y");
    EXPECT_TRUE(isToastShown("Option locked"));
    EXPECT_TRUE(submitEnabled(*screen));
    EXPECT_EQ(stack->topViewController(), screen.get());

    // Another folio clears the scheme, its option line and Submit.
    script("/F1/scheme/reinvest", schemes({ scheme("C", "S3", "Y") }));
    ASSERT_TRUE(driver.tap(screen->folioTextField));
    ASSERT_TRUE(driver.selectPickerRow(test::pickerOf(screen->folioTextField), 1));
    screen->folioSelected();
    // Checked before settle(), so the clearing is seen to come from the choice of folio itself and
    // not from the arrival of F1's schemes.
    EXPECT_EQ(screen->schemeTextField->text(), "");
    EXPECT_EQ(screen->currentDividendInfoLabel->text().value_or(""), "");
    EXPECT_FALSE(submitEnabled(*screen));
    settle();
    EXPECT_EQ(screen->schemeListModel.size(), 1u);
}

TEST_F(ChangeDividendScreenTest, aSchemeListForAFolioNoLongerChosenIsDropped)
{
    scriptFolios({ "F0", "F1" });
    // F0's reply takes 5 seconds and F1's none, so F1's list arrives first although it is asked
    // for second.
    script("/F0/scheme/reinvest", schemes({ scheme("Late", "L1", "Y") }, 5));
    script("/F1/scheme/reinvest", schemes({ scheme("Current", "C1", "N") }));
    auto screen = open(std::nullopt);
    // The folio list arrives and F0's schemes are asked for; their reply is late.
    ASSERT_TRUE(shell.runUntil([&] { return requestsTo("/F0/scheme/reinvest").size() == 1; }));
    ASSERT_EQ(screen->folioTextField->text(), "F0");
    // The overlay covers the screen while F0's list is out, so no tap gets through; the folio
    // changes underneath it.
    EXPECT_FALSE(driver.tap(screen->folioTextField));
    // Sets row 1, which is F1, on the picker directly, and folioSelected() commits it as the
    // picker's own choice would.
    test::pickerOf(screen->folioTextField)->selectRow(1, 0, false);
    screen->folioSelected();
    ASSERT_TRUE(shell.runUntil([&] { return screen->schemeListModel.size() == 1; }));
    // Six seconds carry the clock past F0's delay of 5, so the late reply has had its chance to
    // overwrite the list.
    driver.advance(6);
    settle();
    ASSERT_EQ(screen->schemeListModel.size(), 1u);
    // Both lists hold one scheme, so the size cannot tell them apart; the code can. "L1" here
    // would mean the late reply had replaced F1's.
    EXPECT_EQ(screen->schemeListModel[0].schemeCode, "C1");

    ASSERT_TRUE(driver.tap(screen->schemeTextField));
    screen->schemeSelected();
    EXPECT_EQ(screen->schemeTextField->text(), "Current");
}

TEST_F(ChangeDividendScreenTest, failedAndEmptyListsKeepTheScreenAndSayWhy)
{
    script(folioPath, test::envelope(false, "Service down"));
    auto screen = open(std::nullopt);
    settle();
    EXPECT_TRUE(isToastShown("Service down"));
    EXPECT_TRUE(screen->folioViewModels.empty());

    // Tapping the folio field loads the list again; an empty scheme list answers the scheme field.
    scriptFolios({ "F0" });
    script("/F0/scheme/reinvest", schemes({}));
    driver.advance(10);
    ASSERT_TRUE(driver.tap(screen->folioTextField));
    settle();
    EXPECT_EQ(screen->folioTextField->text(), "F0");
    ASSERT_TRUE(driver.tap(screen->schemeTextField));
    // With no schemes to pick from, the tap must not open the picker: the field gives up the focus
    // and a toast answers instead.
    EXPECT_FALSE(screen->schemeTextField->isFirstResponder());
    EXPECT_TRUE(isToastShown("No Data Found"));
}

using ChangeDividendOnAPhoneTest = test::OnEachPhone<ChangeDividendScreenTest>;

// Until a scheme is chosen its name and option lines take no room; once chosen they stand
// between the field and the options, and a folio chosen again closes them up once more.
TEST_P(ChangeDividendOnAPhoneTest, theSchemesLinesTakeRoomOnlyOnceChosen)
{
    scriptFolios({ "F0", "F1" });
    // A long name, so the name line is given more to fit than a single letter when the rows are
    // checked for overlap and for the phone's height.
    script("/F0/scheme/reinvest", schemes({ scheme("Aditya Equity Savings Fund - Regular Plan Growth", "S1", "N") }));
    script("/F1/scheme/reinvest", schemes({ scheme("C", "S3", "Y") }));
    auto screen = open(std::nullopt);
    settle();
    auto top = [](ui::View const& view) { return test::frameInWindow(view).minY(); };
    auto caption = driver.find("optionCaption");
    ASSERT_NE(caption, nullptr);
    // Measured once, before a scheme is chosen. The last call of expectClosedUp() uses the same
    // value, so the caption has to come back to its first distance from where the field stood.
    double fieldFoot = test::frameInWindow(*screen->schemeTextField).maxY();
    auto expectClosedUp = [&] {
        EXPECT_TRUE(screen->schemeNameLabel->isHidden());
        EXPECT_TRUE(screen->currentDividendInfoLabel->isHidden());
        // The field keeps only its warning's room.
        EXPECT_LE(top(*caption) - fieldFoot, CustomTextField::warningTop + CustomTextField::warningHeight + FormRows::gap + 0.01)
            << "no band where the lines hide";
    };
    expectClosedUp();

    ASSERT_TRUE(driver.tap(screen->schemeTextField));
    ASSERT_TRUE(driver.selectPickerRow(test::pickerOf(screen->schemeTextField), 0));
    screen->schemeSelected();
    settle();
    // Listed from top to bottom. The loop compares neighbours, so six rows give five pairs: the
    // foot of the upper one may touch the top of the lower one but not pass it. Submit has no row
    // below it, so its foot is checked against the phone's height afterwards.
    ui::View const* const rows[] = { screen->schemeTextField, screen->schemeNameLabel, screen->currentDividendInfoLabel, caption,
        screen->reinvestButton, screen->submitButton };
    for (size_t index = 0; index + 1 < std::size(rows); ++index) {
        EXPECT_FALSE(rows[index]->isHidden()) << rows[index]->name;
        EXPECT_LE(test::frameInWindow(*rows[index]).maxY(), top(*rows[index + 1])) << rows[index]->name << " over " << rows[index + 1]->name;
    }
    EXPECT_LE(test::frameInWindow(*screen->submitButton).maxY(), GetParam().height);

    ASSERT_TRUE(driver.tap(screen->folioTextField));
    ASSERT_TRUE(driver.selectPickerRow(test::pickerOf(screen->folioTextField), 1));
    screen->folioSelected();
    settle();
    expectClosedUp();
}

INSTANTIATE_TEST_SUITE_P(Phones, ChangeDividendOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

// Looks at the prefill in the view model alone. With a prefill, clearing keeps the scheme code,
// because it is still needed to find the row once the list arrives; without one, clearing empties
// it.
TEST(ChangeDividendViewModelTest, thePrefillCountsOnlyAsTextAndIsSpentByTheFirstChoice)
{
    ChangeDividendViewModel holding(Dict { { "folioNumber", "F1" }, { "schemeCode", "S2" } });
    EXPECT_TRUE(holding.isRedirectFromMyFolioList());
    holding.clearAllSchemeData();
    EXPECT_EQ(holding.schemeCode.value(), "S2") << "kept while the pre-filled scheme is to be chosen";
    std::vector<FoliosSchemesModel> list { { "A", "S1", "N" }, { "B", "S2", "Y" }, { "B2", "S2", "N" } };
    // "S2" appears at rows 1 and 2, and the first match wins. An empty list gives -1, which stands
    // for no row.
    EXPECT_EQ(holding.getSelectedSchemeRowInCaseOfMyFolioList(list), 1);
    EXPECT_EQ(holding.getSelectedSchemeRowInCaseOfMyFolioList({}), -1);

    ChangeDividendViewModel none(std::nullopt);
    EXPECT_FALSE(none.isRedirectFromMyFolioList());
    // A missing name becomes empty text, and the lower-case "y" does not count as reinvestment.
    none.schemeSelected({ std::nullopt, "S1", "y" });
    EXPECT_EQ(none.schemeName.value(), "");
    EXPECT_EQ(none.currentDividentOptionName(), "Payout") << "only \"Y\" reinvests";
    none.clearAllSchemeData();
    EXPECT_EQ(none.schemeCode.value(), "");
}

}
