// MakeSTPViewModel.h - the STP and flex STP wizard: distributor, source, target and transfer
// option pages.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardFlow.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeSTPTransactionAPI;

/// Holds the plan being built; Next and Save collect the shown page's part into it, Save stores
/// it.
class MakeSTPViewModel : public WizardFlow<STPRequestModel> {
public:
    /// A fresh plain STP (every part present and empty) when none is given.
    explicit MakeSTPViewModel(std::optional<STPRequestModel> modelObj);

    /// The flow's request under the wizard's own name.
    STPRequestModel& stpRequestModel = request;

    void bind(Input const& input, std::shared_ptr<MakeSTPTransactionAPI> const& API);
    /// The shown page's part becomes the request's; a page without a view model empties it.
    void updateMakeSTPRequestModel() { collectShownPage(); }
};

}
