// InstantRedeemSchemeCellVM.h - one instant-redemption source as a row shows it.
#pragma once

#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemSourceSchemeModel.h"

namespace plenwick {

struct InstantRedeemSchemeCellVM {
    InstantRedeemSourceSchemeModel sourceSchemeModel;

    bool operator==(InstantRedeemSchemeCellVM const&) const = default;
};

}
