// ReviewDistributorTableViewCell.h - the distributor row of a review.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/DistributorViewModel.h"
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
class ReviewDistributorTableViewCell : public ui::TableViewCell {
public:
    ReviewDistributorTableViewCell();
    explicit ReviewDistributorTableViewCell(ui::Coder const& coder);
    ~ReviewDistributorTableViewCell() override;

    ui::Label* distributorOptionLabel = nullptr;
    DarkContentLabel* arnLabel = nullptr;
    DarkContentLabel* euinOptionLabel = nullptr;
    ui::StackView* arnView = nullptr;
    ui::StackView* euinView = nullptr;
    ui::StackView* subBrokerARNView = nullptr;
    ui::StackView* subBrokerCodeView = nullptr;
    DarkContentLabel* subBrokerARNLabel = nullptr;
    DarkContentLabel* subBrokerCodeLabel = nullptr;

    /// The sub-broker rows show only with a sub-broker ARN; its code alone does not count.
    void configureCellFor(std::optional<DistributorViewModel> const& viewModel);
};

}
