// ReviewPaymentInfoTableViewCell.h - the mandate and payment row of the SIP review.
#pragma once

#include "app/Modules/InitiateTransaction/CustomCell/PaymentInfoCellViewModel.h"
#include "platform/ui/TableViewCell.h"

#include <optional>
#include <string>

namespace ui {
class StackView;
class Label;
}

namespace plenwick {

class DarkContentLabel;

/// A review row: the nib holds the captions; configuring fills the values. With no view model
/// the cell is left as it was; an absent value shows as an empty text.
class ReviewPaymentInfoTableViewCell : public ui::TableViewCell {
public:
    ReviewPaymentInfoTableViewCell();
    explicit ReviewPaymentInfoTableViewCell(ui::Coder const& coder);
    ~ReviewPaymentInfoTableViewCell() override;

    DarkContentLabel* bankNameLabel = nullptr;
    DarkContentLabel* accountNumberLabel = nullptr;
    DarkContentLabel* paymentOptionLabel = nullptr;
    ui::StackView* accNumberView = nullptr;

    /// "EC" reads "Standing Instruction/Biller", any other mode "OTM(One Time Mandate)"; the
    /// account row hides without an account number.
    void configureCellFor(std::optional<PaymentInfoCellViewModel> const& viewModel);
};

}
