#include "app/Helper/HostedServices/FirebaseManager.h"

#include "app/AppDelegate.h"
#include "app/Modules/Maintenance/View/MaintenanceViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/services/HostedServices.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"

namespace plenwick {

namespace {

// The database observed, and what its last value event said.
struct Observation {
    std::weak_ptr<services::RealtimeDatabase> database;
    bool isUnderMaintenance = false;
};

Observation& observation()
{
    static Observation state;
    return state;
}

bool showsMaintenancePage(ui::Window const& window)
{
    return dynamic_cast<MaintenanceViewController*>(window.rootViewController()) != nullptr;
}

}

void FirebaseManager::configure()
{
    services::HostedServices::configure();
    auto database = services::RealtimeDatabase::database();
    if (!database)
        return;
    auto& state = observation();
    if (state.database.lock() == database)
        return;
    state = { database, false };
    // Kept for the whole run: the app never stops listening to the switch.
    database->observeRoot([](Dict const& root) { rootValueChanged(root); });
}

bool FirebaseManager::isUnderMaintenance()
{
    auto const& state = observation();
    return state.isUnderMaintenance && !state.database.expired();
}

void FirebaseManager::rootValueChanged(Dict const& root)
{
    auto model = MaintenanceDetailModel::fromDict(root.is_object() ? &root : nullptr);
    observation().isUnderMaintenance = model.isUnderMaintenance;
    auto* delegate = AppDelegate::shared();
    if (!delegate || !delegate->window)
        return;
    auto& window = *delegate->window;

    if (model.isUnderMaintenance) {
        auto page = instantiate<MaintenanceViewController>(AppStoryboard::main);
        if (!page)
            return; // a scene missing from its storyboard: the scene test catches it
        page->viewModel = MaintenanceViewModel { model };
        // The tabs and their floating button go with the screens they float over.
        delegate->dropSignedInStack();
        window.setRootViewController(std::move(page));
        return;
    }

    if (!showsMaintenancePage(window))
        return;
    delegate->setInitialViewOnLaunch();
    // Before onboarding is completed the root choice leaves the root alone.
    if (showsMaintenancePage(window)) {
        if (auto* board = ui::Storyboard::named(std::string(storyboardName(AppStoryboard::main))))
            window.setRootViewController(board->instantiateInitialViewController());
    }
}

}
