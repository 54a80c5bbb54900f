// MakeSWPViewModel.h - the SWP wizard: source, transfer-option and payout-bank pages.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardFlow.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPRequestModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeSWPTransactionAPI;

/// Holds the plan being built; Next and Save collect the shown page's part into it, Save stores
/// it.
class MakeSWPViewModel : public WizardFlow<SWPRequestModel> {
public:
    /// A fresh plan (every part present and empty) when none is given.
    explicit MakeSWPViewModel(std::optional<SWPRequestModel> modelObj);

    /// The flow's request under the wizard's own name.
    SWPRequestModel& swpRequestModel = request;

    void bind(Input const& input, std::shared_ptr<MakeSWPTransactionAPI> const& API);
    /// The shown page's part becomes the request's; a page without a view model empties it.
    void updateMakeSWPRequestModel() { collectShownPage(); }
};

}
