/*
 * Shows the result of a transaction and lets the user mark it as a favourite. The opener supplies
 * the id, type and origin first; viewDidLoad then binds the view model once, and each appearance
 * refreshes the sentence and the visibility of the offer. A tap on the favourite button goes into
 * the view model, whose streams come back to drive the spinner, the home button and the final
 * message. A successful reply leads through an alert to leaving the flow, the same exit the home
 * button uses.
 */
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/Modules/InitiateTransaction/Common/DataController/MarkFavouriteDataController.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionSuccessViewModel.h"
#include "app/Shell/HomeAction.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Error.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace plenwick {

TransactionSuccessViewController::TransactionSuccessViewController() = default;
// Defined here, where TransactionSuccessViewModel is a complete type; the header only declares it,
// and the unique_ptr member could not destroy it there.
TransactionSuccessViewController::~TransactionSuccessViewController() = default;

// Call this before the view loads. dataBinding runs once from viewDidLoad, so a view model set
// later would never be bound to the button or the spinner.
void TransactionSuccessViewController::initilazeViewModel(std::string const& transactionId, TransactType transactionType,
    bool fromFav)
{
    viewModel = std::make_unique<TransactionSuccessViewModel>(transactionId);
    transType = transactionType;
    isFromFav = fromFav;
}

void TransactionSuccessViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    dataBinding();
}

void TransactionSuccessViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    setupContentLabel();
}

// The checks run from cheapest to deepest, so the id is read only when a view model and an id are
// present. A transaction started from a favourite gets no offer even with a valid id.
bool TransactionSuccessViewController::offersFavourite() const
{
    // The request needs the transaction's id.
    return !isFromFav && viewModel && viewModel->transactionId && !viewModel->transactionId->empty();
}

void TransactionSuccessViewController::setupContentLabel()
{
    // Without a type the label is cleared, which removes any placeholder text it was laid out
    // with.
    if (transType)
        transactionLabel->setText("You have successfully initiated a " + std::string(description(*transType)) + " Transaction.");
    else
        transactionLabel->setText("");
    markFavoriteView->setHidden(!offersFavourite());
}

void TransactionSuccessViewController::dataBinding()
{
    if (viewModel) {
        viewModel->bind(markFavButton->rx().tap(), std::make_shared<MarkFavouriteDataController>());
        bindProperties(*viewModel);
        subscribeProperties(*viewModel);
    }
    // Added even without a view model, so a tap on the background still closes the keyboard.
    view()->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer&) { view()->endEditing(true); }));
}

void TransactionSuccessViewController::bindProperties(TransactionSuccessViewModel const& viewModel)
{
    // This binding only starts and stops the animation; subscribeProperties uses the same stream
    // to hide the spinner when idle.
    viewModel.submitting.bind(activityIndicator->rx().isAnimating()).disposed(disposeBag);
}

void TransactionSuccessViewController::subscribeProperties(TransactionSuccessViewModel const& viewModel)
{
    viewModel.submitting
        .subscribe([this](bool busy) {
            activityIndicator->setHidden(!busy);
            view()->endEditing(true);
        })
        .disposed(disposeBag);
    viewModel.otherBtnEnabled
        .subscribe([this](bool enabled) {
            // The home button dims to half opacity while disabled, so the blocked state can be
            // seen.
            homeButton->setEnabled(enabled);
            homeButton->setAlpha(enabled ? 1.0 : 0.5);
        })
        .disposed(disposeBag);
    viewModel.submitted
        .subscribe(
            [this](MarkFavouriteReply const& reply) {
                // Success asks for an OK that leaves the flow; a refusal only shows a toast and
                // keeps the screen, so the user can still go home by the button.
                if (reply.success)
                    showAlert(reply.message);
                else
                    showToastMessage(reply.message);
            },
            [this](std::exception_ptr error) { showToastMessage(rx::localizedDescription(error)); })
        .disposed(disposeBag);
}

void TransactionSuccessViewController::showAlert(std::string const& msg)
{
    auto alert = std::make_shared<ui::AlertController>("", msg, ui::AlertControllerStyle::Alert);
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("OK"), ui::AlertActionStyle::Default,
        [weak = weakSelfAs<TransactionSuccessViewController>()](ui::AlertAction&) {
            if (auto self = weak.lock())
                self->cancel();
        }));
    present(alert, true);
}

void TransactionSuccessViewController::homeTapped()
{
    cancel();
}

void TransactionSuccessViewController::cancel()
{
    leaveFlowForHomeTab(*this);
}

}
