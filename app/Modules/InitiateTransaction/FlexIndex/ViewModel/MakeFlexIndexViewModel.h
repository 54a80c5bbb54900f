// MakeFlexIndexViewModel.h - the flex-index wizard: distributor, source, target and investment pages.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardFlow.h"
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexRequestModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeFlexIndexTransactionAPI;

/// Holds the plan being built; Next and Save collect the shown page's part into it, Save stores
/// it.
class MakeFlexIndexViewModel : public WizardFlow<FlexIndexRequestModel> {
public:
    /// A fresh plan (the request of an empty dictionary) when none is given.
    explicit MakeFlexIndexViewModel(std::optional<FlexIndexRequestModel> modelObj);

    /// The flow's request under the wizard's own name.
    FlexIndexRequestModel& flexIndexRequestModel = request;

    void bind(Input const& input, std::shared_ptr<MakeFlexIndexTransactionAPI> const& API);
    /// The shown page's part becomes the request's; a page without a view model empties it.
    void updateMakeSWPRequestModel() { collectShownPage(); }
};

}
