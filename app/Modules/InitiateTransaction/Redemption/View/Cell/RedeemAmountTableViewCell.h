// RedeemAmountTableViewCell.h - the value row of the redemption review.
#pragma once

#include "app/Modules/InitiateTransaction/CustomCell/ReviewValueTableViewCell.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemAmountModel.h"

namespace plenwick {

/// Configured with a `RedeemAmountModel`.
class RedeemAmountTableViewCell : public ReviewValueTableViewCell {
public:
    using ReviewValueTableViewCell::ReviewValueTableViewCell;
};

}
