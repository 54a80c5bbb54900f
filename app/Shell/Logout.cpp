#include "app/Shell/Logout.h"

#include "app/AppDelegate.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/LeftMenu/DataController/LogoutDataController.h"
#include "app/Modules/LeftMenu/ViewModel/LogoutViewModel.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Error.h"
#include "platform/services/ProgressHUD.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/ViewController.h"

namespace plenwick {

Logout::~Logout() = default;

namespace {

/// Drops the request's hold on its screen on the next turn, outside the subscription that the
/// screen's bag may own.
void letGo(std::shared_ptr<ui::ViewController> const& screen)
{
    dispatch::MainQueue::main().async([screen] { });
}

}

void Logout::logout()
{
    auto* screen = dynamic_cast<ui::ViewController*>(this);
    if (!screen)
        return;
    auto alert = std::make_shared<ui::AlertController>(store::localizedString("Logout"),
        store::localizedString("Are you sure you want to logout?"), ui::AlertControllerStyle::Alert);
    std::weak_ptr<ui::ViewController> weakScreen = screen->shared_from_this();
    alert->addAction(std::make_shared<ui::AlertAction>("YES", ui::AlertActionStyle::Default, [weakScreen](ui::AlertAction&) {
        if (auto shown = weakScreen.lock()) {
            if (auto* adopter = dynamic_cast<Logout*>(shown.get()))
                adopter->logoutAPI();
        }
    }));
    alert->addAction(std::make_shared<ui::AlertAction>("NO", ui::AlertActionStyle::Cancel));
    screen->present(alert, true);
}

void Logout::logoutAPI()
{
    auto* adopter = dynamic_cast<ui::ViewController*>(this);
    // The request holds its screen until it ends: a screen popped meanwhile (the password change
    // returns to the root first) must not end the logout with its bag.
    std::shared_ptr<ui::ViewController> screen = adopter ? adopter->shared_from_this() : nullptr;
    services::ProgressHUD::show();
    auto reply = LogoutViewModel().logout(std::make_shared<LogoutDataController>());
    reply
        .subscribe(
            [](LogoutReply const&) {
                services::ProgressHUD::flash(0);
                // On the next turn: the new root releases this screen and the bag this runs from.
                dispatch::MainQueue::main().async([] {
                    if (auto* delegate = AppDelegate::shared())
                        delegate->logOutFromApp();
                });
            },
            [screen](std::exception_ptr error) {
                services::ProgressHUD::flash(0);
                if (screen)
                    showToastMessage(*screen, rx::localizedDescription(error));
                letGo(screen);
            },
            [screen] {
                services::ProgressHUD::flash(0);
                letGo(screen);
            })
        .disposed(logoutDisposeBag());
}

}
