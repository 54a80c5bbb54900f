// MakeSwitchViewModel.h - the switch wizard's state.
#pragma once

#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"

#include <optional>

namespace plenwick {

/// Keeps the request the switch wizard builds.
class MakeSwitchViewModel {
public:
    explicit MakeSwitchViewModel(std::optional<SwitchModel> modelObj);
    ~MakeSwitchViewModel();

    /// The wizard's request; none for a wizard started empty.
    std::optional<SwitchModel> switchModel;
};

}
