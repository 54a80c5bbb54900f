// STPTargetSchemeViewController.h - the STP wizard's target-scheme page.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/TargetSchemePage.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakeSTPTransactionAPI;
class STPTargetSchemeViewModel;

/// The target comes from the scheme list; its STP limits decide the investment option and,
/// for a dividend scheme, the reinvest or payout choice. Next waits for the limits of a named
/// scheme. The wizard sets `viewModel`, `transactionType`, `folioNumber`, `isDistributor` and
/// `delegate` before showing it.
class STPTargetSchemeViewController : public TargetSchemePage {
public:
    STPTargetSchemeViewController();
    ~STPTargetSchemeViewController() override;

    std::shared_ptr<STPTargetSchemeViewModel> viewModel;
    /// The source folio; the limits are not asked without it.
    std::optional<std::string> folioNumber;
    /// Set whenever a scheme is taken; the wizard clears it when it tells the next page.
    bool isTargetSchemeChanged = false;
    /// Where the limits go.
    std::shared_ptr<MakeSTPTransactionAPI> API;

    void viewDidLoad() override;
    void didSelectScheme(SchemeModel const& scheme) override;

protected:
    std::optional<std::string> listFolio() const override;

private:
    void dataBinding();
    void listTargetScheme();
    void schemeValidations();
};

}
