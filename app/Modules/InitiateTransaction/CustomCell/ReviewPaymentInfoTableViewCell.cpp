/*
 * Fills the bank, account and payment mode texts from the view model, and leaves the cell
 * untouched without one.
 */
#include "app/Modules/InitiateTransaction/CustomCell/ReviewPaymentInfoTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/Helper/Enums/PaymentModeEnum.h"
#include "platform/ui/StackView.h"

namespace plenwick {

void ReviewPaymentInfoTableViewCell::configureCellFor(std::optional<PaymentInfoCellViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& payment = viewModel->paymentInfoModel;
    bankNameLabel->setText(payment.bankName.value_or(""));
    accountNumberLabel->setText(payment.accountNumber.value_or(""));
    // An absent and an empty number both come out as "", so either hides the row, and a later
    // number shows it again.
    accNumberView->setHidden(payment.accountNumber.value_or("").empty());
    bool isStandingInstruction = payment.paymentMode == rawValue(PaymentModeEnum::emendate);
    paymentOptionLabel->setText(isStandingInstruction ? "Standing Instruction/Biller" : "OTM(One Time Mandate)");
}

}
