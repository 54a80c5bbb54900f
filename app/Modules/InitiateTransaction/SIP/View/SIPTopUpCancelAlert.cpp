/*
 * Asks for confirmation over a screen and, on "YES", takes its navigation stack back to the root.
 */
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpCancelAlert.h"

#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

void askToCancelSIPTopUp(std::shared_ptr<ui::ViewController> const& screen)
{
    auto alert = std::make_shared<ui::AlertController>("", store::localizedString("Are you sure you want to cancel the Request?"),
        ui::AlertControllerStyle::Alert);
    // The handler holds the screen weakly, so a waiting alert does not keep it alive.
    std::weak_ptr<ui::ViewController> weak = screen;
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("YES"), ui::AlertActionStyle::Default,
        [weak](ui::AlertAction&) {
            // By the tap the screen may be gone or outside a navigation stack; then nothing is
            // popped.
            if (auto self = weak.lock(); self && self->navigationController())
                self->navigationController()->popToRootViewController(true);
        }));
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("NO"), ui::AlertActionStyle::Cancel, nullptr));
    screen->present(alert, true);
}

}
