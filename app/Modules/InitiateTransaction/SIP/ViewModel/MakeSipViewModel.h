// MakeSipViewModel.h - the SIP wizard's state: the SIP request being built.
#pragma once

#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"

#include <optional>

namespace plenwick {

class MakeSipViewModel {
public:
    /// An empty request when none is given.
    explicit MakeSipViewModel(std::optional<SipRequestModel> modelObj);

    SipRequestModel requestModel;
};

}
