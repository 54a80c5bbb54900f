// AccountNumberViewModel.h - one TPV account as a picker row.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/Model/AccountNumberModel.h"

namespace plenwick {

struct AccountNumberViewModel {
    AccountNumberModel accountNumberModel;

    bool operator==(AccountNumberViewModel const&) const = default;
};

}
