/*
 * Checks an existing investor's PAN, folio and account number before a user ID is created. On
 * loading, the screen builds a view model from the text fields and the button's tap, then binds
 * the results to the warning labels, spinner, buttons and terms box. A successful outcome pushes
 * the user ID screen with the folio's details; any other shows its message and stays here. The
 * subscriptions capture `this` and are kept in `disposeBag`.
 */
#include "app/Modules/LoginAndRegistration/View/CreateUserVerifyViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/LoginAndRegistration/DataController/RegistrationDataController.h"
#include "app/Modules/LoginAndRegistration/View/CreateUserIdViewController.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/LoginAndRegistration/View/RegistrationTerms.h"
#include "app/Modules/LoginAndRegistration/ViewModel/CreateUserVerifyViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

CreateUserVerifyViewController::CreateUserVerifyViewController() = default;
CreateUserVerifyViewController::~CreateUserVerifyViewController() = default;

void CreateUserVerifyViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    dataBinding();
}

void CreateUserVerifyViewController::dataBinding()
{
    // Built first, because the binding and subscribing below use its streams at once.
    viewModel = std::make_unique<CreateUserVerifyViewModel>(
        CreateUserVerifyViewModel::Input { panTextField->rx().text(), folioNoTextField->rx().text(), accNoTextField->rx().text(),
            verifyButton->rx().tap() },
        CreateUserVerifyViewModel::Dependency { std::make_shared<RegistrationDataController>(),
            Validation::sharedValidationService() });
    bindProperties();
    subscribeProperties();
    endEditingOnTap(*this);
}

void CreateUserVerifyViewController::bindProperties()
{
    // Each result goes to the warning label of its own field, so one bad entry does not mark the
    // others.
    viewModel->validatedPAN.bind(validationResult(panTextField->warningLabel)).disposed(disposeBag);
    viewModel->validatedAccNo.bind(validationResult(accNoTextField->warningLabel)).disposed(disposeBag);
    viewModel->validatedFolioNo.bind(validationResult(folioNoTextField->warningLabel)).disposed(disposeBag);
}

void CreateUserVerifyViewController::subscribeProperties()
{
    // The keyboard is closed on every busy change, at the end of a check as well as at its start.
    viewModel->verifing
        .subscribe([this](bool busy) {
            showActivity(*activityIndicator, busy);
            view()->endEditing(true);
        })
        .disposed(disposeBag);
    viewModel->verifyEnabled.subscribe([this](bool enabled) { setSubmitButton(*verifyButton, enabled); }).disposed(disposeBag);
    // Cancel and Home share one stream, so they rest and return together.
    viewModel->otherBtnEnabled
        .subscribe([this](bool enabled) {
            setSecondaryButton(*cancelButton, enabled);
            setSecondaryButton(*homeButton, enabled);
        })
        .disposed(disposeBag);
    // The terms box is drawn from the view model's value alone; the tap handler changes that value
    // and leaves the button to this subscription.
    viewModel->isTermsAccepted.asObservable()
        .subscribe([this](bool accepted) { termsButton->setSelected(accepted); })
        .disposed(disposeBag);
    // A refused check arrives as an ordinary outcome with its message, so the investor can try
    // again; an error of the stream itself goes to the toast and ends the subscription.
    viewModel->verified
        .subscribe([this](CreateUserVerifyOutcome const& outcome) { verified(outcome); }, toastError(*this))
        .disposed(disposeBag);
}

void CreateUserVerifyViewController::verified(CreateUserVerifyOutcome const& outcome)
{
    if (!outcome.success) {
        showToastMessage(outcome.message);
        return;
    }
    // Both the screen and the navigation stack are needed; if either is missing the outcome is
    // dropped without a message.
    auto next = instantiate<CreateUserIdViewController>(AppStoryboard::loginAndRegistration);
    auto* navigation = navigationController();
    if (!next || !navigation)
        return;
    // Handed over before the push: the next screen takes its contact details and registration id
    // from `createUserViewModel`, and its PAN from `panNumber`.
    next->panNumber = outcome.pan;
    next->userId = outcome.userId;
    next->createUserViewModel = outcome.createUserViewModel;
    navigation->pushViewController(next, true);
}

void CreateUserVerifyViewController::homeAction()
{
    if (auto* navigation = navigationController())
        navigation->popToRootViewController(true);
}

void CreateUserVerifyViewController::cancelTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void CreateUserVerifyViewController::termsButtonTapped()
{
    // Sets the opposite of what the button shows: if unselected, the value becomes true and the
    // subscription then selects the button.
    viewModel->isTermsAccepted.setValue(!termsButton->isSelected());
}

void CreateUserVerifyViewController::termsLinkClicked()
{
    showRegistrationTerms(*this);
}

bool CreateUserVerifyViewController::textFieldShouldReturn(ui::TextField& textField)
{
    // Return closes the keyboard and does not move on to the next field or submit.
    textField.resignFirstResponder();
    return true;
}

}
