// SelectAmountViewController.h - the switch's amount page: by amount, by units or all free units.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/View/SelectValuePage.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SelectAmountModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeSwitchTransactionAPI;
class SelectAmountViewModel;

extern template class SelectValuePage<SelectAmountViewModel>;

/// Fetches the source scheme's limits on every appearance but the one after the exit load
/// page, checks the value against both schemes' limits and the holding, and tells `delegate`
/// after each check whether Next may be enabled. The wizard sets `viewModel`, `delegate` and
/// `transactionType` before the page shows.
class SelectAmountViewController : public SelectValuePage<SelectAmountViewModel>, public ToastMessage {
public:
    SelectAmountViewController();
    ~SelectAmountViewController() override;

    bool isWebViewOpen = false;
    /// Where the limits are asked for.
    std::shared_ptr<MakeSwitchTransactionAPI> API;

    /// A view model of `modelObj` only when the page has none yet.
    void initViewModel(std::optional<SelectAmountModel> modelObj);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void buttonSelectionAction(ui::Button* sender);
    void exitLoadClicked();
    void setTextField(ui::Button* sender);

private:
    void getSourceValidation();
};

}
