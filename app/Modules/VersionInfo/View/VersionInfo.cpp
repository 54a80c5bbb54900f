/*
 * Runs the update check for a screen and presents its alert. fetchVersion subscribes to the view
 * model's decision, and one that asks for the alert goes on to versionUpdateAlert, which presents
 * it on the same object. The skip button stores the choice through the view model, where the next
 * check reads it.
 */
#include "app/Modules/VersionInfo/View/VersionInfo.h"

#include "app/Helper/ServiceAddresses.h"
#include "app/Modules/VersionInfo/DataController/VersionInfoDataController.h"
#include "app/Modules/VersionInfo/ViewModel/VersionInfoViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/ViewController.h"

namespace plenwick {

VersionInfo::~VersionInfo() = default;

void VersionInfo::fetchVersion()
{
    // The callback holds a bare `this`, so the bag must end the subscription no later than the
    // screen goes.
    VersionInfoViewModel()
        .versionInfo(std::make_shared<VersionInfoDataController>())
        .subscribe([this](VersionDecision const& decision) {
            if (decision.showAlert)
                versionUpdateAlert(decision.storeVersion, decision.forceUpdate);
        })
        .disposed(versionInfoDisposeBag());
}

void VersionInfo::versionUpdateAlert(std::string const& storeVersion, bool forceUpdate)
{
    // This class is not itself a view controller, so the screen is reached by a cast across the
    // adopter's bases.
    auto* screen = dynamic_cast<ui::ViewController*>(this);
    if (!screen)
        return;
    auto alert = std::make_shared<ui::AlertController>(store::localizedString(" Update Available"),
        store::localizedString("A new version of Plenwick Investors is available. Please Update."),
        ui::AlertControllerStyle::Alert);
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("Update"), ui::AlertActionStyle::Default,
        [](ui::AlertAction&) { ui::Application::shared().open(appStorePageAddress()); }));
    if (!forceUpdate) {
        alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("Next Time"), ui::AlertActionStyle::Default));
        // The version is captured by copy because the tap comes after this call has returned.
        alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("Skip This Version"),
            ui::AlertActionStyle::Default,
            [storeVersion](ui::AlertAction&) { VersionInfoViewModel::skipVersion(storeVersion); }));
    }
    screen->present(alert, true);
}

}
