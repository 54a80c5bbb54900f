// ReviewPaymentInfoTableViewCell.h - the mandate and payment row of the SIP review.
#pragma once

#include "app/Modules/InitiateTransaction/CustomCell/PaymentInfoCellViewModel.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"

#include <optional>
#include <string>

namespace plenwick {

class ReviewPaymentInfoTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    DarkContentLabel* bankNameLabel = nullptr;
    DarkContentLabel* accountNumberLabel = nullptr;
    DarkContentLabel* paymentOptionLabel = nullptr;
    ui::StackView* accNumberView = nullptr;

    /// "EC" reads "Standing Instruction/Biller", any other mode "OTM(One Time Mandate)"; the
    /// account row hides without an account number.
    void configureCellFor(std::optional<PaymentInfoCellViewModel> const& viewModel);
};

}
