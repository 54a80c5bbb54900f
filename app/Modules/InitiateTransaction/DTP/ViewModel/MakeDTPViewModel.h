// MakeDTPViewModel.h - the DTP wizard: distributor, source and target pages.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "app/Modules/InitiateTransaction/DTP/Model/DTPRequestModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeDTPTransactionAPI;

/// Holds the plan being built; Next and Save copy the shown page into it, Save stores it.
class MakeDTPViewModel : public TransactionWizardViewModel {
public:
    /// A fresh plan (every part present and empty) when none is given.
    explicit MakeDTPViewModel(std::optional<DTPRequestModel> modelObj);
    ~MakeDTPViewModel() override;

    DTPRequestModel dtpRequestModel;

    void bind(Input const& input, std::shared_ptr<MakeDTPTransactionAPI> const& API);
    /// The distributor and source pages ("Switch") and the target page ("DTP"), made afresh.
    void viewControllers();
    /// The shown page's part becomes the request's; a page without a view model empties it.
    void updateMakeDTPRequestModel();
};

}
