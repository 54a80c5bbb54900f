// MakeFlexIndexViewModel.h - the flex-index wizard: distributor, source, target and investment pages.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexRequestModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeFlexIndexTransactionAPI;

/// Holds the plan being built; Next and Save copy the shown page into it, Save stores it.
class MakeFlexIndexViewModel : public TransactionWizardViewModel {
public:
    /// A fresh plan (the request of an empty dictionary) when none is given.
    explicit MakeFlexIndexViewModel(std::optional<FlexIndexRequestModel> modelObj);
    ~MakeFlexIndexViewModel() override;

    FlexIndexRequestModel flexIndexRequestModel;

    void bind(Input const& input, std::shared_ptr<MakeFlexIndexTransactionAPI> const& API);
    /// The distributor and source pages ("Switch"), the target and investment pages ("FlexIndex").
    void viewControllers();
    /// The shown page's part becomes the request's; a page without a view model empties it.
    void updateMakeSWPRequestModel();
};

}
