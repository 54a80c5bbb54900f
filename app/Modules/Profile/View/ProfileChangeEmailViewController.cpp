/*
 * Binds a form that changes the profile's e-mail address. The opener's values enter once, as the
 * view loads: the current address goes into the field, and the PAN goes to a view model together
 * with the field's text and the button's taps. The view model's streams then drive the warning,
 * the spinner and the buttons until disposeBag ends them.
 */
#include "app/Modules/Profile/View/ProfileChangeEmailViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/Profile/DataController/ProfileDataController.h"
#include "app/Modules/Profile/View/FormBindings.h"
#include "app/Modules/Profile/View/ProfileResetOtpViewController.h"
#include "app/Modules/Profile/ViewModel/ProfileChangeEmailViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

ProfileChangeEmailViewController::ProfileChangeEmailViewController() = default;
ProfileChangeEmailViewController::~ProfileChangeEmailViewController() = default;

void ProfileChangeEmailViewController::viewDidLoad()
{
    NoTabbarViewController::viewDidLoad();
    // The field is filled before the binding, so the streams start from a field that already holds
    // the current address. No address gives an empty field.
    emailTextField->setText(email.value_or(""));
    dataBinding();
}

void ProfileChangeEmailViewController::dataBinding()
{
    // The subscriptions hold the view model's streams; the screen keeps none of its own.
    ProfileChangeEmailViewModel viewModel({ emailTextField->rx().text(), changeEmailButton->rx().tap(),
                                             rx::Variable<std::string>(pan.value_or("")) },
        { std::make_shared<ProfileDataController>(), Validation::sharedValidationService() });

    // The last argument is what sets this screen apart from the mobile one: it makes the OTP
    // screen for an e-mail change.
    bindContactChange(*this, *this, disposeBag,
        { viewModel.validatedEmail, { viewModel.submiting, viewModel.submitEnabled, viewModel.otherBtnEnabled }, viewModel.submited },
        *emailTextField, *activityIndicator, *changeEmailButton, *backButton,
        [] { return instantiate<ProfileResetEmailViewController>(AppStoryboard::profile); });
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
    // No edit is refused here; the address is judged through validatedEmail instead.
    return true;
}

}
