// MakePurchaseViewModel.h - the purchase wizard: the distributor page, then the scheme page.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakePurchaseTransactionAPI;

/// Holds the purchase being built; Next and Save copy the shown page into it, Save stores it.
class MakePurchaseViewModel : public TransactionWizardViewModel {
public:
    /// A fresh purchase (an empty request) when none is given.
    explicit MakePurchaseViewModel(std::optional<PurchaseRequestModel> modelObj);
    ~MakePurchaseViewModel() override;

    PurchaseRequestModel requestModel;

    void bind(Input const& input, std::shared_ptr<MakePurchaseTransactionAPI> const& API);
    /// The distributor page ("Switch") and the scheme page ("Purchase"), made afresh.
    void viewControllers();
    /// The shown page's part becomes the request's.
    void updateMakeSWPRequestModel();
    /// Whether the scheme page's scheme is exactly of type "LIQUID".
    bool isLiquidTargetScheme() const;
};

}
