// MakeSipViewModel.h - the SIP wizard: distributor, scheme and instalment pages over one request.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardFlow.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeSIPTransactionAPI;

/// Holds the SIP being built; Next and Save collect the shown page's part into it, Save stores
/// it.
class MakeSipViewModel : public WizardFlow<SipRequestModel> {
public:
    /// An empty request when none is given.
    explicit MakeSipViewModel(std::optional<SipRequestModel> modelObj);

    /// The flow's request under the wizard's own name.
    SipRequestModel& requestModel = request;

    void bind(Input const& input, std::shared_ptr<MakeSIPTransactionAPI> const& API);
    /// The shown page's parts replace the request's: the distributor, the scheme, or the
    /// instalments with their top-up and the mandate.
    void updateMakeSipRequestModel() { collectShownPage(); }
};

}
