// MakeSwitchViewModel.h - the switch wizard: distributor, source, target, then amount.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeSwitchTransactionAPI;

/// Holds the switch being built; Next and Save copy the shown page's part into it, Save stores it.
class MakeSwitchViewModel : public TransactionWizardViewModel {
public:
    /// The wizard's request; built from an empty dictionary when none is given.
    explicit MakeSwitchViewModel(std::optional<SwitchModel> modelObj);
    ~MakeSwitchViewModel() override;

    SwitchModel switchRequestModel;

    void bind(Input const& input, std::shared_ptr<MakeSwitchTransactionAPI> const& API);
    /// The distributor and source pages, the target and amount pages, all from "Switch".
    void viewControllers();
    /// The shown page's part becomes the request's, whole; a page without a view model leaves it absent.
    void updateSwitchRequestModel();
    /// Whether the target page's chosen scheme is of type exactly "LIQUID".
    bool isLiquidTargetScheme() const;
};

}
