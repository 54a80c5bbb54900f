// MakePurchaseViewModel.h - the purchase wizard: the distributor page, then the scheme page.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardFlow.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakePurchaseTransactionAPI;

/// Holds the purchase being built; Next and Save collect the shown page's part into it, Save
/// stores it.
class MakePurchaseViewModel : public WizardFlow<PurchaseRequestModel> {
public:
    /// A fresh purchase (an empty request) when none is given.
    explicit MakePurchaseViewModel(std::optional<PurchaseRequestModel> modelObj);

    /// The flow's request under the wizard's own name.
    PurchaseRequestModel& requestModel = request;

    void bind(Input const& input, std::shared_ptr<MakePurchaseTransactionAPI> const& API);
    /// The shown page's part becomes the request's.
    void updateMakeSWPRequestModel() { collectShownPage(); }
    /// Whether the chosen scheme is exactly of type "LIQUID".
    bool isLiquidTargetScheme() const;
};

}
