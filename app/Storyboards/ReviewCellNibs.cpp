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

void layoutDistributor(ReviewDistributorTableViewCell& cell, ui::SceneBuilder& b)
{
    auto* rows = column(cell, b, 5);
    auto* option = b.add<ui::StackView>("distributorOptionView", { 0, 0, rowWidth(), rowHeight }, rows);
    rows->addArrangedSubview(option->shared_from_this());
    auto* caption = b.add<LightContentLabel>("distributorCaption", { 0, 0, captionWidth, rowHeight }, option);
    caption->setText("Through Distributor");
    option->addArrangedSubview(caption->shared_from_this());
    cell.distributorOptionLabel = b.add<ui::Label>("distributorOptionLabel", { captionWidth + 8, 0, rowWidth() - captionWidth - 8, rowHeight }, option);
    cell.distributorOptionLabel->setFont(AppFonts::medium(14));
    option->addArrangedSubview(cell.distributorOptionLabel->shared_from_this());
    option->setSpacing(8);
    option->setDistribution(ui::StackViewDistribution::FillEqually);
    auto arn = addRow(b, rows, "arnView", "ARN", "arnCaption", "arnLabel");
    cell.arnView = arn.view;
    cell.arnLabel = arn.value;
    auto euin = addRow(b, rows, "euinView", "EUIN", "euinCaption", "euinOptionLabel");
    cell.euinView = euin.view;
    cell.euinOptionLabel = euin.value;
    auto subBrokerARN = addRow(b, rows, "subBrokerARNView", "Sub-Broker ARN", "subBrokerARNCaption", "subBrokerARNLabel");
    cell.subBrokerARNView = subBrokerARN.view;
    cell.subBrokerARNLabel = subBrokerARN.value;
    auto subBrokerCode = addRow(b, rows, "subBrokerCodeView", "Sub-Broker Code", "subBrokerCodeCaption", "subBrokerCodeLabel");
    cell.subBrokerCodeView = subBrokerCode.view;
    cell.subBrokerCodeLabel = subBrokerCode.value;
    endColumn(b, rows);
}

void layoutSource(ReviewSourceTableViewCell& cell, ui::SceneBuilder& b)
{
    cell.sourceDetailHeader = b.add<GridHeadingLabel>("sourceDetailHeader", { 16, 8, rowWidth(), 24 }, cell.contentView());
    cell.sourceDetailHeader->setText("Source Details");
    auto* rows = column(cell, b, 2, 40);
    cell.folioNumberLabel = addRow(b, rows, "folioView", "Folio Number", "folioCaption", "folioNumberLabel").value;
    auto scheme = addRow(b, rows, "schemeView", "Source Scheme", "sourceSchemeTitle", "sourceSchemLabel");
    cell.sourceSchemeTitle = scheme.caption;
    cell.sourceSchemLabel = scheme.value;
    endColumn(b, rows);
}

void layoutTarget(ReviewTargetTableViewCell& cell, ui::SceneBuilder& b)
{
    auto* rows = column(cell, b, 3);
    auto scheme = addRow(b, rows, "targetSchemeView", "Target Scheme", "targetSchemeText", "targetSchemeLabel");
    cell.targetSchemeText = scheme.caption;
    cell.targetSchemeLabel = scheme.value;
    cell.invesmentOptionLabel = addRow(b, rows, "investmentOptionView", "Investment Option", "investmentOptionCaption",
        "invesmentOptionLabel").value;
    auto dividend = addRow(b, rows, "dividentOptionView", "Dividend Option", "dividendOptionCaption", "dividentOptionLabel");
    cell.dividentOptionView = dividend.view;
    cell.dividentOptionLabel = dividend.value;
    endColumn(b, rows);
}

void layoutScheme(ReviewSchemeTableViewCell& cell, ui::SceneBuilder& b)
{
    auto* rows = column(cell, b, 5);
    cell.folioLabel = addRow(b, rows, "folioView", "Folio Number", "folioCaption", "folioLabel").value;
    cell.schemeNameLabel = addRow(b, rows, "schemeView", "Scheme", "schemeCaption", "schemeNameLabel").value;
    cell.invesmentOptionLabel = addRow(b, rows, "investmentOptionView", "Investment Option", "investmentOptionCaption",
        "invesmentOptionLabel").value;
    auto dividend = addRow(b, rows, "dividentOptionView", "Dividend Option", "dividendOptionCaption", "dividentOptionLabel");
    cell.dividentOptionView = dividend.view;
    cell.dividentOptionLabel = dividend.value;
    cell.investmentAmountLabel = addRow(b, rows, "amountView", "Amount", "amountCaption", "investmentAmountLabel").value;
    endColumn(b, rows);
}

void layoutTransferOption(ReviewTransferOptionTableViewCell& cell, ui::SceneBuilder& b)
{
    auto* rows = column(cell, b, 7);
    auto type = addRow(b, rows, "typeView", "Type", "typeCaption", "typeLabel");
    cell.typeView = type.view;
    cell.typeLabel = type.value;
    cell.frequenceLabel = addRow(b, rows, "frequencyView", "Frequency", "frequencyCaption", "frequenceLabel").value;
    auto amount = addRow(b, rows, "amountView", "Amount", "amountCaption", "amountLabel");
    cell.amountView = amount.view;
    cell.amountLabel = amount.value;
    auto day = addRow(b, rows, "dayOfTransaferView", "Day of Transfer", "dayOfTransferCaption", "dayOfTransferLabel");
    cell.dayOfTransaferView = day.view;
    cell.dayOfTransferLabel = day.value;
    cell.startDateLabel = addRow(b, rows, "startDateView", "Start Date", "startDateCaption", "startDateLabel").value;
    auto end = addRow(b, rows, "endDateView", "End Date", "endDateCaption", "endDateLabel");
    cell.endDateView = end.view;
    cell.endDateLabel = end.value;
    auto installments = addRow(b, rows, "installmentView", "No. of Installments", "installmentCaption", "installmentLabel");
    cell.installmentView = installments.view;
    cell.installmentLabel = installments.value;
    endColumn(b, rows);
}

