// The rollover value page driven as a person would: the folio's bounds, the three modes, the
// request body and what follows the reply.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/Rollover/View/RolloverValueViewController.h"
#include "app/Modules/Rollover/ViewModel/RolloverValueViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/support/SignInTestSupport.h"
#include "tests/support/PhoneScreen.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Opens the value page on a scheme built from dictionaries, chooses a folio, enters a value and
// checks the warning, the state of Submit and the body sent. The free figures bound what may be
// entered, while the totals are displayed; they lie 500 and 2 above the free ones, so 1000 free
// shows as 1500 in total and mixed-up labels are noticed. No value passes before a folio is
// chosen, so the tests go through chooseFolio first. submit returns the request body without its
// key and collects the keys separately, which lets bodies be compared whole.
Dict folio(std::string const& number, double freeAmount, double freeUnits)
{
    return { { "folioNumber", number },
        { "currentValue", Dict { { "freeValueAmount", freeAmount }, { "freeValueUnits", freeUnits },
                              { "totalCurrentValueAmount", freeAmount + 500 }, { "totalCurrentValueUnits", freeUnits + 2 } } } };
}

class RolloverValueScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // The scheme is handed over before the page is shown, so the page has it from its first
    // appearance. Each call shows a new page as the root, which lets one test open several.
    std::shared_ptr<RolloverValueViewController> open(Dict const& scheme)
    {
        auto page = instantiate<RolloverValueViewController>(AppStoryboard::rollover);
        page->initializeViewModel(RolloverSchemeModel::fromDict(scheme));
        showRoot(page);
        settle();
        return page;
    }

    // Code and name are fixed, so only the folios differ between tests. An empty list gives a
    // scheme with nothing to choose.
    static Dict fundA(std::vector<Dict> folios)
    {
        return { { "schemeCode", "RS1" }, { "schemeName", "Fund A" }, { "folioDetails", Dict(folios) } };
    }

    // Opens the wheel, turns it to the row, counted from 0 in the order of the folios, and
    // confirms. A failed ASSERT returns from this helper only; the calling test goes on.
    void chooseFolio(RolloverValueViewController& page, int row)
    {
        ASSERT_TRUE(driver.tap(page.folioTextField));
        ASSERT_TRUE(driver.selectPickerRow(page.pickerView.get(), row));
        page.folioSelected();
        settle();
    }

    // Absent text and empty text both read as "", so one comparison covers having no warning.
    std::string warning(RolloverValueViewController const& page) const
    {
        return page.valueTextField->warningLabel->text().value_or("");
    }

    // Returns nothing when Submit cannot be tapped, when no new create request follows, or when
    // its body does not parse, so a caller's single check on the result covers all three. A body
    // also comes back when the reply is a refusal, since it is taken from the request.
    std::optional<Dict> submit(RolloverValueViewController& page, net::FakeReply reply)
    {
        script("/rollover/create", std::move(reply));
        // Earlier create requests stay on record, so only a larger count shows that this tap sent
        // one. After one successful submit, the next must bring the count to 2.
        auto before = requestsTo("/rollover/create").size();
        if (!driver.tap(page.submitButton))
            return std::nullopt;
        settle();
        auto sent = requestsTo("/rollover/create");
        if (sent.size() <= before)
            return std::nullopt;
        auto body = dict::parse(sent.back().body);
        if (body) {
            // The key differs from request to request and would spoil a comparison of whole
            // bodies, so it is moved to keys. A body without one adds an empty string, which keeps
            // the entries in step with the parsed bodies.
            keys.push_back(dict::string(*body, "idempotencyKey").value_or(""));
            body->erase("idempotencyKey");
        }
        return body;
    }

    /// The approval key of each create request sent, in order.
    std::vector<std::string> keys;
};

