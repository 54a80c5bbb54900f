// ReviewSIPTopUpTableViewCell.h - the top-up row of the SIP review.
#pragma once

#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpReviewViewModel.h"
#include "platform/ui/TableViewCell.h"

#include <optional>
#include <string>

namespace ui {
class StackView;
class Label;
}

namespace plenwick {

class DarkContentLabel;
class LightContentLabel;

/// A review row: the nib holds the captions; configuring fills the values. With no view model
/// the cell is left as it was; an absent value shows as an empty text.
class ReviewSIPTopUpTableViewCell : public ui::TableViewCell {
public:
    ReviewSIPTopUpTableViewCell();
    explicit ReviewSIPTopUpTableViewCell(ui::Coder const& coder);
    ~ReviewSIPTopUpTableViewCell() override;

    LightContentLabel* amountOrPercentageLabel = nullptr;
    DarkContentLabel* amountOrPercentageValueLabel = nullptr;
    LightContentLabel* frequencyLabel = nullptr;
    DarkContentLabel* frequencyValueLabel = nullptr;
    DarkContentLabel* capAmountValueLable = nullptr;
    LightContentLabel* capAmountLabel = nullptr;

    void configureCell(std::optional<SIPTopUpReviewViewModel> const& sipViewModel);
};

}
