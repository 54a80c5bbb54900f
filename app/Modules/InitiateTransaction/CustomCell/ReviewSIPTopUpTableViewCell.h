// ReviewSIPTopUpTableViewCell.h - the top-up row of the SIP review.
#pragma once

#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpReviewViewModel.h"
#include "platform/ui/Outlet.h"

#include <optional>
#include <string>

namespace plenwick {

// The amount and cap captions change with the top-up, so configuring rewrites them along with
// their values. It never writes frequencyLabel, and it hides no row.
class ReviewSIPTopUpTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    ui::Outlet<LightContentLabel> amountOrPercentageLabel { this, "amountOrPercentageLabel" };
    ui::Outlet<DarkContentLabel> amountOrPercentageValueLabel { this, "amountOrPercentageValueLabel" };
    ui::Outlet<LightContentLabel> frequencyLabel { this, "frequencyLabel" };
    ui::Outlet<DarkContentLabel> frequencyValueLabel { this, "frequencyValueLabel" };
    // The outlet's name is a plain string that the compiler does not check against the member, so
    // renaming one leaves the other as it was.
    ui::Outlet<DarkContentLabel> capAmountValueLable { this, "capAmountValueLable" };
    ui::Outlet<LightContentLabel> capAmountLabel { this, "capAmountLabel" };

    void configureCell(std::optional<SIPTopUpReviewViewModel> const& sipViewModel);
};

}