// Begins with no folio, then checks F1's bounds, the body sent and the success page, and ends with
// a second request from the same page for a much larger amount.
TEST_F(RolloverValueScreenTest, anAmountIsCheckedAgainstTheFreeAmountAndSentAsTyped)
{
    auto page = open(fundA({ folio("F1", 1000, 15.5), folio("F2", 20000000, 3) }));
    EXPECT_EQ(page->schemeNameLabel->text(), "Fund A");
    EXPECT_EQ(page->folioTextField->text(), "");
    EXPECT_EQ(page->availableAmountLabel->text(), "₹ 0.0");
    EXPECT_EQ(page->totalUnitsLabel->text(), "0.0");
    EXPECT_FALSE(page->submitButton->isEnabled());
    // Typed before a folio is chosen, so that the same 5 can turn valid without further typing
    // once F1 allows 1 to 1000.
    replaceText(page->valueTextField, "5");
    EXPECT_FALSE(page->submitButton->isEnabled()) << "before a folio, every value fails";

    chooseFolio(*page, 0);
    EXPECT_EQ(page->folioTextField->text(), "F1");
    EXPECT_EQ(page->availableAmountLabel->text(), "₹ 1000.0");
    EXPECT_EQ(page->availableUnitsLabel->text(), "15.5");
    EXPECT_EQ(page->totalAmountLabel->text(), "₹ 1500.0");
    EXPECT_TRUE(page->submitButton->isEnabled()) << "the value is checked again against the chosen folio";

    struct Case {
        char const* text;
        std::string warning;
        bool valid;
    };
    // Both bounds are inclusive: 1 and 1000 pass, 0.5 and 1000.01 do not. The order matters at the
    // end, because the spelled-out amount and the request below use the 1000 left by the last
    // case.
    Case const cases[] = {
        { "1000.01", "Maximum amount should be ₹ 1000.0", false },
        { "0.5", "Minimum amount should be ₹ 1.0", false },
        { "abc", "Only numbers are allowed", false },
        { "1", "", true },
        { "1000", "", true },
    };
    for (auto const& c : cases) {
        // Adds the typed text to the message of a failure inside the loop.
        SCOPED_TRACE(c.text);
        replaceText(page->valueTextField, c.text);
        EXPECT_EQ(warning(*page), c.warning);
        EXPECT_EQ(page->submitButton->isEnabled(), c.valid);
        EXPECT_EQ(page->submitButton->alpha(), c.valid ? 1.0 : 0.5);
    }
    EXPECT_EQ(page->amoutSpellLabel->text(), "One Thousand Rupees Only");

    auto body = submit(*page, test::envelope(true, "Created", Dict { { "transactionId", "RO7" } }));
    ASSERT_TRUE(body);
    // In Amount mode the units go out as 0; the all-units test shows the reverse, with the amount
    // at 0.
    EXPECT_EQ(*body, (Dict { { "amount", 1000 }, { "folioNumber", "F1" }, { "rolloverMode", "Amount" }, { "schemeCode", "RS1" },
                         { "schemeName", "Fund A" }, { "units", 0 } }));
    auto* success = dynamic_cast<TransactionSuccessViewController*>(stack->topViewController());
    ASSERT_NE(success, nullptr);
    EXPECT_TRUE(driver.isTextShown("You have successfully initiated a Roll Over Transaction."));

    // A large amount keeps its half: it is read and sent in double precision.
    stack->popViewController(false);
    settle();
    // F2 has 20000000 free, which leaves room for the large amount that F1 would refuse.
    chooseFolio(*page, 1);
    replaceText(page->valueTextField, "12345678.5");
    EXPECT_TRUE(page->submitButton->isEnabled());
    body = submit(*page, test::envelope(true, "Created", Dict { { "transactionId", "RO8" } }));
    ASSERT_TRUE(body);
    // In single precision 12345678.5 would become 12345678, since between 8388608 and 16777216 a
    // float holds whole numbers only.
    EXPECT_EQ(dict::number(*body, "amount"), 12345678.5);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].size(), 36u);
    EXPECT_NE(keys[0], keys[1]) << "a created request's page sends the next one under a new key";
}

