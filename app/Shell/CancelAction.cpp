#include "app/Shell/CancelAction.h"

#include "app/Shell/ShellServices.h"
#include "app/Shell/TabInitializer.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"

#include <functional>

namespace plenwick {

namespace {

/// `message` without a title, "YES" running `leave` on the screen while it lives, and "NO".
void askToLeave(ui::ViewController& screen, std::string const& message, std::function<void(ui::ViewController&)> leave)
{
    auto alert = std::make_shared<ui::AlertController>("", store::localizedString(message), ui::AlertControllerStyle::Alert);
    std::weak_ptr<ui::ViewController> weakScreen = screen.shared_from_this();
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("YES"), ui::AlertActionStyle::Default,
        [weakScreen, leave = std::move(leave)](ui::AlertAction&) {
            if (auto shown = weakScreen.lock())
                leave(*shown);
        }));
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("NO"), ui::AlertActionStyle::Cancel));
    screen.present(alert, true);
}

}

CancelAction::~CancelAction() = default;

void CancelAction::cancelTapped(std::string const& message)
{
    auto* screen = dynamic_cast<ui::ViewController*>(this);
    if (!screen)
        return;
    askToLeave(*screen, message, [](ui::ViewController& shown) {
        if (enterSignedInArea())
            return;
        if (auto* navigation = shown.navigationController())
            navigation->popViewController(true);
    });
}

void leaveFlow(ui::ViewController& screen)
{
    // After a first sign-in the flows lie on the sign-in stack, whose root is the landing screen:
    // a signed-in investor leaves for the tabbed area instead.
    if (enterSignedInArea())
        return;
    auto* navigation = screen.navigationController();
    if (!navigation)
        return;
    if (isModal(screen)) {
        // The floating button follows the screens beneath once the stack is gone (SignedInDrawer).
        navigation->dismiss(true);
        return;
    }
    setFloatingButtonShown(true);
    navigation->popToRootViewController(true);
}

void askToLeaveFlow(std::shared_ptr<ui::ViewController> const& screen)
{
    if (screen)
        askToLeave(*screen, cancelTransactionMessage, leaveFlow);
}

}
