// STPTargetSchemeViewController.h - the STP wizard's target-scheme page.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/TargetSchemePage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPSchemeValidationModel.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakeSTPTransactionAPI;
class STPTargetSchemeViewModel;
struct STPRequestModel;

/// The target comes from the scheme list; its STP limits decide the investment option and,
/// for a dividend scheme, the reinvest or payout choice. Next waits for the limits of a named
/// scheme. `prepare` gives it the plan's type, the distributor flag, the source folio and its
/// view model (once, over the request's target).
class STPTargetSchemeViewController : public TargetSchemePage, public WizardPage<STPRequestModel> {
public:
    STPTargetSchemeViewController();
    ~STPTargetSchemeViewController() override;

    std::shared_ptr<STPTargetSchemeViewModel> viewModel;
    /// The source folio; the limits are not asked without it.
    std::optional<std::string> folioNumber;
    /// The source scheme, named in the limits ask so that the server refuses it as the target.
    std::optional<std::string> sourceSchemeCode;
    /// Set whenever the investor takes a scheme (a reopened plan's own target is no change);
    /// cleared when the next page is told (`takeSchemeChange`).
    bool isTargetSchemeChanged = false;
    /// Where the limits go.
    std::shared_ptr<MakeSTPTransactionAPI> API;

    void viewDidLoad() override;
    /// Shown again, the page asks its target's limits again where they never came or were asked
    /// for another source, so that whatever keeps Next grey is said again.
    void viewWillAppear(bool animated) override;

    void prepare(STPRequestModel const& request) override;
    void collect(STPRequestModel& request) override;
    rx::Observable<bool> validity() override;
    /// The chosen target's STP limits.
    std::optional<STPSchemeValidationModel> schemeLimits() const;
    /// Whether a scheme was taken since the last call.
    bool takeSchemeChange();

    void didSelectScheme(SchemeModel const& scheme) override;

protected:
    std::optional<std::string> listFolio() const override;

private:
    void dataBinding();
    void listTargetScheme();
    void schemeValidations();

    /// Whether the page has shown before: its first showing finds the target through the list.
    bool shownBefore_ = false;
};

}
