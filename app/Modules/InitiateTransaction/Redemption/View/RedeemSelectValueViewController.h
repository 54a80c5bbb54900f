// RedeemSelectValueViewController.h - the redemption's value page: by amount, by units or all
// free units.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/View/SelectValuePage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"

#include <memory>

namespace plenwick {

class MakeRedeemTransactionAPI;
class RedeemSelectValueViewModel;
struct RedeemModel;

extern template class SelectValuePage<RedeemSelectValueViewModel>;

/// Asks for the scheme's limits on the first appearance after each change of scheme, checks
/// the value against them and the holding, and tells after each check whether Next may be
/// enabled. `prepare` makes the view model from the request's value (once) and hands it the
/// request's source.
class RedeemSelectValueViewController : public SelectValuePage<RedeemSelectValueViewModel>,
                                        public ToastMessage,
                                        public WizardPage<RedeemModel> {
public:
    RedeemSelectValueViewController();
    ~RedeemSelectValueViewController() override;

    /// Where the limits are asked for.
    std::shared_ptr<MakeRedeemTransactionAPI> API;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void prepare(RedeemModel const& request) override;
    void collect(RedeemModel& request) override;
    rx::Observable<bool> validity() override;

    /// The action of the three mode buttons: clears the value, or fills in the free units.
    void buttonSelectionAction(ui::Button* sender);
    /// Opens the scheme's estimated exit load.
    void exitLoadClicked();
    void getSourceValidation();
    void setTextField(ui::Button* sender);
};

}
