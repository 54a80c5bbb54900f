// MakeSTPViewModel.h - the STP and flex STP wizard: distributor, source, target and transfer
// option pages.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeSTPTransactionAPI;

/// Holds the plan being built; Next and Save copy the shown page into it, Save stores it.
class MakeSTPViewModel : public TransactionWizardViewModel {
public:
    /// A fresh plain STP (every part present and empty) when none is given.
    explicit MakeSTPViewModel(std::optional<STPRequestModel> modelObj);
    ~MakeSTPViewModel() override;

    STPRequestModel stpRequestModel;

    void bind(Input const& input, std::shared_ptr<MakeSTPTransactionAPI> const& API);
    /// The distributor and source pages ("Switch"), the target and transfer-option pages
    /// ("STP"), made afresh.
    void viewControllers();
    /// The shown page's part becomes the request's; a page without a view model empties it.
    void updateMakeSTPRequestModel();
};

}
