// MakeDTPViewModel.h - the DTP wizard's state.
#pragma once

#include "app/Modules/InitiateTransaction/DTP/Model/DTPRequestModel.h"

#include <optional>

namespace plenwick {

/// Keeps the request the DTP wizard builds.
class MakeDTPViewModel {
public:
    explicit MakeDTPViewModel(std::optional<DTPRequestModel> modelObj);
    ~MakeDTPViewModel();

    /// The wizard's request; none for a wizard started empty.
    std::optional<DTPRequestModel> dtpRequestModel;
};

}
