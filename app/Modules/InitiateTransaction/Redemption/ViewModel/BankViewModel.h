// BankViewModel.h - one payout bank as the redemption pages and review rows show it.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/BankModel.h"

namespace plenwick {

struct BankViewModel {
    BankModel bankModel;

    bool operator==(BankViewModel const&) const = default;
};

}
