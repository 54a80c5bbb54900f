/*
 * Free functions that the review screens call to wire their table, save and approval. Control runs
 * from the terms pop-up, whose agreement invokes the callback it was handed, to runApproval, which
 * sends the reply either to the success callback or to showApprovalFailure. Nothing is kept
 * between calls: the subscriptions live in the bag the caller passes in, and they hold the screen
 * by plain reference, so that bag must be disposed no later than the screen goes away.
 */
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"

#include "app/Helper/OverlaidRequest.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Shell/HomeAction.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Error.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"

namespace plenwick {

void setUpReviewTable(ui::ViewController& screen, ui::TableView* tableView)
{
    if (!tableView)
        return;
    // The screen must implement both table interfaces, since selfAs asks the screen itself for
    // each of them.
    tableView->dataSource = screen.selfAs<ui::TableViewDataSource>();
    tableView->delegate = screen.selfAs<ui::TableViewDelegate>();
    tableView->setTableFooterView(std::make_shared<ui::View>());
    tableView->estimatedRowHeight = 100;
    tableView->rowHeight = ui::TableView::automaticDimension;
}

void bindReviewSave(ui::ViewController& screen, rx::Observable<StatusReply> const& saves, rx::Observable<bool> const& inProgress,
    rx::DisposeBag& bag)
{
    // The flag in the reply is not looked at, so a refused save and an accepted one both end as a
    // toast. The reference to the screen stays valid only while the bag is tied to the screen's
    // lifetime.
    saves.subscribe([&screen](StatusReply const& reply) { showToastMessage(screen, reply.message); }).disposed(bag);
    overlayWhileBusy(inProgress).disposed(bag);
}

void presentTermsPopUp(ui::ViewController& screen, std::function<void()> agreed, bool isSIPTransaction)
{
    auto popUp = instantiate<TermsPopUpViewController>(AppStoryboard::common);
    if (!popUp)
        return;
    // Both fields are set before the pop-up is presented, so it already has its callback and its
    // kind of terms when it appears.
    popUp->onAgree = std::move(agreed);
    popUp->isSIPTransaction = isSIPTransaction;
    screen.present(popUp, true);
}

void showApprovalFailure(ui::ViewController& screen, std::string const& message)
{
    // The decision is made from the message text alone, so a message altered on its way here could
    // take the other branch.
    if (!isApprovalOutcomeUnknown(message)) {
        showToastMessage(screen, message);
        return;
    }
    auto alert = std::make_shared<ui::AlertController>("", message, ui::AlertControllerStyle::Alert);
    // The alert's action can outlive the screen, so it holds a weak pointer and does nothing once
    // the screen is gone.
    std::weak_ptr<ui::ViewController> weak = screen.shared_from_this();
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("View History"), ui::AlertActionStyle::Default,
        [weak](ui::AlertAction&) {
            if (auto shown = weak.lock())
                openTransactionHistory(*shown);
        }));
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("OK"), ui::AlertActionStyle::Cancel, nullptr));
    screen.present(alert, true);
}

void runApproval(ui::ViewController& screen, rx::Observable<StatusReply> const& approval, std::function<void()> succeeded,
    rx::ActivityIndicator const& activity, rx::DisposeBag& bag)
{
    // The callback is moved into the reply handler and may own captures of its own; these live as
    // long as the subscription in the bag. A reply with success false goes to showApprovalFailure,
    // while an error on the stream is shown as a toast of its description.
    trackRequest(approval, activity)
        .subscribe(
            [&screen, succeeded = std::move(succeeded)](StatusReply const& reply) {
                if (reply.success)
                    succeeded();
                else
                    showApprovalFailure(screen, reply.message);
            },
            [&screen](std::exception_ptr const& error) {
                showToastMessage(screen, rx::localizedDescription(error));
            })
        .disposed(bag);
}

void pushTransactionSuccess(ui::ViewController& screen, std::optional<std::string> const& transactionId, TransactType type,
    bool isFromFavorite)
{
    auto success = instantiate<TransactionSuccessViewController>(AppStoryboard::switchStory);
    if (!success)
        return;
    // The view model has to exist before the push, because the success screen binds it in
    // viewDidLoad. A missing id is passed as an empty string.
    success->initilazeViewModel(transactionId.value_or(""), type, isFromFavorite);
    if (auto* navigation = screen.navigationController())
        navigation->pushViewController(success, true);
}

}
