// MakeSwitchViewModel.h - the switch wizard: distributor, source, target, then amount.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardFlow.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeSwitchTransactionAPI;

/// Holds the switch being built; Next and Save collect the shown page's part into it, Save
/// stores it.
class MakeSwitchViewModel : public WizardFlow<SwitchModel> {
public:
    /// The wizard's request; built from an empty dictionary when none is given.
    explicit MakeSwitchViewModel(std::optional<SwitchModel> modelObj);

    /// The flow's request under the wizard's own name.
    SwitchModel& switchRequestModel = request;

    void bind(Input const& input, std::shared_ptr<MakeSwitchTransactionAPI> const& API);
    /// The shown page's part becomes the request's, whole; a page without a view model leaves it absent.
    void updateSwitchRequestModel() { collectShownPage(); }
};

}
