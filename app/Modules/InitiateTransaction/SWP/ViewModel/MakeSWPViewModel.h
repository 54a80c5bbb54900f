// MakeSWPViewModel.h - the SWP wizard's state.
#pragma once

#include "app/Modules/InitiateTransaction/SWP/Model/SWPRequestModel.h"

#include <optional>
#include <string>

namespace plenwick {

/// Keeps the request the SWP wizard builds.
class MakeSWPViewModel {
public:
    explicit MakeSWPViewModel(std::optional<SWPRequestModel> modelObj);
    ~MakeSWPViewModel();

    /// The wizard's request; built from an empty dictionary when none is given.
    SWPRequestModel swpRequestModel;
    /// The wizard's Next button: "Next" (localised) and "  >".
    std::string nextButtonTitle;
    bool isPreviousButtonEnabled = false;
    /// The wizard page shown.
    int index = 0;
};

}
