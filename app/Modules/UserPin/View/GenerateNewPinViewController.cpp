/*
 * Wires the set-PIN screen: the four box texts and the Submit taps go into a view model, whose
 * outputs drive the spinner, the buttons and the next step. A successful save and a Skip both end
 * in profileInfoView, after the stored PIN state is written or deleted; a refused save shows a
 * toast and stays here. The subscriptions capture the screen as a plain pointer, so they belong in
 * its disposeBag and must not outlive it.
 */
#include "app/Modules/UserPin/View/GenerateNewPinViewController.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Helper/AppState.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/LoginAndRegistration/View/FetchProfileInfoViewController.h"
#include "app/Modules/UserPin/DataController/UserPinDataController.h"
#include "app/Modules/UserPin/View/PinBoxRule.h"
#include "app/Modules/UserPin/ViewModel/GenerateNewPinViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Error.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace plenwick {

GenerateNewPinViewController::GenerateNewPinViewController() = default;
GenerateNewPinViewController::~GenerateNewPinViewController() = default;

void GenerateNewPinViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = selfAs<ui::TextFieldDelegate>();
    for (auto* box : { firstPinTextField.get(), secondPinTextField.get(), thirdPinTextField.get(), fourthPinTextField.get() })
        box->delegate = self;

    // The view model lives in the subscriptions below, which end with the screen.
    GenerateNewPinViewModel viewModel(
        { firstPinTextField->rx().text(), secondPinTextField->rx().text(), thirdPinTextField->rx().text(),
            fourthPinTextField->rx().text(), submitButton->rx().tap() },
        { std::make_shared<UserPinDataController>(), Validation::sharedValidationService() });

    viewModel.signingIn.bind(activityIndicator->rx().isAnimating()).disposed(disposeBag);
    viewModel.signingIn
        .subscribe([this](bool busy) {
            activityIndicator->setHidden(!busy);
            // Runs for true and false alike, so the keyboard closes when a save starts and again
            // when it ends.
            view()->endEditing(true);
        })
        .disposed(disposeBag);
    // Submit follows the PIN's validity alone, while Logout and Skip follow the request. A second
    // Submit tap during a save is therefore possible, and the view model then delivers only the
    // newer reply.
    viewModel.signinEnabled.bind(enabledLook(*submitButton, EnabledColors { AppColors::blue, ui::Color::lightGray() })).disposed(disposeBag);
    viewModel.otherBtnEnabled.bind(enabledLook({ logoutButton, skipButton })).disposed(disposeBag);
    viewModel.signedIn
        .subscribe([this](SavePinOutcome const& outcome) { signedIn(std::get<0>(outcome), std::get<1>(outcome)); },
            [this](std::exception_ptr error) { showToastMessage(rx::localizedDescription(error)); })
        .disposed(disposeBag);

    // The PIN box rule closes the keyboard after the last box; this tap covers a PIN left half
    // typed.
    view()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer&) {
        view()->endEditing(true);
    }));
}

void GenerateNewPinViewController::logoutButtonAction()
{
    logout();
}

void GenerateNewPinViewController::skipButtonAction()
{
    // Deleted rather than left alone, so a state stored for an earlier PIN does not survive a
    // Skip.
    ZORVUserDefault::deletePinState();
    profileInfoView();
}

void GenerateNewPinViewController::profileInfoView()
{
    // Stored before the screen is looked up, so the state is set even when there is no navigation
    // controller or no screen to push.
    ZORVUserDefault::saveAppState(std::string(rawValue(AppState::sessionActive)));
    auto* navigation = navigationController();
    auto screen = instantiate<FetchProfileInfoViewController>(AppStoryboard::loginAndRegistration);
    if (navigation && screen)
        navigation->pushViewController(screen, true);
}

bool GenerateNewPinViewController::shouldChangeCharactersIn(ui::TextField& textField, ui::Range, std::string const& replacementString)
{
    return pinBoxShouldChangeCharacters(textField, replacementString);
}

void GenerateNewPinViewController::signedIn(bool success, std::string const& message)
{
    // A refusal changes neither the boxes nor the stored state, so the investor can submit again
    // from here.
    if (!success) {
        showToastMessage(message);
        return;
    }
    ZORVUserDefault::savePinState();
    profileInfoView();
}

}
