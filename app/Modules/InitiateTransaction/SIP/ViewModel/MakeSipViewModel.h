// MakeSipViewModel.h - the SIP wizard: distributor, scheme and instalment pages over one request.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeSIPTransactionAPI;

/// Holds the SIP being built; Next and Save copy the shown page into it, Save stores it.
class MakeSipViewModel : public TransactionWizardViewModel {
public:
    /// An empty request when none is given.
    explicit MakeSipViewModel(std::optional<SipRequestModel> modelObj);
    ~MakeSipViewModel() override;

    SipRequestModel requestModel;

    void bind(Input const& input, std::shared_ptr<MakeSIPTransactionAPI> const& API);
    /// The distributor page ("Switch"), the scheme and the instalment page ("SIP"), made afresh.
    void viewControllers();
    /// The shown page's parts replace the request's: the distributor, the scheme, or the
    /// instalments with their top-up and the mandate.
    void updateMakeSipRequestModel();
};

}
