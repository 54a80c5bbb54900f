// The review rows: what each row shows and hides for the codes a request can carry, and the
// amount, frequency, transfer-type and top-up texts behind them.
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewBankTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewCellHeight.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewDistributorTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewFolioTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewPaymentInfoTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSIPTopUpTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSchemeTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSourceTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTargetTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTransferOptionTableViewCell.h"
#include "app/Storyboards/AppStoryboard.h"
#include "app/Storyboards/Storyboards.h"
#include "platform/json/Dict.h"
#include "platform/ui/StackView.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// The distributor row's colours for its "Yes" and "No" texts.
constexpr ui::Color green = ui::Color::rgb255(57, 181, 74);
constexpr ui::Color red = ui::Color::rgb255(242, 22, 22);

class ReviewCellsTest : public ::testing::Test {
protected:
    // Runs before each test's body, so the nibs are registered by the time a test asks for its
    // first cell.
    ReviewCellsTest() { registerReviewCellNibs(); }

    // Makes a new cell at each call, so a table's case does not inherit hidden views or texts from
    // the case before. A missing nib is reported as a failed expectation, since an ASSERT cannot
    // be used in a function that returns a value.
    template<class Cell>
    std::shared_ptr<Cell> cell()
    {
        auto made = getView<Cell>();
        EXPECT_NE(made, nullptr);
        return made;
    }

    test::ManualClockScope clock; // dates read in the clock's zone
};

