/*
 * Connects two contact editors to one short-lived view model. Field text, Save taps and the folio
 * number go in when the view loads; verdicts, button states, the busy state and replies come back
 * through subscriptions kept in `disposeBag`. An accepted reply for either contact takes the same
 * path to the OTP screen, which is handed the folio number once more. The edit and cancel methods
 * only switch visibility and prefill a field; they send nothing themselves.
 */
#include "app/Modules/Profile/View/FolioEditContactViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/Profile/DataController/ProfileDataController.h"
#include "app/Modules/Profile/View/FolioResetDetailsViewController.h"
#include "app/Modules/Profile/ViewModel/FolioEditContactViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/StackView.h"

namespace plenwick {

namespace {

// The row and its edit button share one state and the editor has the opposite one, so each call
// leaves either the row or the editor showing. viewDidLoad hides just the editors, which leaves
// the rows as the layout has them.
void toggleEditor(ui::View& detail, ui::View& editor, ui::View& editButton, bool open)
{
    detail.setHidden(open);
    editor.setHidden(!open);
    editButton.setHidden(open);
}

}

FolioEditContactViewController::FolioEditContactViewController() = default;
FolioEditContactViewController::~FolioEditContactViewController() = default;

void FolioEditContactViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    emailEditView->setHidden(true);
    mobileEditView->setHidden(true);
    // These labels are also the source of the editors' prefill, so a missing contact gives an
    // empty label and later an empty field.
    emailLabel->setText(emailId.value_or(""));
    mobileLabel->setText(mobileNumber.value_or(""));
    dataBinding();
}

void FolioEditContactViewController::dataBinding()
{
    // The folio number is copied here, once. The opener therefore has to set it before the view
    // loads; a later change to `folioNumber` would reach openOtp but not the two requests.
    FolioEditContactViewModel viewModel({ emailTextField->rx().text(), mobileTextField->rx().text(),
                                            emailSaveButton->rx().tap(), mobileSaveButton->rx().tap(),
                                            rx::Variable<std::string>(folioNumber.value_or("")) },
        { std::make_shared<ProfileDataController>(), Validation::sharedValidationService() });

    viewModel.validatedEmail.bind(validationResult(emailTextField->warningLabel)).disposed(disposeBag);
    viewModel.validatedPhone.bind(validationResult(mobileTextField->warningLabel)).disposed(disposeBag);
    // The flag's value is ignored on purpose: the keyboard goes both when a request starts and
    // when it ends.
    viewModel.submiting
        .subscribe([this](bool) { view()->endEditing(true); })
        .disposed(disposeBag);
    overlayWhileBusy(viewModel.submiting).disposed(disposeBag);
    viewModel.emailSubmitEnabled.subscribe([this](bool enabled) { setSecondaryButton(*emailSaveButton, enabled); }).disposed(disposeBag);
    viewModel.mobileSubmitEnabled.subscribe([this](bool enabled) { setSecondaryButton(*mobileSaveButton, enabled); }).disposed(disposeBag);
    viewModel.otherBtnEnabled.subscribe([this](bool enabled) { setSecondaryButton(*backButton, enabled); }).disposed(disposeBag);
    // One handler serves both contacts. It captures `this` bare because its subscriptions sit in
    // the screen's own bag.
    auto onReply = [this](Reply<Dict> const& reply) {
        if (reply.success)
            openOtp();
        else
            showToastMessage(reply.message);
    };
    // A refusal arrives as a reply with `success` false and is toasted by the handler; toastError
    // takes the errors of the stream itself.
    viewModel.emailSubmited.subscribe(onReply, toastError(*this)).disposed(disposeBag);
    viewModel.mobileSubmited.subscribe(onReply, toastError(*this)).disposed(disposeBag);
    endEditingOnTap(*this);
}

void FolioEditContactViewController::openOtp()
{
    auto otp = instantiate<FolioResetDetailsViewController>(AppStoryboard::profile);
    auto* navigation = navigationController();
    if (!otp || !navigation)
        return;
    // Set before the push, because the OTP screen copies the number into its requests when it
    // builds its view model.
    otp->folioNumber = folioNumber.value_or("");
    navigation->pushViewController(otp, true);
}

void FolioEditContactViewController::editEmailTapped()
{
    toggleEditor(*emailDetailView, *emailEditView, *emailEditButton, true);
    // The prefill comes from the label, so text left over from a cancelled edit is replaced the
    // next time the editor opens.
    emailTextField->setText(emailLabel->text().value_or(""));
}

void FolioEditContactViewController::editMobileTapped()
{
    toggleEditor(*mobileDetailView, *mobileEditView, *mobileEditButton, true);
    mobileTextField->setText(mobileLabel->text().value_or(""));
}

void FolioEditContactViewController::cancelEmailTapped()
{
    toggleEditor(*emailDetailView, *emailEditView, *emailEditButton, false);
}

void FolioEditContactViewController::cancelMobileTapped()
{
    toggleEditor(*mobileDetailView, *mobileEditView, *mobileEditButton, false);
}

void FolioEditContactViewController::backTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
