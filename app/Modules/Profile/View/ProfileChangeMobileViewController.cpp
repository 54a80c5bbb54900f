/*
 * Binds a form that changes the profile's mobile number. On load the known number goes into the
 * field, then a view model is built from the field's text, the button's taps and the PAN. Its
 * streams are handed to the shared contact binding, which is given the means to make the mobile
 * OTP screen.
 */
#include "app/Modules/Profile/View/ProfileChangeMobileViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/Profile/DataController/ProfileDataController.h"
#include "app/Modules/Profile/View/FormBindings.h"
#include "app/Modules/Profile/View/ProfileResetOtpViewController.h"
#include "app/Modules/Profile/ViewModel/ProfileChangeMobileViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

ProfileChangeMobileViewController::ProfileChangeMobileViewController() = default;
ProfileChangeMobileViewController::~ProfileChangeMobileViewController() = default;

void ProfileChangeMobileViewController::viewDidLoad()
{
    NoTabbarViewController::viewDidLoad();
    phoneTextField->setText(phone.value_or(""));
    // Must come after the opener has set pan: the binding copies its value once, so a PAN assigned
    // later would not reach the view model. A missing PAN is passed as an empty string.
    dataBinding();
}

void ProfileChangeMobileViewController::dataBinding()
{
    // The subscriptions hold the view model's streams; the screen keeps none of its own.
    ProfileChangeMobileViewModel viewModel({ phoneTextField->rx().text(), changePhoneButton->rx().tap(),
                                             rx::Variable<std::string>(pan.value_or("")) },
        { std::make_shared<ProfileDataController>(), Validation::sharedValidationService() });

    bindContactChange(*this, *this, disposeBag,
        { viewModel.validatedPhone, { viewModel.submiting, viewModel.submitEnabled, viewModel.otherBtnEnabled }, viewModel.submited },
        *phoneTextField, *activityIndicator, *changePhoneButton, *backButton,
        [] { return instantiate<ProfileResetMobileViewController>(AppStoryboard::profile); });
}

void ProfileChangeMobileViewController::backTapped()
{
    // A screen that is in no navigation stack has nothing to pop, and the tap does nothing.
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

bool ProfileChangeMobileViewController::textFieldShouldReturn(ui::TextField& textField)
{
    textField.resignFirstResponder();
    return true;
}

bool ProfileChangeMobileViewController::shouldChangeCharactersIn(ui::TextField&, ui::Range, std::string const&)
{

    // Every keystroke is accepted; the verdict on the number comes from validatedPhone.
    return true;
}

}
