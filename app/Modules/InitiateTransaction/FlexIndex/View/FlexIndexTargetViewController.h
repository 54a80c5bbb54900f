// FlexIndexTargetViewController.h - the flex-index wizard's target page.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/SchemePickPage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"
#include "platform/ui/Outlet.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
class View;
}

namespace plenwick {

class BlueContentLabel;
class CustomTextField;
class DarkContentLabel;
class FlexIndexTargetViewModel;
class MakeFlexIndexTransactionAPI;
class SchemeCellViewModel;
struct FlexIndexRequestModel;
struct PurchaseSchemeModel;

/// The target comes from the scheme list; the limits of the source scheme then show the amount
/// block. `prepare` gives it the distributor flag, the source folio and scheme, and its view
/// model (once, over the request's target).
class FlexIndexTargetViewController : public SchemePickPage, public WizardPage<FlexIndexRequestModel> {
public:
    FlexIndexTargetViewController();
    ~FlexIndexTargetViewController() override;

    ui::Outlet<ui::View> amountView { this, "amountView" };
    ui::Outlet<CustomTextField> amountTextField { this, "amountTextField" };
    ui::Outlet<BlueContentLabel> schemeNameLabel { this, "schemeNameLabel" };
    ui::Outlet<DarkContentLabel> spellAmountLabel { this, "spellAmountLabel" };
    std::shared_ptr<FlexIndexTargetViewModel> viewModel;
    std::optional<std::string> folioNumber;
    /// Where the limits are asked for.
    std::shared_ptr<MakeFlexIndexTransactionAPI> API;

    void initViewModel(std::optional<PurchaseSchemeModel> const& modelObj);
    void filterSchemeViewModel(std::vector<SchemeCellViewModel> const& schemeCellVMs);

    void viewDidLoad() override;
    /// Shown again, asks the target's limits again where they never came or were asked for
    /// another folio or source.
    void viewWillAppear(bool animated) override;

    void prepare(FlexIndexRequestModel const& request) override;
    void collect(FlexIndexRequestModel& request) override;
    rx::Observable<bool> validity() override;

    void didSelectScheme(SchemeModel const& scheme) override;

private:
    void dataBinding();
    void listTargetScheme();
    void schemeValidations();

    /// Whether the page has shown before: its first showing asks through the list.
    bool shownBefore_ = false;
};

}
