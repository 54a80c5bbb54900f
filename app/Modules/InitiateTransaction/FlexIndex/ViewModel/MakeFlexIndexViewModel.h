// MakeFlexIndexViewModel.h - the flex-index wizard's state.
#pragma once

#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexRequestModel.h"

#include <optional>

namespace plenwick {

/// Keeps the request the flex-index wizard builds.
class MakeFlexIndexViewModel {
public:
    explicit MakeFlexIndexViewModel(std::optional<FlexIndexRequestModel> modelObj);
    ~MakeFlexIndexViewModel();

    /// The wizard's request; none for a wizard started empty.
    std::optional<FlexIndexRequestModel> flexIndexRequestModel;
};

}
