// ReviewPaymentInfoTableViewCell.h - the mandate and payment row of the SIP review.
#pragma once

#include "app/Modules/InitiateTransaction/CustomCell/PaymentInfoCellViewModel.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"
#include "platform/ui/Outlet.h"

#include <optional>
#include <string>

namespace plenwick {

class ReviewPaymentInfoTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    ui::Outlet<DarkContentLabel> bankNameLabel { this, "bankNameLabel" };
    ui::Outlet<DarkContentLabel> accountNumberLabel { this, "accountNumberLabel" };
    ui::Outlet<DarkContentLabel> paymentOptionLabel { this, "paymentOptionLabel" };
    ui::Outlet<ui::StackView> accNumberView { this, "accNumberView" };

    /// "EC" reads "Standing Instruction/Biller", any other mode "OTM(One Time Mandate)"; the
    /// account row hides without an account number.
    void configureCellFor(std::optional<PaymentInfoCellViewModel> const& viewModel);
};

}
