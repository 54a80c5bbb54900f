#include "app/Modules/Profile/View/ProfileChangeEmailViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/Profile/DataController/ProfileDataController.h"
#include "app/Modules/Profile/View/FormBindings.h"
#include "app/Modules/Profile/View/ProfileResetOtpViewController.h"
#include "app/Modules/Profile/ViewModel/ProfileChangeEmailViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

ProfileChangeEmailViewController::ProfileChangeEmailViewController() = default;
ProfileChangeEmailViewController::~ProfileChangeEmailViewController() = default;

void ProfileChangeEmailViewController::viewDidLoad()
{
    NoTabbarViewController::viewDidLoad();
    emailTextField->setText(email.value_or(""));
    dataBinding();
}

void ProfileChangeEmailViewController::dataBinding()
{
    // The subscriptions hold the view model's streams; the screen keeps none of its own.
    ProfileChangeEmailViewModel viewModel({ emailTextField->rx().text(), changeEmailButton->rx().tap(),
                                             rx::Variable<std::string>(pan.value_or("")) },
        { std::make_shared<ProfileDataController>(), Validation::sharedValidationService() });

    viewModel.validatedEmail.bind(validationResult(emailTextField->warningLabel)).disposed(disposeBag);
    bindFormState(*this, disposeBag, { viewModel.submiting, viewModel.submitEnabled, viewModel.otherBtnEnabled },
        *activityIndicator, *changeEmailButton, *backButton);
    viewModel.submited
        .subscribe(
            [this](ProfileDataReply const& reply) {
                if (!reply.success) {
                    showToastMessage(reply.message);
                    return;
                }
                auto otp = instantiate<ProfileResetEmailViewController>(AppStoryboard::profile);
                if (auto* navigation = navigationController(); otp && navigation)
                    navigation->pushViewController(otp, true);
            },
            toastError(*this))
        .disposed(disposeBag);
    endEditingOnTap(*this);
}

void ProfileChangeEmailViewController::backTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

bool ProfileChangeEmailViewController::textFieldShouldReturn(ui::TextField& textField)
{
    textField.resignFirstResponder();
    return true;
}

bool ProfileChangeEmailViewController::shouldChangeCharactersIn(ui::TextField&, ui::Range, std::string const&)
{
    // The layout may leave the button untouchable until the first edit.
    changeEmailButton->setUserInteractionEnabled(true);
    return true;
}

}
