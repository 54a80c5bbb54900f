// ReviewSchemeTableViewCell.h - the purchase scheme row of the purchase review.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseSchemeCellViewModel.h"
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
class ReviewSchemeTableViewCell : public ui::TableViewCell {
public:
    ReviewSchemeTableViewCell();
    explicit ReviewSchemeTableViewCell(ui::Coder const& coder);
    ~ReviewSchemeTableViewCell() override;

    DarkContentLabel* folioLabel = nullptr;
    DarkContentLabel* schemeNameLabel = nullptr;
    DarkContentLabel* invesmentOptionLabel = nullptr;
    DarkContentLabel* dividentOptionLabel = nullptr;
    DarkContentLabel* investmentAmountLabel = nullptr;
    ui::StackView* dividentOptionView = nullptr;

    /// A dividend scheme reads "Re-Invest" for "Y" and "Payout" for any other code.
    void configureCellFor(std::optional<PurchaseSchemeCellViewModel> const& viewModel);
};

}
