/*
 * Carries a review from its three-row table to the success screen, while the derived class fills
 * the cells and builds the requests. Save goes straight to run; Submit first presents the terms,
 * and agreeing to them leads through submit to run. One activity indicator tracks these requests
 * and drives both the overlay and the disabling of the two buttons, so that a second tap does not
 * start another request meanwhile. Replies go to the handler given to run, errors to a toast.
 */
#include "app/Modules/InitiateTransaction/Redemption/View/RedemptionReviewScreen.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewBankTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSourceTableViewCell.h"
#include "app/Modules/InitiateTransaction/Redemption/View/Cell/RedeemAmountTableViewCell.h"
#include "app/Shell/CancelAction.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Error.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"

namespace plenwick {

namespace {

// Loads a cell just to read the height it has in its nib; 100 stands in when no cell can be
// loaded.
template<class Cell>
double nibHeight(char const* name)
{
    auto cell = ui::Nib::load<Cell>(name);
    return cell ? cell->frame().height() : 100.0;
}

}

RedemptionReviewScreen::~RedemptionReviewScreen() = default;

void RedemptionReviewScreen::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    overlayWhileBusy(activity).disposed(disposeBag);
    disableWhileBusy({ saveButton, submitButton }, { activity.asObservable() }).disposed(disposeBag);
    // The identifiers are registered before the table is set up, so they are known by the time it
    // asks for a cell.
    registerCell();
    setUpReviewTable(*this, tableView);
}

void RedemptionReviewScreen::registerCell()
{
    tableView->registerCell("ReviewSourceTableViewCell", [] { return ui::Nib::load<ReviewSourceTableViewCell>("ReviewSourceTableViewCell"); });
    tableView->registerCell("RedeemAmountTableViewCell", [] { return ui::Nib::load<RedeemAmountTableViewCell>("RedeemAmountTableViewCell"); });
    tableView->registerCell("ReviewBankTableViewCell", [] { return ui::Nib::load<ReviewBankTableViewCell>("ReviewBankTableViewCell"); });
}

int RedemptionReviewScreen::numberOfRowsInSection(ui::TableView&, int)
{
    return 3;
}

double RedemptionReviewScreen::heightForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    // The statics are filled on the first call, whichever row it asks about, and then shared by
    // the reviews derived from this class. They are starting heights; fittedHeights_ belongs to
    // one screen and gives the height returned.
    static double const sourceHeight = nibHeight<ReviewSourceTableViewCell>("ReviewSourceTableViewCell");
    static double const amountHeight = nibHeight<RedeemAmountTableViewCell>("RedeemAmountTableViewCell");
    static double const bankHeight = nibHeight<ReviewBankTableViewCell>("ReviewBankTableViewCell");
    switch (indexPath.row) {
    case 0:
        return fittedHeights_.height(0, sourceHeight);
    case 1:
        return fittedHeights_.height(1, amountHeight);
    case 2:
        return fittedHeights_.height(2, bankHeight);
    default:
        return table.estimatedRowHeight;
    }
}

void RedemptionReviewScreen::willDisplay(ui::TableView& table, ui::TableViewCell& cell, ui::IndexPath indexPath)
{
    // Hands the shown cell to the same object that heightForRowAt asks for the row's height.
    fittedHeights_.cardShown(table, cell, indexPath.row);
}

void RedemptionReviewScreen::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void RedemptionReviewScreen::saveTapped()
{
    save();
}

void RedemptionReviewScreen::save()
{
    // The handler captures a bare this, which holds because run checks that the screen still
    // exists before calling it.
    if (auto request = saveRequest())
        run(*request, [this](StatusReply const& reply) { showToastMessage(reply.message); });
}

void RedemptionReviewScreen::submitTapped()
{
    auto popUp = instantiate<TermsPopUpViewController>(AppStoryboard::common);
    if (!popUp)
        return;
    // The callback and the kind are set before presenting, so the pop-up has them when it appears.
    // Nothing is sent until the investor agrees.
    popUp->onAgree = weakCall(&RedemptionReviewScreen::agreeButtonClicked);
    popUp->transactionType = termsTransactionType();
    present(popUp, true);
}

void RedemptionReviewScreen::agreeButtonClicked()
{
    submit();
}

void RedemptionReviewScreen::submit()
{
    auto request = approveRequest();
    if (!request)
        return;
    run(*request, [this](StatusReply const& reply) {
        if (reply.success)
            showSuccessView();
        else
            showApprovalFailure(*this, reply.message);
    });
}

// Subscribes with a weak reference, so the pending request does not keep the screen alive. A
// refusal is still a reply and goes to onReply, which has to look at reply.success; a failed
// request goes to the error handler and onReply is not called.
void RedemptionReviewScreen::run(rx::Observable<StatusReply> const& request, std::function<void(StatusReply const&)> onReply)
{
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    trackRequest(request, activity)
        .subscribe(
            [weak, onReply = std::move(onReply)](StatusReply const& reply) {
                if (weak.lock())
                    onReply(reply);
            },
            [weak](std::exception_ptr const& error) {
                // The qualified name picks the free function that takes a screen; the bare name
                // would find the ToastMessage member, which needs this.
                if (auto shown = weak.lock())
                    plenwick::showToastMessage(*shown, rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

void RedemptionReviewScreen::showSuccessView()
{
    auto success = instantiate<TransactionSuccessViewController>(AppStoryboard::switchStory);
    auto done = outcome();
    if (!success || !done)
        return;
    // The view model is set up before the push, so the screen has its data when it is shown.
    success->initilazeViewModel(done->transactionId, done->transactionType, done->isFromFavorite);
    if (auto* navigation = navigationController())
        navigation->pushViewController(success, true);
}

void RedemptionReviewScreen::cancelTaped()
{
    askToLeaveFlow(shared_from_this());
}

void RedemptionReviewScreen::cancel()
{
    leaveFlow(*this);
}

}
