// The unclaimed-amounts entry as a finger uses it: a folio, then one of its schemes, then the
// detail of both; what stops it without a scheme, and a folio list that is empty.
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/LeftMenu/View/RUDDetailViewController.h"
#include "app/Modules/LeftMenu/View/RUDViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toolbar.h"
#include "tests/support/FolioLookupReplies.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/support/SignInTestSupport.h"
#include "tests/unit/app/CustomViews/PickerOf.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// The fixture base gives these tests show, settle, driver, script and requestsTo. The helpers add
// the two steps that repeat here: opening the entry form, and confirming a picker choice through
// the Done button of its toolbar.
class RUDEntryTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    RUDViewController* open()
    {
        auto screen = show<RUDViewController>(AppStoryboard::leftMenu);
        settle();
        // The shared pointer is local to this method, so the raw pointer handed back is good only
        // as long as the screen that was shown keeps the controller.
        return screen.get();
    }
    // Confirms a picker the way a finger does, through the toolbar above it, because selecting a
    // row alone does not press Done. The ASSERT macros return from this helper and not from the
    // test that called it, so a failure here is recorded while the caller runs on.
    void done(ui::TextField* field)
    {
        auto* bar = dynamic_cast<ui::Toolbar*>(field->inputAccessoryView.get());
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(driver.tapBarButton(bar->itemWithTitle("Done")));
        settle();
    }
    /// Done on the folio at `row` of the open folio picker, then on the scheme at `schemeRow`.
    void pick(RUDViewController& form, int row, std::optional<int> schemeRow)
    {
        // The folio picker must be open already: after open() it is when the list has folios, but
        // for a later pick the test has to tap the folio field first.
        ASSERT_TRUE(form.folioNumberTextField->isFirstResponder());
        ASSERT_TRUE(driver.selectPickerRow(test::pickerOf(form.folioNumberTextField), row));
        done(form.folioNumberTextField);
        // Without a scheme row the helper stops after the folio, for a folio whose schemes are
        // refused or a test that wants the scheme wheel left open.
        if (!schemeRow)
            return;
        ASSERT_TRUE(form.schemeNameTextField->isFirstResponder()) << "the scheme picker opens by itself";
        ASSERT_TRUE(driver.selectPickerRow(test::pickerOf(form.schemeNameTextField), *schemeRow));
        done(form.schemeNameTextField);
    }
};

}

TEST_F(RUDEntryTest, aFolioThenAllSchemesOpensTheDetailOfBoth)
{
    script("/folio/active-list", test::folioListReply({ "F1", "F2" }, false));
    script("/folio/schemes", test::schemeListReply({ { "Scheme One", "S1" } }));
    // The amount is sent as the plain text "1000"; the detail shows it as "₹ 1,000", so the last
    // check also covers the grouping and the currency sign.
    script("/folio/unclaimed/info", test::envelope(true, "OK", Dict { { "unClaimedDividends", { { { "amount", "1000" } } } } }));
    auto* form = open();
    EXPECT_TRUE(form->folioNumberTextField->isFirstResponder()) << "the folio picker opens with the list, inactive folios too";
    auto* folios = test::pickerOf(form->folioNumberTextField);
    ASSERT_NE(folios, nullptr);
    EXPECT_EQ(folios->textForRow(1, 0), "F2");

    // Before a folio, the scheme field has nothing to offer.
    ASSERT_TRUE(driver.tap(form->schemeNameTextField));
    EXPECT_TRUE(isToastShown("No Scheme found"));
    EXPECT_FALSE(form->schemeNameTextField->isFirstResponder());

    ASSERT_TRUE(driver.tap(form->folioNumberTextField));
    // Scheme row 0 is "All Schemes", which the form puts ahead of the schemes in the reply. With
    // one scheme scripted, row 0 is all of them and row 1 is S1.
    pick(*form, 0, 0);
    EXPECT_EQ(dict::parse(requestsTo("/folio/schemes").at(0).body), (Dict { { "folioNumber", "F1" } }));
    EXPECT_EQ(form->folioNumberTextField->text(), "F1");
    EXPECT_EQ(form->schemeNameTextField->text(), "All Schemes");

    ASSERT_TRUE(driver.tap("submitButton"));
    settle();
    auto* detail = driver.visible<RUDDetailViewController>();
    ASSERT_NE(detail, nullptr);
    auto sent = requestsTo("/folio/unclaimed/info");
    ASSERT_EQ(sent.size(), 1u);
    // The choice of all schemes travels as the code "ALL", not as the title in the field or as a
    // missing key.
    EXPECT_EQ(dict::parse(sent[0].body), (Dict { { "folioNumber", "F1" }, { "schemeCode", "ALL" } }));
    EXPECT_TRUE(driver.isTextShown("₹ 1,000"));
}

