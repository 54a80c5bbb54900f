// RolloverDetailViewModel.h - a row of a folio's rollover history.
#pragma once

#include "app/Modules/Rollover/Model/RolloverDetailModel.h"

namespace plenwick {

struct RolloverDetailViewModel {
    RolloverDetailModel rolloverDetailModel;

    bool operator==(RolloverDetailViewModel const&) const = default;
};

}
