/*
 * Serves the e-mail and the mobile change with one class, the contact given at construction
 * deciding which. form() supplies the matching field, button and current value, and
 * bindContactChange connects them to the view model's streams. An accepted change leads to the OTP
 * screen for the same contact.
 */
#include "app/Modules/Profile/View/ProfileChangeContactViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/Profile/DataController/ProfileDataController.h"
#include "app/Modules/Profile/View/FormBindings.h"
#include "app/Modules/Profile/View/ProfileResetOtpViewController.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

ProfileChangeContactViewController::ProfileChangeContactViewController(ProfileContact contact)
    : contact_(contact)
{
}

ProfileChangeContactViewController::~ProfileChangeContactViewController() = default;

void ProfileChangeContactViewController::viewDidLoad()
{
    NoTabbarViewController::viewDidLoad();
    auto shown = form();
    shown.field->setText(shown.current.value_or(""));
    dataBinding();
}

void ProfileChangeContactViewController::dataBinding()
{
    // `pan` is copied into the view model's input here, once, with "" for none, so it has to be
    // set before the view loads.
    auto shown = form();
    // The subscriptions hold the view model's streams; the screen keeps none of its own.
    ProfileChangeContactViewModel viewModel(contact_,
        { shown.field->rx().text(), shown.submit->rx().tap(), rx::Variable<std::string>(pan.value_or("")) },
        { std::make_shared<ProfileDataController>(), Validation::sharedValidationService() });

    // Copied into a local so that the screen maker below captures a plain flag rather than this
    // screen.
    bool email = contact_ == ProfileContact::email;
    bindContactChange(*this, *this, disposeBag,
        { viewModel.validated, { viewModel.submiting, viewModel.submitEnabled, viewModel.otherBtnEnabled }, viewModel.submited },
        *shown.field, *activityIndicator, *shown.submit, *backButton,
        [email]() -> std::shared_ptr<ui::ViewController> {
            if (email)
                return instantiate<ProfileResetEmailViewController>(AppStoryboard::profile);
            return instantiate<ProfileResetMobileViewController>(AppStoryboard::profile);
        });
}

void ProfileChangeContactViewController::backTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

// Return only closes the keyboard; the request starts from the submit button's tap.
bool ProfileChangeContactViewController::textFieldShouldReturn(ui::TextField& textField)
{
    textField.resignFirstResponder();
    return true;
}

// Accepts every edit unchanged, leaving the verdict to the validation stream; the method is used
// for its side effect on the button.
bool ProfileChangeContactViewController::shouldChangeCharactersIn(ui::TextField&, ui::Range, std::string const&)
{
    // The layout may leave the button untouchable until the first edit.
    form().submit->setUserInteractionEnabled(true);
    return true;
}

}
