/*
 * Leaves the purchase flow for the home tab, either at once or after a yes-or-no alert whose YES
 * runs the same exit.
 */
#include "app/Modules/InitiateTransaction/Common/View/PurchaseFlowExit.h"

#include "app/Shell/CancelAction.h"
#include "app/Shell/HomeAction.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

void leavePurchaseFlow(ui::ViewController& screen)
{
    leaveFlowForHomeTab(screen);
}

void askToLeavePurchaseFlow(std::shared_ptr<ui::ViewController> const& screen)
{
    auto alert = std::make_shared<ui::AlertController>("", store::localizedString(cancelTransactionMessage),
        ui::AlertControllerStyle::Alert);
    // The alert's action keeps this closure, so a strong pointer here would let the alert keep the
    // screen alive. If the screen has gone by the time YES is tapped, nothing happens.
    std::weak_ptr<ui::ViewController> weak = screen;
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("YES"), ui::AlertActionStyle::Default,
        [weak](ui::AlertAction&) {
            if (auto self = weak.lock())
                leavePurchaseFlow(*self);
        }));
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("NO"), ui::AlertActionStyle::Cancel, nullptr));
    screen->present(alert, true);
}

}