TEST_F(ReviewCellsTest, distributorRowFollowsTheEuinCode)
{
    // The inputs stand first, then what the row must show. rowsHidden covers the ARN and EUIN rows
    // together, and subBrokerHidden both sub-broker rows.
    struct Case {
        char const* why;
        std::optional<std::string> euinOpted, euinName, euinCode, subBrokerARN, subBrokerCode;
        std::string shown;
        ui::Color color;
        bool rowsHidden;
        std::string euinText;
        bool subBrokerHidden;
    };
    // Only N and a missing code read as "No"; every other code here, even the unknown Q, reads as
    // "Yes". The EUIN text joins name and code with a slash, so with both missing just "/" is
    // left, while Z replaces it whatever the name and code are.
    Case const cases[] = {
        { "Y without an EUIN", "Y", {}, {}, {}, {}, "Yes", green, false, "/", true },
        { "Y with an EUIN", "Y", "Ann", "E1", {}, {}, "Yes", green, false, "Ann/E1", true },
        { "N is direct", "N", "Ann", "E1", {}, {}, "No", red, true, "Ann/E1", true },
        { "no code is direct", {}, {}, {}, {}, {}, "No", red, true, "/", true },
        { "Z is the self-declaration", "Z", "Ann", "E1", {}, {}, "Yes", green, false, "Self Declaration", true },
        { "an unknown code goes through a distributor", "Q", "Ann", "E1", {}, {}, "Yes", green, false, "Ann/E1", true },
        { "a sub-broker code alone shows no sub-broker", "Y", {}, {}, {}, "SB9", "Yes", green, false, "/", true },
        { "a sub-broker ARN shows both rows", "Y", {}, {}, "ARN-7", {}, "Yes", green, false, "/", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto row = cell<ReviewDistributorTableViewCell>();
        DistributorModel model;
        model.euinOpted = c.euinOpted;
        model.euinName = c.euinName;
        model.euinCode = c.euinCode;
        model.arnNumber = "12345";
        model.subBrokerARN = c.subBrokerARN;
        model.subBrokerCode = c.subBrokerCode;
        row->configureCellFor(DistributorViewModel { model });
        EXPECT_EQ(row->distributorOptionLabel->text(), c.shown);
        EXPECT_EQ(row->distributorOptionLabel->textColor(), c.color);
        EXPECT_EQ(row->arnView->isHidden(), c.rowsHidden);
        EXPECT_EQ(row->euinView->isHidden(), c.rowsHidden);
        // Checked for hidden rows as well: with N the label still holds "Ann/E1", and only the
        // view around it is hidden.
        EXPECT_EQ(row->euinOptionLabel->text(), c.euinText);
        EXPECT_EQ(row->arnLabel->text(), "12345");
        // Both rows follow the ARN alone. A code of "SB9" without an ARN shows neither, and an ARN
        // without a code shows both.
        EXPECT_EQ(row->subBrokerARNView->isHidden(), c.subBrokerHidden);
        EXPECT_EQ(row->subBrokerCodeView->isHidden(), c.subBrokerHidden);
    }
}

TEST_F(ReviewCellsTest, rowsWithoutAViewModelKeepWhatTheyShow)
{
    // The same cell is configured twice, first to "No" and then with nothing, which must neither
    // clear the text nor reset it to a default.
    auto row = cell<ReviewDistributorTableViewCell>();
    row->configureCellFor(DistributorViewModel { DistributorModel { .euinOpted = "N" } });
    row->configureCellFor(std::nullopt);
    EXPECT_EQ(row->distributorOptionLabel->text(), "No");
    auto folio = cell<ReviewFolioTableViewCell>();
    // Read from the cell as loaded, so the check holds whatever caption the nib carries. Only a
    // real folio number turns it into "SIP".
    auto caption = folio->transactionTypeLabel->text();
    folio->configureCell(std::nullopt);
    EXPECT_EQ(folio->transactionTypeLabel->text(), caption);
    folio->configureCell(std::string("F1"));
    EXPECT_EQ(folio->folioNumberLabel->text(), "F1");
    EXPECT_EQ(folio->transactionTypeLabel->text(), "SIP");
}

TEST_F(ReviewCellsTest, targetAndPurchaseSchemeRowsShowTheDividendOption)
{
    // One set of codes is given to two kinds of row, with an expected dividend text for each,
    // because they differ on an unknown code.
    struct Case {
        char const* why;
        std::optional<std::string> investmentOption, dividendOption;
        std::string targetOption;
        bool dividendHidden;
        std::string targetDividend, purchaseDividend;
    };
    // The investment option must be exactly "DIVIDEND" for the dividend row to show; "Dividend"
    // hides it even with dividend code Y. For Z the target row leaves the text empty while the
    // purchase row treats anything but Y as a payout.
    Case const cases[] = {
        { "reinvest", "DIVIDEND", "Y", "Dividend", false, "Re-Invest", "Re-Invest" },
        { "payout", "DIVIDEND", "N", "Dividend", false, "Payout", "Payout" },
        { "an unknown code: the target row shows it empty, the purchase row as payout", "DIVIDEND", "Z", "Dividend", false,
            "", "Payout" },
        { "growth", "GROWTH", "Y", "Growth", true, "", "" },
        { "dividend in other letters is no dividend scheme", "Dividend", "Y", "Dividend", true, "", "" },
        { "no option", {}, {}, "", true, "", "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto target = cell<ReviewTargetTableViewCell>();
        target->configureCell(TargetSchemeCellViewModel { TargetSchemeModel {
            .dividendOption = c.dividendOption, .investmentOption = c.investmentOption, .schemeName = "Equity Fund" } });
        EXPECT_EQ(target->targetSchemeLabel->text(), "Equity Fund");
        EXPECT_EQ(target->invesmentOptionLabel->text(), c.targetOption);
        EXPECT_EQ(target->dividentOptionView->isHidden(), c.dividendHidden);
        EXPECT_EQ(target->dividentOptionLabel->text(), c.targetDividend);

        auto scheme = cell<ReviewSchemeTableViewCell>();
        PurchaseSchemeModel purchase { .dividendOption = c.dividendOption, .investmentOption = c.investmentOption };
        scheme->configureCellFor(PurchaseSchemeCellViewModel { purchase, "F1" });
        // The purchase row shows the code as it came, "DIVIDEND", where the target row above turns
        // it into "Dividend".
        EXPECT_EQ(scheme->invesmentOptionLabel->text(), c.investmentOption.value_or(""));
        EXPECT_EQ(scheme->dividentOptionView->isHidden(), c.dividendHidden);
        // For a scheme without dividends the text is empty as well as hidden, even though the
        // model carries Y.
        EXPECT_EQ(scheme->dividentOptionLabel->text(), c.purchaseDividend);
    }
}

TEST_F(ReviewCellsTest, purchaseAndFlexIndexRows)
{
    auto scheme = cell<ReviewSchemeTableViewCell>();
    scheme->configureCellFor(PurchaseSchemeCellViewModel { { .amount = 5000, .schemeName = "Liquid Fund" }, "F1" });
    // The rupee sign is followed by two spaces, and the amount has a decimal even when whole: 5000
    // gives "5000.0".
    EXPECT_EQ(scheme->investmentAmountLabel->text(), "\u20B9  5000.0");
    EXPECT_EQ(scheme->folioLabel->text(), "F1");
    EXPECT_EQ(scheme->schemeNameLabel->text(), "Liquid Fund");
    // The same cell again with an empty model: a missing amount is shown as 0.0, so the earlier
    // 5000.0 must not remain.
    scheme->configureCellFor(PurchaseSchemeCellViewModel { {}, "" });
    EXPECT_EQ(scheme->investmentAmountLabel->text(), "\u20B9  0.0");

    auto target = cell<ReviewTargetTableViewCell>();
    // The model says dividend with re-investment, but the flex index row ignores both codes and
    // shows growth.
    target->configureCellForFlexIndex(
        PurchaseSchemeCellViewModel { { .dividendOption = "Y", .investmentOption = "DIVIDEND", .schemeName = "Index Fund" }, "" });
    EXPECT_EQ(target->invesmentOptionLabel->text(), "Growth");
    EXPECT_TRUE(target->dividentOptionView->isHidden());

    // The third way to fill a target row. It goes on with the cell that the flex index left at
    // "Growth", so both texts have to be written anew.
    target->configureCellForSTP(STPTargetSchemeCellViewModel { { .dividendOption = "N", .investmentOption = "DIVIDEND" } });
    EXPECT_EQ(target->invesmentOptionLabel->text(), "DIVIDEND"); // as the model holds it
    EXPECT_EQ(target->dividentOptionLabel->text(), "Payout");
}

TEST_F(ReviewCellsTest, sourceRowShowsFolioAndScheme)
{
    auto source = cell<ReviewSourceTableViewCell>();
    source->configureCellFor(SourceSchemeViewModel { { .folioNumber = "F1", .schemeName = "Debt Fund" } });
    EXPECT_EQ(source->folioNumberLabel->text(), "F1");
    EXPECT_EQ(source->sourceSchemLabel->text(), "Debt Fund");
    // Another view model fills the same row. It has no scheme name, and the label must become
    // empty instead of keeping "Debt Fund" beside the new folio.
    source->configureCellFor(InstantRedeemSchemeCellVM { { .folioNumber = "F2" } });
    EXPECT_EQ(source->folioNumberLabel->text(), "F2");
    EXPECT_EQ(source->sourceSchemLabel->text(), "");
}

TEST_F(ReviewCellsTest, stpTransferOptionRow)
{
    // The four flags follow the order of the row's views: amount, instalments, day of transfer,
    // end date.
    struct Case {
        char const* why;
        char const* json;
        std::string frequency, type;
        bool amountHidden, installmentHidden, dayHidden, endDateHidden;
        std::string day, installments;
    };
    // Days count from Sunday as 1, so 4 is Wednesday; "Mon" is no number and leaves the text
    // empty, yet the day row stays. That row shows for weekly (OW) only. Daily (BZ) swaps the end
    // date for the instalment count, and type V alone hides the amount. A missing type reads as a
    // fixed amount, a missing count as 0.
    Case const cases[] = {
        { "weekly fixed amount on day 4", R"({"frequency":"OW","stpDay":"4","stpType":"F"})", "Weekly", "Fixed Amount", false,
            true, false, false, "Wednesday", "0" },
        { "weekly on day 1", R"({"frequency":"OW","stpDay":"1","stpType":"F"})", "Weekly", "Fixed Amount", false, true, false,
            false, "Sunday", "0" },
        { "weekly on a day that is no number", R"({"frequency":"OW","stpDay":"Mon"})", "Weekly", "Fixed Amount", false, true,
            false, false, "", "0" },
        { "capital appreciation hides the amount", R"({"frequency":"OM","stpDay":"5","stpType":"V"})", "Monthly",
            "Capital Appreciation", true, true, true, false, "", "0" },
        { "daily counts instalments and has no end date", R"({"frequency":"BZ","stpType":"T","noOfInstallments":12})",
            "Daily", "Flex STP", false, false, true, true, "", "12" },
        { "no codes", R"({})", "", "Fixed Amount", false, true, true, false, "", "0" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto row = cell<ReviewTransferOptionTableViewCell>();
        // The parsed value is dereferenced unchecked, so each case's text must be valid JSON.
        auto model = STPTransferOptionModel::fromDict(*dict::parse(c.json));
        // Set on the model because no case's JSON has an amount. The label is filled in every
        // case, also where capital appreciation hides its view.
        model.amount = 2500;
        row->configureCellFor(STPTransferOptionCellViewModel { model });
        EXPECT_EQ(row->amountLabel->text(), "\u20B9  2500.0");
        EXPECT_EQ(row->frequenceLabel->text(), c.frequency);
        EXPECT_EQ(row->typeLabel->text(), c.type);
        EXPECT_EQ(row->amountView->isHidden(), c.amountHidden);
        EXPECT_EQ(row->installmentView->isHidden(), c.installmentHidden);
        EXPECT_EQ(row->dayOfTransaferView->isHidden(), c.dayHidden);
        EXPECT_EQ(row->endDateView->isHidden(), c.endDateHidden);
        EXPECT_EQ(row->installmentLabel->text(), c.installments);
        // A hidden day row's text is left unchecked; the empty day in those cases is only a
        // filler.
        if (!c.dayHidden) {
            EXPECT_EQ(row->dayOfTransferLabel->text(), c.day);
        }
    }
}

// The review sizes a card as it first shows, before its labels take their font, and again after
// every layout pass, which stretches the column's foot to the card's height: all the same.
TEST_F(ReviewCellsTest, aCardIsAsTallAsTheRowsItShowsWhateverItWasLaidOutAt)
{
    // One cell is used throughout, since the test is about what earlier layouts and settings leave
    // behind.
    auto row = cell<ReviewTransferOptionTableViewCell>();
    auto configure = [&row](char const* json) {
        row->configureCellFor(STPTransferOptionCellViewModel { STPTransferOptionModel::fromDict(*dict::parse(json)) });
    };
    configure(R"({"frequency":"OM","stpDay":"5","stpType":"F"})");
    // Measured before the test lays the cell out; every later height is compared with this one.
    double fresh = reviewCellHeight(*row);
    double width = row->frame().width();
    // Too tall, too short, then exact. The width stays the same, so only the height given could
    // change the result, and the measured height must not follow it.
    for (double height : { fresh + 60, fresh - 40, fresh }) {
        row->setFrame({ 0, 0, width, height });
        row->layoutIfNeeded();
        EXPECT_NEAR(reviewCellHeight(*row), fresh, 0.01) << "laid out " << height << " high";
    }
    // Read while the amount is still shown and laid out. Hiding it must take off the view's own
    // height and 4 more: a view 30 high would make the card 34 lower.
    double pitch = row->amountView->frame().height() + 4;
    configure(R"({"frequency":"OM","stpDay":"5","stpType":"V"})");
    // Stops here if the amount is still shown, because the height compared next would then mean
    // nothing.
    ASSERT_TRUE(row->amountView->isHidden());
    EXPECT_NEAR(reviewCellHeight(*row), fresh - pitch, 0.01) << "the hidden amount gives its room back";
    // Back to type F on the same cell, so hiding a row and showing it again must leave no trace in
    // the height.
    configure(R"({"frequency":"OM","stpDay":"5","stpType":"F"})");
    EXPECT_NEAR(reviewCellHeight(*row), fresh, 0.01) << "and takes it again";
}

TEST_F(ReviewCellsTest, sipAndSwpTransferOptionRows)
{
    // A SIP has no transfer type, instalment count or day, so those three rows are hidden while
    // the amount and both dates stay.
    auto row = cell<ReviewTransferOptionTableViewCell>();
    row->configureCellFor(SipTransferOptionCellViewModel {
        { .amount = 1000, .endDate = "01-Jan-2030", .startDate = "01-Jan-2026", .frequency = "Q" } });
    EXPECT_EQ(row->amountLabel->text(), "\u20B9  1000.0");
    EXPECT_EQ(row->frequenceLabel->text(), "Quarterly");
    EXPECT_EQ(row->startDateLabel->text(), "01-Jan-2026");
    EXPECT_EQ(row->endDateLabel->text(), "01-Jan-2030");
    EXPECT_TRUE(row->typeView->isHidden());
    EXPECT_FALSE(row->amountView->isHidden());
    EXPECT_TRUE(row->installmentView->isHidden());
    EXPECT_TRUE(row->dayOfTransaferView->isHidden());

    auto swp = cell<ReviewTransferOptionTableViewCell>();
    swp->configureCellFor(SWPTransferOptionCellViewModel { { .frequency = "H", .swpType = "V" } });
    // No amount was given, so the label reads 0.0, though type V hides the view that holds it.
    EXPECT_EQ(swp->amountLabel->text(), "\u20B9  0.0");
    EXPECT_EQ(swp->frequenceLabel->text(), "Half Yearly");
    EXPECT_EQ(swp->typeLabel->text(), "Capital Appreciation");
    EXPECT_TRUE(swp->amountView->isHidden());
    // Reusing the cell matters here: type V hid the amount, and T must bring it back into view.
    swp->configureCellFor(SWPTransferOptionCellViewModel { { .frequency = "Y", .swpType = "T" } });
    EXPECT_EQ(swp->typeLabel->text(), "Flex STP");
    EXPECT_EQ(swp->frequenceLabel->text(), "Yearly");
    EXPECT_FALSE(swp->amountView->isHidden());
}

TEST_F(ReviewCellsTest, paymentAndBankRows)
{
    // The account row is hidden when the payment has no account number, independently of the bank
    // name, which is shown in every case.
    struct Case {
        char const* why;
        std::optional<std::string> mode, account;
        std::string shown;
        bool accountHidden;
    };
    // Only EC gives the standing instruction text; a missing mode falls back to the same text as
    // OTM.
    Case const cases[] = {
        { "standing instruction", "EC", "1234", "Standing Instruction/Biller", false },
        { "one-time mandate", "OTM", "1234", "OTM(One Time Mandate)", false },
        { "no mode and no account", {}, {}, "OTM(One Time Mandate)", true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto row = cell<ReviewPaymentInfoTableViewCell>();
        PaymentInfoModel payment;
        payment.paymentMode = c.mode;
        payment.accountNumber = c.account;
        payment.bankName = "ZORV Bank";
        row->configureCellFor(PaymentInfoCellViewModel { payment });
        EXPECT_EQ(row->paymentOptionLabel->text(), c.shown);
        EXPECT_EQ(row->accNumberView->isHidden(), c.accountHidden);
        EXPECT_EQ(row->bankNameLabel->text(), "ZORV Bank");
    }

    // One bank serves both rows below, payout description included, so the difference between them
    // comes from the configuring call and not from the data.
    BankModel bank;
    bank.bankName = "ZORV Bank";
    bank.bankAcNo = "999";
    bank.ifscCode = "ZORV0001";
    bank.payoutDescription = "NEFT";
    auto payout = cell<ReviewBankTableViewCell>();
    payout->configureCellFor(BankViewModel { bank });
    EXPECT_EQ(payout->payoutLabel->text(), "NEFT");
    EXPECT_FALSE(payout->payoutStackView->isHidden());
    auto instant = cell<ReviewBankTableViewCell>();
    instant->configureCellForInstantRedeem(BankViewModel { bank });
    EXPECT_EQ(instant->accountNumberLabel->text(), "999");
    EXPECT_EQ(instant->ifscLabel->text(), "ZORV0001");
    // Hidden although the bank has "NEFT" as its payout description: an instant redemption row
    // does not offer that choice of text.
    EXPECT_TRUE(instant->payoutStackView->isHidden());
}

TEST_F(ReviewCellsTest, sipTopUpRow)
{
    // Captions are expected along with values, because the row reuses one pair of labels for
    // amount or percentage and another for cap amount or cap date.
    struct Case {
        char const* why;
        SIPTopUpModel model;
        std::string amountCaption, amountValue, capCaption, capValue, frequency;
    };
    // A percentage above 0 wins over the amount: 10 with 500 shows "10.0", while 0 shows "500.0".
    // A cap date that is not empty wins over the cap amount, and "01-Mar-2025" is cut to
    // "Mar-2025". One that cannot be read keeps the date caption with an empty value instead of
    // falling back to the amount. Missing amounts read 0.0, and a missing frequency is empty.
    Case const cases[] = {
        { "a percentage", { .amount = 500, .frequency = "Y", .capAmount = 9000, .percentage = 10 }, "SIP TopUp Percentage",
            "10.0", "SIP TopUp Cap Amount", "9000.0", "Yearly" },
        { "percentage 0 shows the amount", { .amount = 500, .frequency = "H", .percentage = 0 }, "SIP TopUp Amount", "500.0",
            "SIP TopUp Cap Amount", "0.0", "Half Yearly" },
        { "a cap date", { .capAmount = 9000, .capMonthYear = "01-Mar-2025" }, "SIP TopUp Amount", "0.0", "SIP TopUp Cap Date",
            "Mar-2025", "" },
        { "a cap date that does not read", { .capMonthYear = "March 2025" }, "SIP TopUp Amount", "0.0", "SIP TopUp Cap Date",
            "", "" },
        { "an empty cap date is none", { .capAmount = 7500.5, .capMonthYear = "" }, "SIP TopUp Amount", "0.0",
            "SIP TopUp Cap Amount", "7500.5", "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto row = cell<ReviewSIPTopUpTableViewCell>();
        row->configureCell(SIPTopUpReviewViewModel { c.model });
        EXPECT_EQ(row->amountOrPercentageLabel->text(), c.amountCaption);
        EXPECT_EQ(row->amountOrPercentageValueLabel->text(), c.amountValue);
        EXPECT_EQ(row->capAmountLabel->text(), c.capCaption);
        EXPECT_EQ(row->capAmountValueLable->text(), c.capValue);
        EXPECT_EQ(row->frequencyValueLabel->text(), c.frequency);
    }
}

}
