/*
 * Runs the PIN sign-in screen: the four box texts feed a view model, and its outcome either fills
 * the warning label or opens the OTP screen. That screen reports back through
 * otpVerificatiedSuccessfully, which stores the PIN state and then pushes the profile fetch, so a
 * correct PIN alone stores neither state. Forgot PIN leaves the flow the other way, by clearing
 * the stored values and logging out.
 */
#include "app/Modules/UserPin/View/ValidatePinViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/Helper/AppState.h"
#include "app/Helper/Extension/SpellOut.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/2FA/View/OTPViewController.h"
#include "app/Modules/LoginAndRegistration/View/FetchProfileInfoViewController.h"
#include "app/Modules/LoginAndRegistration/View/LandingCarousel.h"
#include "app/Modules/UserPin/DataController/UserPinDataController.h"
#include "app/Modules/UserPin/View/PinBoxRule.h"
#include "app/Modules/UserPin/ViewModel/ValidatePinViewModel.h"
#include "app/Shell/ShellServices.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/rx/Error.h"
#include "platform/services/SideMenuController.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace plenwick {

ValidatePinViewController::ValidatePinViewController() = default;
ValidatePinViewController::~ValidatePinViewController() = default;

void ValidatePinViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    setUpView();
}

void ValidatePinViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    fetchVersion();
}

void ValidatePinViewController::setUpView()
{
    // The delegate must be set for the box rule and the focus rule below to run; without it the
    // boxes would take text like plain fields.
    auto self = selfAs<ui::TextFieldDelegate>();
    for (auto* box : { firstPinTextField.get(), secondPinTextField.get(), thirdPinTextField.get(), fourthPinTextField.get() })
        box->delegate = self;

    // Kept in a member because the carousel is the collection view's data source and must live as
    // long as the screen shows it.
    carousel = LandingCarousel::attach(*collectionView, *pageContol);
    view()->bringSubviewToFront(pageContol);
    headerLabel->setText(store::localizedString("Hello") + " " + capitalized(ZORVUserDefault::gateInvestorName()));
    // The spinner is the PIN sign-in's: the pictures load without it.
    carousel->getImages(*this, nullptr, disposeBag);
    bindViewModel();
    view()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer&) {
        view()->endEditing(true);
    }));
    addContactTapRecognizers(emailViewOutlet, callViewOutlet, chatViewOutlet);
}

// Unlike the set-PIN screen, no button stream is passed in: the box texts are the view model's
// only input, so filling the boxes is what starts a sign-in.
void ValidatePinViewController::bindViewModel()
{
    // The view model lives in the subscriptions below, which end with the screen.
    ValidatePinViewModel viewModel(
        { firstPinTextField->rx().text(), secondPinTextField->rx().text(), thirdPinTextField->rx().text(),
            fourthPinTextField->rx().text() },
        { std::make_shared<UserPinDataController>(), Validation::sharedValidationService() });

    viewModel.signingIn.bind(activityIndicator->rx().isAnimating()).disposed(disposeBag);
    viewModel.signingIn
        .subscribe([this](bool busy) {
            activityIndicator->setHidden(!busy);
            // Closes the keyboard on each change of the busy state, not only when a request
            // starts.
            view()->endEditing(true);
        })
        .disposed(disposeBag);
    viewModel.otherBtnEnabled.bind(enabledLook({ generateButton, menuButton })).disposed(disposeBag);
    viewModel.signedIn
        .subscribe(
            [this](PinSignInOutcome const& outcome) {
                // The message serves both outcomes: on success it goes along to the OTP screen as
                // its explanation, on refusal it becomes the warning text.
                auto const& [success, message, secretLink, userId] = outcome;
                if (success)
                    twoFactorView(secretLink, userId, message);
                else
                    warningLabel->setText(message);
            },
            [this](std::exception_ptr error) { warningLabel->setText(rx::localizedDescription(error)); })
        .disposed(disposeBag);
}

void ValidatePinViewController::menuButtonTapped()
{
    openSideMenu();
}

void ValidatePinViewController::generatePinTapped()
{
    // Both values are cleared at once, before the queued logout runs. The queued lambda captures
    // nothing, so it does not depend on this screen still being there.
    ZORVUserDefault::saveInvestorName("");
    ZORVUserDefault::deletePinState();
    // On the next turn: the new root releases this screen, whose action is running now.
    dispatch::MainQueue::main().async([] {
        logOutLocally();
    });
}

void ValidatePinViewController::twoFactorView(std::string const& secretKey, std::string const& userID,
    std::string const& message)
{
    auto otp = instantiate<OTPViewController>(AppStoryboard::twoFA);
    if (!otp)
        return;
    // The fields and the delegate are set before the screen is presented, so it has them when it
    // loads its view for display. If the screen cannot be made, the method returns and the PIN
    // screen stays as it was.
    otp->userID = userID;
    otp->secretKey = secretKey;
    otp->message = message;
    otp->delegate = selfAs<OTPSuccessProtocol>();
    present(otp, true);
}

void ValidatePinViewController::otpVerificatiedSuccessfully()
{
    // The PIN state is stored before profileInfoView stores the app state and pushes the next
    // screen.
    ZORVUserDefault::savePinState();
    profileInfoView();
}

void ValidatePinViewController::profileInfoView()
{
    // Saved ahead of the navigation check, so it is kept even if nothing can be pushed.
    ZORVUserDefault::saveAppState(std::string(rawValue(AppState::sessionActive)));
    auto* navigation = navigationController();
    auto screen = instantiate<FetchProfileInfoViewController>(AppStoryboard::loginAndRegistration);
    if (navigation && screen)
        navigation->pushViewController(screen, true);
}

bool ValidatePinViewController::shouldChangeCharactersIn(ui::TextField& textField, ui::Range, std::string const& replacementString)
{
    return pinBoxShouldChangeCharacters(textField, replacementString);
}

void ValidatePinViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    auto* parent = textField.superview();
    // An empty box keeps the focus, so typing can start there.
    if (textField.text().empty() || !parent)
        return;
    // Moves one box at a time: with boxes 1 to 3 filled, a tap into box 1 focuses box 2, whose own
    // call of this method focuses box 3. Box 4 is empty, so the focus stays on box 3, where the
    // delete key empties the last digit.
    auto* next = dynamic_cast<ui::TextField*>(parent->viewWithTag(textField.tag + 1));
    if (next && !next->text().empty())
        next->becomeFirstResponder();
}

}
