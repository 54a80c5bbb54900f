// MakeDTPViewModel.h - the DTP wizard: distributor, source and target pages.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardFlow.h"
#include "app/Modules/InitiateTransaction/DTP/Model/DTPRequestModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeDTPTransactionAPI;

/// Holds the plan being built; Next and Save collect the shown page's part into it, Save stores
/// it.
class MakeDTPViewModel : public WizardFlow<DTPRequestModel> {
public:
    /// A fresh plan (every part present and empty) when none is given.
    explicit MakeDTPViewModel(std::optional<DTPRequestModel> modelObj);

    /// The flow's request under the wizard's own name.
    DTPRequestModel& dtpRequestModel = request;

    void bind(Input const& input, std::shared_ptr<MakeDTPTransactionAPI> const& API);
    /// The shown page's part becomes the request's; a page without a view model empties it.
    void updateMakeDTPRequestModel() { collectShownPage(); }
};

}