TEST_F(RUDEntryTest, anotherFolioForgetsTheSchemeAndSubmittingThenWarns)
{
    script("/folio/active-list", test::folioListReply({ "F1", "F2" }, false));
    // Two replies for one path are used up in the order they are scripted: the first answers for
    // F1, the second refuses F2.
    script("/folio/schemes", test::schemeListReply({ { "Scheme One", "S1" } }));
    script("/folio/schemes", test::envelope(false, "No schemes in this folio"));
    auto* form = open();
    pick(*form, 0, 1);
    EXPECT_EQ(form->viewModel.schemeCode, "S1");

    ASSERT_TRUE(driver.tap(form->folioNumberTextField));
    // No scheme row can be given here, because the refused reply leaves no scheme picker to open.
    pick(*form, 1, std::nullopt);
    EXPECT_TRUE(isToastShown("No schemes in this folio"));
    EXPECT_EQ(form->schemeNameTextField->text(), "");
    // Checking the emptied text is not enough: a code left behind would let Submit send S1
    // together with F2.
    EXPECT_EQ(form->viewModel.schemeCode, std::nullopt) << "no scheme of F1 goes with F2";

    ASSERT_TRUE(driver.tap("submitButton"));
    settle();
    EXPECT_EQ(form->schemeNameTextField->warningLabel->text(), "Source Scheme is required");
    EXPECT_EQ(driver.visible<RUDDetailViewController>(), nullptr);
    // Turning to the folio field takes the warning off the scheme field, though no scheme has been
    // chosen yet.
    ASSERT_TRUE(driver.tap(form->folioNumberTextField));
    EXPECT_EQ(form->schemeNameTextField->warningLabel->text(), "");
}

TEST_F(RUDEntryTest, anEmptyFolioListOpensNothingAndTheFolioFieldAsksAgain)
{
    // One empty reply is for the load of the screen and one for the tap on the folio field, which
    // asks the server again.
    script("/folio/active-list", test::folioListReply({}, false));
    script("/folio/active-list", test::folioListReply({}, false));
    auto* form = open();
    EXPECT_FALSE(form->folioNumberTextField->isFirstResponder());
    // An empty list stays silent on load; the toast waits until the investor taps the field.
    EXPECT_FALSE(isToastShown("No Folios found"));
    ASSERT_TRUE(driver.tap(form->folioNumberTextField));
    settle();
    EXPECT_EQ(requestsTo("/folio/active-list").size(), 2u);
    EXPECT_TRUE(isToastShown("No Folios found"));
    EXPECT_FALSE(form->folioNumberTextField->isFirstResponder());
}

namespace {

using RUDEntryOnAPhoneTest = test::OnEachPhone<RUDEntryTest>;

}

// Submit tapped while the scheme wheel opened by itself warns; the scheme then chosen answers
// the warning, and it stays answered on the way back from the detail.
TEST_P(RUDEntryOnAPhoneTest, aSchemeChosenAfterTheWarningClearsIt)
{
    script("/folio/active-list", test::folioListReply({ "F1" }, false));
    script("/folio/schemes", test::schemeListReply({ { "Scheme One", "S1" } }));
    script("/folio/unclaimed/info", test::envelope(true, "OK", Dict { { "unClaimedDividends", { { { "amount", "1000" } } } } }));
    auto* form = open();
    // The wheel is left open on purpose, so that Submit is tapped with a scheme picker showing and
    // nothing confirmed.
    pick(*form, 0, std::nullopt);
    ASSERT_TRUE(form->schemeNameTextField->isFirstResponder()) << "the scheme wheel opens by itself";
    // A reference to the label itself, so that the later checks read the same label after the
    // detail has come and gone.
    auto const& warning = *form->schemeNameTextField->warningLabel;

    ASSERT_TRUE(driver.tap("submitButton"));
    settle();
    EXPECT_EQ(warning.text(), "Source Scheme is required");
    // Row 0 is already "All Schemes" when the wheel opens, yet it counts as a choice once Done is
    // tapped, and that must clear the warning.
    ASSERT_TRUE(driver.selectPickerRow(test::pickerOf(form->schemeNameTextField), 0));
    done(form->schemeNameTextField);
    EXPECT_EQ(form->schemeNameTextField->text(), "All Schemes");
    EXPECT_EQ(warning.text(), "");

    ASSERT_TRUE(driver.tap("submitButton"));
    settle();
    auto* detail = driver.visible<RUDDetailViewController>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(driver.tap("backButton"));
    settle();
    // The form has to be back in front before its fields are read, or the checks below would say
    // nothing about the return.
    ASSERT_EQ(driver.visible<RUDDetailViewController>(), nullptr);
    EXPECT_EQ(form->schemeNameTextField->text(), "All Schemes");
    EXPECT_EQ(warning.text(), "");
}

// Runs the test once for each entry of test::phoneSizes, with test::phoneName naming the runs.
INSTANTIATE_TEST_SUITE_P(Phones, RUDEntryOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);
