// SIPTransactionDetailViewModel.h - an approved SIP as its confirmation shows it.
#pragma once

#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"

#include <string>

namespace plenwick {

struct SIPTransactionDetailViewModel {
    SipRequestModel sipRequestModel;

    /// "Dear", a blank and the signed-in investor's name (which ends with a blank); "Dear "
    /// without a profile.
    std::string investorNameWith() const;
};

}
