// MakeSTPViewModel.h - the STP and flex STP wizard's state.
#pragma once

#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"

#include <optional>

namespace plenwick {

/// Keeps the request the STP and flex STP wizard builds.
class MakeSTPViewModel {
public:
    explicit MakeSTPViewModel(std::optional<STPRequestModel> modelObj);
    ~MakeSTPViewModel();

    /// The wizard's request; none for a wizard started empty.
    std::optional<STPRequestModel> stpRequestModel;
};

}