// 3000 fits F1's 5000 but not F2's 1000. Nothing is typed after the change of folio, so the
// warning can only come from checking the value again.
TEST_F(RolloverValueScreenTest, choosingAFolioWithLessFreeValueTurnsTheValueInvalidAtOnce)
{
    auto page = open(fundA({ folio("F1", 5000, 40), folio("F2", 1000, 15.5) }));
    chooseFolio(*page, 0);
    replaceText(page->valueTextField, "3000");
    EXPECT_TRUE(page->submitButton->isEnabled());
    chooseFolio(*page, 1);
    EXPECT_FALSE(page->submitButton->isEnabled());
    EXPECT_EQ(warning(*page), "Maximum amount should be ₹ 1000.0");
}

TEST_F(RolloverValueScreenTest, allUnitsTakesTheChosenFoliosFreeUnits)
{
    auto page = open(fundA({ folio("F1", 1000, 15.5), folio("F2", 1000, 0), folio("F3", 1000, 40.25) }));
    chooseFolio(*page, 0);
    // This typed amount must not survive the change of mode: it is overwritten with F1's 15.5
    // units and the field is locked.
    replaceText(page->valueTextField, "500");
    ASSERT_TRUE(driver.tap(page->allUnits));
    settle();
    EXPECT_EQ(page->valueTextField->text(), "15.5");
    EXPECT_FALSE(page->valueTextField->isEnabled());
    EXPECT_EQ(page->amoutSpellLabel->text(), "");
    EXPECT_TRUE(page->submitButton->isEnabled());

    // The page is still in all-units mode, so a new folio refills the field. F2 has 0 free units,
    // which is under the minimum, and Submit goes off although the investor typed nothing.
    chooseFolio(*page, 1);
    EXPECT_EQ(page->valueTextField->text(), "0.0") << "the new folio's free units";
    EXPECT_EQ(warning(*page), "Minimum units should be greater than 1.0");
    EXPECT_FALSE(page->submitButton->isEnabled());

    chooseFolio(*page, 2);
    EXPECT_EQ(page->valueTextField->text(), "40.25");
    auto body = submit(*page, test::envelope(true, "Created", Dict { { "transactionId", "RO9" } }));
    ASSERT_TRUE(body);
    EXPECT_EQ(dict::number(*body, "amount"), 0);
    EXPECT_EQ(dict::number(*body, "units"), 40.25);
    EXPECT_EQ(dict::string(*body, "rolloverMode"), "AllUnits");
    EXPECT_EQ(dict::string(*body, "folioNumber"), "F3");
}

// Runs with three, four and five decimals, each on a new page. The filled-in value is let through
// with all of them, while the same digits typed by hand are held to three.
TEST_F(RolloverValueScreenTest, allUnitsSendsTheFreeUnitsAsReceivedHoweverManyDecimals)
{
    for (auto const* units : { "15.125", "15.1234", "15.12345" }) {
        SCOPED_TRACE(units);
        // The reply carries this double, and the very same one must be in the request, so no
        // decimal may be lost between the field's text and the body.
        auto const received = std::stod(units);
        auto page = open(fundA({ folio("F1", 1000, received) }));
        chooseFolio(*page, 0);
        ASSERT_TRUE(driver.tap(page->allUnits));
        settle();
        EXPECT_EQ(page->valueTextField->text(), units);
        EXPECT_EQ(warning(*page), "");
        auto body = submit(*page, test::envelope(true, "Created", Dict { { "transactionId", "RO10" } }));
        ASSERT_TRUE(body) << "Submit is enabled";
        EXPECT_EQ(dict::number(*body, "units"), received);

        // Returns from the success page to the value page, where the same number is now typed in
        // units mode.
        stack->popViewController(false);
        settle();
        ASSERT_TRUE(driver.tap(page->unitButton));
        replaceText(page->valueTextField, units);
        // The length stands for the decimals: "15.125" has 6 characters and passes, while
        // "15.1234" and "15.12345" have 7 and 8 and get the warning.
        EXPECT_EQ(warning(*page), std::string(units).size() > 6 ? "Units can have at most 3 decimals" : "")
            << "what the investor types keeps its rule";
    }
}

