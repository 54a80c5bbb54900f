// SelectAmountViewController.h - the switch's amount page: by amount, by units or all free units.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/View/SelectValuePage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SchemeValidationModel.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SelectAmountModel.h"

#include <functional>
#include <memory>
#include <optional>

namespace plenwick {

class MakeSwitchTransactionAPI;
class SelectAmountViewModel;
struct SwitchModel;

extern template class SelectValuePage<SelectAmountViewModel>;

/// Fetches the source scheme's limits on every appearance but the one after the exit load
/// page, checks the value against both schemes' limits and the holding, and tells `delegate`
/// after each check whether Next may be enabled. `prepare` gives it its view model (once), the
/// request's source and the target's limits.
class SelectAmountViewController : public SelectValuePage<SelectAmountViewModel>,
                                   public ToastMessage,
                                   public WizardPage<SwitchModel> {
public:
    SelectAmountViewController();
    ~SelectAmountViewController() override;

    bool isWebViewOpen = false;
    /// The target page's limits, which the amount is checked against; set with the page list.
    std::function<std::optional<SchemeValidationModel>()> targetLimits;
    /// Where the limits are asked for.
    std::shared_ptr<MakeSwitchTransactionAPI> API;

    /// A view model of `modelObj` only when the page has none yet.
    void initViewModel(std::optional<SelectAmountModel> modelObj);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void prepare(SwitchModel const& request) override;
    void collect(SwitchModel& request) override;
    rx::Observable<bool> validity() override;

    void buttonSelectionAction(ui::Button* sender);
    void exitLoadClicked();
    void setTextField(ui::Button* sender);

private:
    void getSourceValidation();
};

}
