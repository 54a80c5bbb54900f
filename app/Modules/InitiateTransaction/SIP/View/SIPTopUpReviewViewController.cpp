/*
 * Shows a summary of a top-up to a running SIP and sends it for approval. updateData has to run
 * before the page loads, because viewDidLoad fills the labels once from the combined view model
 * and does nothing without one. Submit opens the terms pop-up, whose agreement leads to
 * transactionInitiate; a successful reply then pushes the shared success screen. The overlay, the
 * submit button and the request share the view model's activity, so the page is held back while
 * the approval runs.
 */
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpReviewViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/SIPDataController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpCancelAlert.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/OTMSIPTopUpViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpSystematicReviewViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SystematicCornerSIPViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

SIPTopUpReviewViewController::SIPTopUpReviewViewController()
    : API(std::make_shared<SIPDataController>())
{
}

SIPTopUpReviewViewController::~SIPTopUpReviewViewController() = default;

// Replaces the view model but touches no label: once the page has loaded, new data shows only
// after initialiseView runs again.
void SIPTopUpReviewViewController::updateData(std::shared_ptr<SystematicCornerSIPViewModel> scViewModel,
    std::shared_ptr<SIPTopUpViewModel> sipTopUpViewModel, std::shared_ptr<OTMSIPTopUpViewModel> otmViewModel)
{
    viewModel = std::make_shared<SIPTopUpSystematicReviewViewModel>(std::move(scViewModel), std::move(sipTopUpViewModel),
        std::move(otmViewModel));
}

void SIPTopUpReviewViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    initialiseView();
}

void SIPTopUpReviewViewController::initialiseView()
{
    // Without data the labels keep their scene texts, and neither the overlay nor the button is
    // bound.
    if (!viewModel)
        return;
    // This is the same activity that transactionInitiate hands to trackRequest, which is how the
    // approval reaches the overlay and the button.
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    disableWhileBusy({ submitButton }, { viewModel->activity.asObservable() }).disposed(disposeBag);
    auto set = [](ui::Label* label, std::string const& text) {
        if (label)
            label->setText(text);
    };
    auto [amountCaption, amountValue] = viewModel->amountAndPercentageText();
    set(amountOrPercentageLabel, amountCaption);
    set(amountOrPercentageValueLabel, amountValue);
    auto [capCaption, capValue] = viewModel->capAmountAndCapDateText();
    set(capAmountLabel, capCaption);
    set(capAmountValueLable, capValue);
    if (auto const& form = viewModel->sipTopUpViewModel)
        set(frequencyValueLabel, std::string(frequencyName(form->frequencyType())));
    if (auto const& plan = viewModel->systematicCornerSIPViewModel) {
        // The frequency is optional; without it the label keeps its scene text instead of being
        // emptied.
        if (plan->frequencyType)
            set(installmentFrequencyLabel, std::string(frequencyName(*plan->frequencyType)));
        // The row's model may be null and its fields may be unset; both cases empty the folio and
        // end date labels.
        if (auto const& row = plan->scListTableCellViewModel()) {
            set(folioNumberLabel, row->modelObj ? row->modelObj->folioNumber.value_or("") : "");
            set(sipAmountLabel, row->amount());
            set(sipEndDateLabel, row->modelObj ? row->modelObj->endDate.value_or("") : "");
        }
    }
    // The bank name is read once here, so a later change to it does not reach the label.
    if (viewModel->otmViewModel && viewModel->otmViewModel->bankName)
        set(bankNameLabel, viewModel->otmViewModel->bankName->value());
}

void SIPTopUpReviewViewController::submitButtonClicked()
{
    auto popUp = instantiate<TermsPopUpViewController>(AppStoryboard::common);
    if (!popUp)
        return;
    // Submit itself sends nothing: the approval starts when the pop-up calls back with the user's
    // agreement.
    popUp->onAgree = weakCall(&SIPTopUpReviewViewController::agreeButtonClicked);
    present(popUp, true);
}

void SIPTopUpReviewViewController::agreeButtonClicked()
{
    transactionInitiate();
}

void SIPTopUpReviewViewController::transactionInitiate()
{
    if (!viewModel)
        return;
    // The subscription sits in this controller's own bag, so a strong capture would form a cycle;
    // the reply also finds nothing to do once the page is gone.
    auto weak = weakSelfAs<SIPTopUpReviewViewController>();
    trackRequest(viewModel->exstingTopUpSIPTransaction(API), viewModel->activity)
        .subscribe(
            [weak](SipApproveReply const& reply) {
                auto self = weak.lock();
                if (!self)
                    return;
                // A refused approval shows its message and leaves the page in place, so the user
                // can submit again.
                if (!reply.success) {
                    showApprovalFailure(*self, reply.message);
                    return;
                }
                auto success = instantiate<TransactionSuccessViewController>(AppStoryboard::switchStory);
                auto* navigation = self->navigationController();
                if (!success || !navigation)
                    return;
                // The success page gets its data before the push, so that it is there when the
                // page comes up.
                success->initilazeViewModel("", TransactType::sip, true);
                navigation->pushViewController(success, true);
            },
            [](std::exception_ptr const&) {})
        .disposed(disposeBag);
}

void SIPTopUpReviewViewController::backButtonClicked()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void SIPTopUpReviewViewController::cancelTaped()
{
    // shared_from_this needs a controller that a shared_ptr already owns; one created on the stack
    // would throw here.
    askToCancelSIPTopUp(shared_from_this());
}

}