void layoutBank(ReviewBankTableViewCell& cell, ui::SceneBuilder& b)
{
    auto* rows = column(cell, b, 4);
    cell.bankNameLabel = addRow(b, rows, "bankNameView", "Bank Name", "bankNameCaption", "bankNameLabel").value;
    cell.accountNumberLabel = addRow(b, rows, "accountNumberView", "Account Number", "accountNumberCaption",
        "accountNumberLabel").value;
    cell.ifscLabel = addRow(b, rows, "ifscView", "IFSC Code", "ifscCaption", "ifscLabel").value;
    auto payout = addRow(b, rows, "payoutStackView", "Payout Mode", "payoutCaption", "payoutLabel");
    cell.payoutStackView = payout.view;
    cell.payoutLabel = payout.value;
    endColumn(b, rows);
}

void layoutPaymentInfo(ReviewPaymentInfoTableViewCell& cell, ui::SceneBuilder& b)
{
    auto* rows = column(cell, b, 3);
    cell.paymentOptionLabel = addRow(b, rows, "paymentOptionView", "Payment Option", "paymentOptionCaption",
        "paymentOptionLabel").value;
    cell.bankNameLabel = addRow(b, rows, "bankNameView", "Bank Name", "bankNameCaption", "bankNameLabel").value;
    auto account = addRow(b, rows, "accNumberView", "Account Number", "accountNumberCaption", "accountNumberLabel");
    cell.accNumberView = account.view;
    cell.accountNumberLabel = account.value;
    endColumn(b, rows);
}

void layoutFolio(ReviewFolioTableViewCell& cell, ui::SceneBuilder& b)
{
    auto* rows = column(cell, b, 2);
    cell.transactionTypeLabel = addRow(b, rows, "transactionTypeView", "Transaction Type", "transactionTypeCaption",
        "transactionTypeLabel").value;
    cell.folioNumberLabel = addRow(b, rows, "folioView", "Folio Number", "folioCaption", "folioNumberLabel").value;
    endColumn(b, rows);
}

void layoutSIPTopUp(ReviewSIPTopUpTableViewCell& cell, ui::SceneBuilder& b)
{
    auto* rows = column(cell, b, 3);
    auto amount = addRow(b, rows, "amountOrPercentageView", "SIP TopUp Amount", "amountOrPercentageLabel",
        "amountOrPercentageValueLabel");
    cell.amountOrPercentageLabel = amount.caption;
    cell.amountOrPercentageValueLabel = amount.value;
    auto frequency = addRow(b, rows, "frequencyView", "SIP TopUp Frequency", "frequencyLabel", "frequencyValueLabel");
    cell.frequencyLabel = frequency.caption;
    cell.frequencyValueLabel = frequency.value;
    auto cap = addRow(b, rows, "capAmountView", "SIP TopUp Cap Amount", "capAmountLabel", "capAmountValueLable");
    cell.capAmountLabel = cap.caption;
    cell.capAmountValueLable = cap.value;
    endColumn(b, rows);
}

/// The redemption's value row and the switch's amount row share their layout.
template<class Cell>
void layoutAmount(Cell& cell, ui::SceneBuilder& b)
{
    auto* rows = column(cell, b, 1);
    auto amount = addRow(b, rows, "amountView", "Amount", "amountCaption", "amountLabel");
    cell.amountView = amount.view;
    cell.amountLabel = amount.value;
    auto units = addRow(b, rows, "unitsView", "Units", "unitsCaption", "unitLabel");
    cell.unitsView = units.view;
    cell.unitLabel = units.value;
    endColumn(b, rows);
}

}

void registerReviewCellNibs()
{
    ui::Nib::registerView<ReviewDistributorTableViewCell>("ReviewDistributorTableViewCell", layoutDistributor);
    ui::Nib::registerView<ReviewSourceTableViewCell>("ReviewSourceTableViewCell", layoutSource);
    ui::Nib::registerView<ReviewTargetTableViewCell>("ReviewTargetTableViewCell", layoutTarget);
    ui::Nib::registerView<ReviewSchemeTableViewCell>("ReviewSchemeTableViewCell", layoutScheme);
    ui::Nib::registerView<ReviewTransferOptionTableViewCell>("ReviewTransferOptionTableViewCell", layoutTransferOption);
    ui::Nib::registerView<ReviewBankTableViewCell>("ReviewBankTableViewCell", layoutBank);
    ui::Nib::registerView<ReviewPaymentInfoTableViewCell>("ReviewPaymentInfoTableViewCell", layoutPaymentInfo);
    ui::Nib::registerView<ReviewFolioTableViewCell>("ReviewFolioTableViewCell", layoutFolio);
    ui::Nib::registerView<ReviewSIPTopUpTableViewCell>("ReviewSIPTopUpTableViewCell", layoutSIPTopUp);
    ui::Nib::registerView<RedeemAmountTableViewCell>("RedeemAmountTableViewCell", layoutAmount<RedeemAmountTableViewCell>);
    ui::Nib::registerView<ReviewAmountTableViewCell>("ReviewAmountTableViewCell", layoutAmount<ReviewAmountTableViewCell>);
}

}
