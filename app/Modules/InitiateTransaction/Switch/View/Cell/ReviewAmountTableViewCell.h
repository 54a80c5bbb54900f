// ReviewAmountTableViewCell.h - the amount row of the switch review.
#pragma once

#include "app/Modules/InitiateTransaction/CustomCell/ReviewValueTableViewCell.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SelectAmountModel.h"

namespace plenwick {

/// Configured with a `SelectAmountModel`: a switch by amount or by units.
class ReviewAmountTableViewCell : public ReviewValueTableViewCell {
public:
    using ReviewValueTableViewCell::ReviewValueTableViewCell;
};

}
