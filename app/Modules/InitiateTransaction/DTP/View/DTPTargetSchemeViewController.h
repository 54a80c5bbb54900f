// DTPTargetSchemeViewController.h - the DTP wizard's target-scheme page.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/TargetSchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/View/TargetSchemePage.h"

#include <memory>
#include <optional>

namespace plenwick {

class DTPTargetSchemeViewModel;
class MakeDTPTransactionAPI;

/// The target comes from the scheme list; its DTP properties decide the dividend option:
/// reinvest or payout for an open-ended dividend scheme, payout alone for a closed-ended or an
/// ELSS one. Next waits for the properties of a named scheme. The wizard sets `viewModel`,
/// `transactionType`, `isDistributor` and `delegate` before showing it.
class DTPTargetSchemeViewController : public TargetSchemePage {
public:
    DTPTargetSchemeViewController();
    ~DTPTargetSchemeViewController() override;

    std::shared_ptr<DTPTargetSchemeViewModel> viewModel;
    /// Where the properties go.
    std::shared_ptr<MakeDTPTransactionAPI> API;

    void initViewModel(std::optional<TargetSchemeModel> modelObj);
    void viewDidLoad() override;
    void didSelectScheme(SchemeModel const& scheme) override;

private:
    void dataBinding();
    void listTargetScheme();
    void schemeValidations();
};

}
