// TargetSchemeViewController.h - the switch wizard's target-scheme page.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/TargetSchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/View/TargetSchemePage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakeSwitchTransactionAPI;
class SwitchTargetSchemeViewModel;
struct SwitchModel;

/// The target comes from the switch-enabled list and is validated for the source folio; its
/// limits decide the investment option and, for a dividend scheme, the reinvest or payout
/// choice. Next is enabled once the limits of a named scheme have arrived. `prepare` gives it
/// the flow's type, the distributor flag, its view model (once) and the source folio.
class TargetSchemeViewController : public TargetSchemePage, public WizardPage<SwitchModel> {
public:
    TargetSchemeViewController();
    ~TargetSchemeViewController() override;

    std::shared_ptr<SwitchTargetSchemeViewModel> viewModel;
    /// Where the limits go.
    std::shared_ptr<MakeSwitchTransactionAPI> API;

    /// A view model of `modelObj` only when the page has none yet.
    void initViewModel(std::optional<TargetSchemeModel> modelObj);
    void viewDidLoad() override;
    /// Shown again, the page asks its target's limits again where they never came or were asked
    /// for another source, so that whatever keeps Next grey is said again.
    void viewWillAppear(bool animated) override;

    void prepare(SwitchModel const& request) override;
    void collect(SwitchModel& request) override;
    rx::Observable<bool> validity() override;

    void didSelectScheme(SchemeModel const& scheme) override;
    void textFieldDidEndEditing(ui::TextField&) override { }

protected:
    /// The list is asked for the source folio.
    std::optional<std::string> listFolio() const override;

private:
    void dataBinding();
    void listTargetScheme();
    void schemeValidations();
    /// Takes a target and asks its limits; `chosenNow` as `SwitchTargetSchemeViewModel::updateSchemeData`.
    void takeScheme(SchemeModel const& scheme, bool chosenNow);

    /// Whether the page has shown before: its first showing finds the target through the list.
    bool shownBefore_ = false;
};

}