TEST_F(RolloverValueScreenTest, unitsAndBackToAmountClearTheValue)
{
    auto page = open(fundA({ folio("F1", 1000, 15.5) }));
    chooseFolio(*page, 0);
    ASSERT_TRUE(driver.tap(page->unitButton));
    EXPECT_EQ(page->valueTextField->placeholder(), "Enter Units");
    // The lowest number of units that passes; 15.5, all the free units, is the highest, and 15.6
    // is already too many.
    replaceText(page->valueTextField, "1");
    EXPECT_TRUE(page->submitButton->isEnabled()) << "exactly 1 passes";
    replaceText(page->valueTextField, "15.6");
    EXPECT_EQ(warning(*page), "Exceeding available free units");
    // Back to a valid value, since submit needs the button enabled.
    replaceText(page->valueTextField, "15.5");

    // A refused request keeps the page as it was and says why.
    auto body = submit(*page, test::envelope(false, "Rollover window closed"));
    ASSERT_TRUE(body);
    EXPECT_EQ(dict::number(*body, "units"), 15.5);
    EXPECT_EQ(dict::string(*body, "rolloverMode"), "NoOfUnits");
    EXPECT_TRUE(isToastShown("Rollover window closed"));
    EXPECT_EQ(stack->topViewController(), page.get());
    EXPECT_TRUE(page->submitButton->isEnabled());

    // Changing the mode empties the field without complaint: an empty value brings no warning, yet
    // it does not enable Submit either.
    ASSERT_TRUE(driver.tap(page->amountButton));
    EXPECT_EQ(page->valueTextField->text(), "");
    EXPECT_TRUE(page->valueTextField->isEnabled());
    EXPECT_EQ(page->valueTextField->placeholder(), "Enter Amount");
    EXPECT_EQ(warning(*page), "");
    EXPECT_FALSE(page->submitButton->isEnabled());
}

// Covers two kinds of absent data: a scheme with no folios at all, and a folio that has a number
// but no holdings.
TEST_F(RolloverValueScreenTest, aSchemeWithoutFoliosOrHoldingsLeavesEveryValueInvalid)
{
    auto page = open(fundA({}));
    ASSERT_TRUE(driver.tap(page->folioTextField));
    page->folioSelected();
    EXPECT_EQ(page->folioTextField->text(), "") << "Done on an empty picker chooses nothing";

    // Without "currentValue" the free amount reads as 0.0. The maximum then lies below the minimum
    // of 1, so even the 1 typed below fails.
    auto bare = open(fundA({ Dict { { "folioNumber", "F9" } } }));
    chooseFolio(*bare, 0);
    EXPECT_EQ(bare->availableUnitsLabel->text(), "0.0");
    EXPECT_EQ(bare->availableAmountLabel->text(), "₹ 0.0");
    replaceText(bare->valueTextField, "1");
    EXPECT_FALSE(bare->submitButton->isEnabled());
}

// On a 320x568 phone: the caption floating over the chosen folio stands well apart from the
// scheme's name above it, and Submit still ends on the screen.
class SmallRolloverValueScreenTest : private test::PhoneScreen, public RolloverValueScreenTest { };

// PhoneScreen is the first base class, so it is constructed before the rollover fixture and its
// screen.
TEST_F(SmallRolloverValueScreenTest, theFoliosCaptionStandsApartFromTheSchemesName)
{
    auto page = open(fundA({ folio("F1", 1000, 15.5) }));
    // The distances below mean something only at this width, so it is asserted before they are
    // measured.
    ASSERT_EQ(page->view()->bounds().width(), 320);
    chooseFolio(*page, 0);
    ASSERT_EQ(page->folioTextField->placeholderLabel->superview(), page->folioTextField.get());
    using test::frameInWindow;
    // Window coordinates grow downwards, so the caption's top minus the name's bottom is the gap
    // between them: 100 and 90 would give 10, and 8 is the least that passes.
    EXPECT_GE(frameInWindow(*page->folioTextField->placeholderLabel).minY() - frameInWindow(*page->schemeNameLabel).maxY(), 8);
    EXPECT_LE(frameInWindow(*page->submitButton).maxY(), 568);
}

}
