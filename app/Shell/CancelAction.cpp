#include "app/Shell/CancelAction.h"

#include "app/AppDelegate.h"
#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "app/Shell/TabInitializer.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

CancelAction::~CancelAction() = default;

void CancelAction::cancelTapped(std::string const& message)
{
    auto* screen = dynamic_cast<ui::ViewController*>(this);
    if (!screen)
        return;
    auto alert = std::make_shared<ui::AlertController>("", store::localizedString(message), ui::AlertControllerStyle::Alert);
    std::weak_ptr<ui::ViewController> weakScreen = screen->shared_from_this();
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("YES"), ui::AlertActionStyle::Default,
        [weakScreen](ui::AlertAction&) {
            auto shown = weakScreen.lock();
            if (!shown)
                return;
            auto* appDelegate = AppDelegate::shared();
            if (appDelegate && appDelegate->baseNavController) {
                if (auto* navigation = shown->navigationController())
                    navigation->popViewController(true);
                return;
            }
            if (auto* adopter = dynamic_cast<TabInitializer*>(shown.get()))
                adopter->tabView();
            else
                installTabbedRoot();
        }));
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("NO"), ui::AlertActionStyle::Cancel));
    screen->present(alert, true);
}

}
