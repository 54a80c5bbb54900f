// The review rows' nibs: a column of caption-and-value rows each, so that a hidden row takes no place.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewBankTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewDistributorTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewFolioTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewPaymentInfoTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSIPTopUpTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSchemeTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSourceTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTargetTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTransferOptionTableViewCell.h"
#include "app/Modules/InitiateTransaction/Redemption/View/Cell/RedeemAmountTableViewCell.h"
#include "app/Modules/InitiateTransaction/Switch/View/Cell/ReviewAmountTableViewCell.h"
#include "app/Storyboards/ReviewCellParts.h"
#include "platform/ui/Nib.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Window.h"

namespace plenwick {

namespace {

using namespace reviewCells;

// Lays out the review table's cells and registers each layout under the name its cell is asked for
// by. A layout function receives a new cell and a builder, describes its rows as a table of names,
// captions and member pointers, and lets addRows build the views and connect the cell's outlets in
// table order. Cells that are only rows go through layoutRows; the distributor, source and value
// cells call column, addRows and endColumn themselves, in that order, because each needs something
// layoutRows has no room for. The layouts put no values in the value labels.
void layoutDistributor(ReviewDistributorTableViewCell& cell, ui::SceneBuilder& b)
{
    using C = ReviewDistributorTableViewCell;
    // Five rows are counted here: the one built by hand below and the four from addRows. The count
    // sets the cell's height, 8 + 5 * 28 + 8 = 156, so it must follow any row added or removed.
    auto* rows = column(cell, b, 5);
    auto* option = b.add<ui::StackView>("distributorOptionView", { 0, 0, rowWidth(), rowHeight }, rows);
    // Adding a view under a parent does not make a stack arrange it; this second call does. A row
    // left out of it would keep its fixed frame at the top of the column and would not close up
    // when hidden.
    rows->addArrangedSubview(option->shared_from_this());
    auto* caption = b.add<LightContentLabel>("distributorCaption", { 0, 0, captionWidth, rowHeight }, option);
    caption->setText("Through Distributor");
    option->addArrangedSubview(caption->shared_from_this());
    // This value is a plain ui::Label with its own medium font, while addRow makes each value a
    // DarkContentLabel. That is why the row is built by hand rather than listed with the others.
    cell.distributorOptionLabel = b.add<ui::Label>("distributorOptionLabel", { captionWidth + 8, 0, rowWidth() - captionWidth - 8, rowHeight }, option);
    cell.distributorOptionLabel->setFont(AppFonts::medium(14));
    option->addArrangedSubview(cell.distributorOptionLabel->shared_from_this());
    // The same spacing and distribution as addRow's rows, so this row's value lines up with those
    // below. With a row width of 343 each half gets (343 - 8) / 2 = 167.5 points, whatever the
    // widths in the frames above.
    option->setSpacing(8);
    option->setDistribution(ui::StackViewDistribution::FillEqually);
    // Each of these four rows also connects its own stack, so the cell can hide them one by one
    // and the rows beneath move up.
    addRows(cell, b, rows, {
        { "arnView", "ARN", "arnCaption", "arnLabel", &C::arnLabel, &C::arnView },
        { "euinView", "EUIN", "euinCaption", "euinOptionLabel", &C::euinOptionLabel, &C::euinView },
        { "subBrokerARNView", "Sub-Broker ARN", "subBrokerARNCaption", "subBrokerARNLabel", &C::subBrokerARNLabel, &C::subBrokerARNView },
        { "subBrokerCodeView", "Sub-Broker Code", "subBrokerCodeCaption", "subBrokerCodeLabel", &C::subBrokerCodeLabel, &C::subBrokerCodeView },
    });
    // The foot has to be the last arranged view: rows added after it would sit below the space it
    // takes up.
    endColumn(b, rows);
}

void layoutSource(ReviewSourceTableViewCell& cell, ui::SceneBuilder& b)
{
    using C = ReviewSourceTableViewCell;
    // The heading belongs to the content view, not to the column, so hiding rows never moves it.
    // It ends at 8 + 24 = 32, and the column starts at 40.
    cell.sourceDetailHeader = b.add<GridHeadingLabel>("sourceDetailHeader", { 16, 8, rowWidth(), 24 }, cell.contentView());
    cell.sourceDetailHeader->setText("Source Details");
    auto* rows = column(cell, b, 2, 40);
    // The scheme row passes nullptr for its row stack only to reach the next field, the caption's
    // outlet. The fields are positional, so leaving the nullptr out would put the caption's
    // pointer where a stack's is expected.
    addRows(cell, b, rows, {
        { "folioView", "Folio Number", "folioCaption", "folioNumberLabel", &C::folioNumberLabel },
        { "schemeView", "Source Scheme", "sourceSchemeTitle", "sourceSchemLabel", &C::sourceSchemLabel, nullptr, &C::sourceSchemeTitle },
    });
    endColumn(b, rows);
}

void layoutReviewTargetCell(ReviewTargetTableViewCell& cell, ui::SceneBuilder& b)
{
    using C = ReviewTargetTableViewCell;
    // layoutRows takes the height from the number of entries, here 8 + 3 * 28 + 8 = 100, so a row
    // can be added without changing a count. Only the dividend row connects its stack for hiding.
    layoutRows(cell, b, {
        { "targetSchemeView", "Target Scheme", "targetSchemeText", "targetSchemeLabel", &C::targetSchemeLabel, nullptr, &C::targetSchemeText },
        { "investmentOptionView", "Investment Option", "investmentOptionCaption", "invesmentOptionLabel", &C::invesmentOptionLabel },
        { "dividentOptionView", "Dividend Option", "dividendOptionCaption", "dividentOptionLabel", &C::dividentOptionLabel, &C::dividentOptionView },
    });
}

void layoutScheme(ReviewSchemeTableViewCell& cell, ui::SceneBuilder& b)
{
    using C = ReviewSchemeTableViewCell;
    // The order of the entries is the order on screen. The dividend row is the only one whose
    // stack is connected; when it is hidden, the amount moves up beneath the investment option.
    layoutRows(cell, b, {
        { "folioView", "Folio Number", "folioCaption", "folioLabel", &C::folioLabel },
        { "schemeView", "Scheme", "schemeCaption", "schemeNameLabel", &C::schemeNameLabel },
        { "investmentOptionView", "Investment Option", "investmentOptionCaption", "invesmentOptionLabel", &C::invesmentOptionLabel },
        { "dividentOptionView", "Dividend Option", "dividendOptionCaption", "dividentOptionLabel", &C::dividentOptionLabel, &C::dividentOptionView },
        { "amountView", "Amount", "amountCaption", "investmentAmountLabel", &C::investmentAmountLabel },
    });
}

void layoutReviewTransferOptionCell(ReviewTransferOptionTableViewCell& cell, ui::SceneBuilder& b)
{
    using C = ReviewTransferOptionTableViewCell;
    // Frequency and start date connect no stack, so the cell has no outlet to hide them by; the
    // other five rows can come and go. The frame set here is for all seven, 8 + 7 * 28 + 8 = 212,
    // and each hidden row leaves 28 points to the foot.
    layoutRows(cell, b, {
        { "typeView", "Type", "typeCaption", "typeLabel", &C::typeLabel, &C::typeView },
        { "frequencyView", "Frequency", "frequencyCaption", "frequenceLabel", &C::frequenceLabel },
        { "amountView", "Amount", "amountCaption", "amountLabel", &C::amountLabel, &C::amountView },
        { "dayOfTransaferView", "Day of Transfer", "dayOfTransferCaption", "dayOfTransferLabel", &C::dayOfTransferLabel, &C::dayOfTransaferView },
        { "startDateView", "Start Date", "startDateCaption", "startDateLabel", &C::startDateLabel },
        { "endDateView", "End Date", "endDateCaption", "endDateLabel", &C::endDateLabel, &C::endDateView },
        { "installmentView", "No. of Installments", "installmentCaption", "installmentLabel", &C::installmentLabel, &C::installmentView },
    });
}

void layoutReviewBankCell(ReviewBankTableViewCell& cell, ui::SceneBuilder& b)
{
    using C = ReviewBankTableViewCell;
    // The payout row is the optional one here, and its stack's outlet is payoutStackView.
    layoutRows(cell, b, {
        { "bankNameView", "Bank Name", "bankNameCaption", "bankNameLabel", &C::bankNameLabel },
        { "accountNumberView", "Account Number", "accountNumberCaption", "accountNumberLabel", &C::accountNumberLabel },
        { "ifscView", "IFSC Code", "ifscCaption", "ifscLabel", &C::ifscLabel },
        { "payoutStackView", "Payout Mode", "payoutCaption", "payoutLabel", &C::payoutLabel, &C::payoutStackView },
    });
}

void layoutPaymentInfo(ReviewPaymentInfoTableViewCell& cell, ui::SceneBuilder& b)
{
    using C = ReviewPaymentInfoTableViewCell;
    // Only the account number can be hidden by an outlet; payment option and bank name have none.
    layoutRows(cell, b, {
        { "paymentOptionView", "Payment Option", "paymentOptionCaption", "paymentOptionLabel", &C::paymentOptionLabel },
        { "bankNameView", "Bank Name", "bankNameCaption", "bankNameLabel", &C::bankNameLabel },
        { "accNumberView", "Account Number", "accountNumberCaption", "accountNumberLabel", &C::accountNumberLabel, &C::accNumberView },
    });
}

void layoutFolio(ReviewFolioTableViewCell& cell, ui::SceneBuilder& b)
{
    using C = ReviewFolioTableViewCell;
    layoutRows(cell, b, {
        { "transactionTypeView", "Transaction Type", "transactionTypeCaption", "transactionTypeLabel", &C::transactionTypeLabel },
        { "folioView", "Folio Number", "folioCaption", "folioNumberLabel", &C::folioNumberLabel },
    });
}

void layoutSIPTopUp(ReviewSIPTopUpTableViewCell& cell, ui::SceneBuilder& b)
{
    using C = ReviewSIPTopUpTableViewCell;
    // All three captions are connected as well as the values, so the cell can reword them; the
    // texts given here are what they start with. None of the rows has an outlet for hiding.
    layoutRows(cell, b, {
        { "amountOrPercentageView", "SIP TopUp Amount", "amountOrPercentageLabel", "amountOrPercentageValueLabel",
            &C::amountOrPercentageValueLabel, nullptr, &C::amountOrPercentageLabel },
        { "frequencyView", "SIP TopUp Frequency", "frequencyLabel", "frequencyValueLabel", &C::frequencyValueLabel, nullptr,
            &C::frequencyLabel },
        { "capAmountView", "SIP TopUp Cap Amount", "capAmountLabel", "capAmountValueLable", &C::capAmountValueLable, nullptr,
            &C::capAmountLabel },
    });
}

/// The redemption's value row and the switch's amount row: one of the two rows shows.
void layoutValue(ReviewValueTableViewCell& cell, ui::SceneBuilder& b)
{
    using C = ReviewValueTableViewCell;
    // One row is counted though two are added, since only one is meant to show: 8 + 28 + 8 = 44
    // points. Neither row is hidden here, so that is left to the code that fills the cell; both
    // together would need 72.
    auto* rows = column(cell, b, 1);
    addRows(cell, b, rows, {
        { "amountView", "Amount", "amountCaption", "amountLabel", &C::amountLabel, &C::amountView },
        { "unitsView", "Units", "unitsCaption", "unitLabel", &C::unitLabel, &C::unitsView },
    });
    endColumn(b, rows);
}

}

void registerReviewCellNibs()
{
    // The string is the key the nib is looked up by, so it must match the name used when the cell
    // is asked for. The layout's parameter type must fit the registered class.
    ui::Nib::registerView<ReviewDistributorTableViewCell>("ReviewDistributorTableViewCell", layoutDistributor);
    ui::Nib::registerView<ReviewSourceTableViewCell>("ReviewSourceTableViewCell", layoutSource);
    ui::Nib::registerView<ReviewTargetTableViewCell>("ReviewTargetTableViewCell", layoutReviewTargetCell);
    ui::Nib::registerView<ReviewSchemeTableViewCell>("ReviewSchemeTableViewCell", layoutScheme);
    ui::Nib::registerView<ReviewTransferOptionTableViewCell>("ReviewTransferOptionTableViewCell", layoutReviewTransferOptionCell);
    ui::Nib::registerView<ReviewBankTableViewCell>("ReviewBankTableViewCell", layoutReviewBankCell);
    ui::Nib::registerView<ReviewPaymentInfoTableViewCell>("ReviewPaymentInfoTableViewCell", layoutPaymentInfo);
    ui::Nib::registerView<ReviewFolioTableViewCell>("ReviewFolioTableViewCell", layoutFolio);
    ui::Nib::registerView<ReviewSIPTopUpTableViewCell>("ReviewSIPTopUpTableViewCell", layoutSIPTopUp);
    // Two cell classes share one layout, which takes a ReviewValueTableViewCell and sets only that
    // type's outlets. Both classes must therefore be usable as that type.
    ui::Nib::registerView<RedeemAmountTableViewCell>("RedeemAmountTableViewCell", layoutValue);
    ui::Nib::registerView<ReviewAmountTableViewCell>("ReviewAmountTableViewCell", layoutValue);
}

}
