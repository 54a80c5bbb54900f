/*
 * Creates the shared success screen, fills it for a purchase and pushes it onto the calling
 * screen's navigation stack.
 */
#include "app/Modules/InitiateTransaction/Purchase/View/PaymentSuccess.h"

#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

void pushPurchaseSuccess(ui::ViewController& screen, std::string const& transactionId, bool fromFav)
{
    auto success = instantiate<TransactionSuccessViewController>(AppStoryboard::switchStory);
    if (!success)
        return;
    // Filled before the push, so the screen has its data by the time it is shown. Without a
    // navigation controller the filled screen is simply dropped.
    success->initilazeViewModel(transactionId, TransactType::purchase, fromFav);
    if (auto* navigation = screen.navigationController())
        navigation->pushViewController(success, true);
}

}
