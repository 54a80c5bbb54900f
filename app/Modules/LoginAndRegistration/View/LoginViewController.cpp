/*
 * Signs a user in with a password or an OTP and then presents a second check: the OTP screen after
 * a password, the PAN screen after an OTP. The view model takes the text and tap streams, and its
 * outputs drive the buttons, the password field and the toasts. Its isPassword value sets the mode
 * through applyMode, and twoFactorView later reads that mode from whether sendOtpButton is hidden.
 * Success in either second check pushes the screen for a new PIN.
 */
#include "app/Modules/LoginAndRegistration/View/LoginViewController.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Modules/2FA/View/OTPViewController.h"
#include "app/Modules/2FA/View/PanViewController.h"
#include "app/Modules/LoginAndRegistration/DataController/LoginDataController.h"
#include "app/Modules/UserPin/View/GenerateNewPinViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Error.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace plenwick {

LoginViewController::LoginViewController() = default;
LoginViewController::~LoginViewController() = default;

void LoginViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    passwordTextField->textContentType = "oneTimeCode";
    // Made before bindViewModel, which uses the optional without testing it.
    viewModel.emplace(
        LoginViewModel::Input { userNameTextField->rx().text(), passwordTextField->rx().text(), loginButton->rx().tap(),
            loginOptionButton->rx().tap(), sendOtpButton->rx().tap() },
        LoginViewModel::Dependency { std::make_shared<LoginDataController>(), Validation::sharedValidationService() });
    // Each tap stores a new EditingMoment, so otpGenerated raises the password field from the
    // moment the OTP was asked for, not from when the reply came in.
    sendOtpButton->addTarget(ui::ControlEvent::TouchUpInside, [this] { otpAsked_ = EditingMoment(); });
    bindViewModel();
    view()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer&) {
        view()->endEditing(true);
    }));
}

void LoginViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    // Runs on each appearance, so a user name or password typed earlier is gone when the user
    // comes back from another screen. The login mode itself is not reset here.
    userNameTextField->setText("");
    passwordTextField->setText("");
    sendOtpButton->setTitle("Send OTP", ui::ControlState::Normal);
    setLoginButton(false);
}

void LoginViewController::togglePasswordVisiblityTapped(ui::Button& sender)
{
    // Read before the flip below: while the text is masked the button becomes selected and the
    // text is then revealed, so selected means readable. Swapping the two lines would reverse
    // that.
    sender.setSelected(passwordTextField->isSecureTextEntry);
    passwordTextField->isSecureTextEntry = !passwordTextField->isSecureTextEntry;
    passwordTextField->setNeedsDisplay();
}

void LoginViewController::homeTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void LoginViewController::setLoginButton(bool valid)
{
    // The view model's verdict is not enough alone, because viewWillAppear and applyMode empty
    // fields from code. With valid true and an empty password the button still stays grey.
    bool enabled = valid && !userNameTextField->text().empty() && !passwordTextField->text().empty();
    setEnabledLook(*loginButton, enabled, EnabledColors { AppColors::blue, ui::Color::lightGray() });
}

void LoginViewController::otpVerificatiedSuccessfully()
{
    pushGenerateNewPin();
}

void LoginViewController::panVerificatiedSuccessfully()
{
    pushGenerateNewPin();
}

bool LoginViewController::textFieldShouldReturn(ui::TextField& textField)
{
    textField.resignFirstResponder();
    return true;
}

void LoginViewController::bindViewModel()
{
    viewModel->validatedUserId.bind(validationResult(userNameTextField->warningLabel)).disposed(disposeBag);
    viewModel->validatedPassword.bind(validationResult(passwordTextField->warningLabel)).disposed(disposeBag);
    viewModel->signingIn.bind(activityIndicator->rx().isAnimating()).disposed(disposeBag);

    viewModel->signingIn
        .subscribe([this](bool busy) {
            activityIndicator->setHidden(!busy);
            view()->endEditing(true);
        })
        .disposed(disposeBag);
    viewModel->signinEnabled.subscribe([this](bool valid) { setLoginButton(valid); }).disposed(disposeBag);
    viewModel->generateOtpEnabled.bind(enabledLook(*sendOtpButton, EnabledColors { AppColors::blue, ui::Color::lightGray() }))
        .disposed(disposeBag);
    // Forgot-password stays as the mode left it: it is hidden in OTP mode.
    viewModel->otherBtnEnabled.bind(enabledLook({ registerButton, createUserIdButton, forgotIDButton, loginOptionButton, unlockIdButton, forgotFolioButton }))
        .disposed(disposeBag);

    // Serves errors of the streams only. A refused sign-in or OTP request arrives as a value
    // without success, and signedIn and otpGenerated show its message themselves.
    auto showError = [this](std::exception_ptr error) { showToastMessage(rx::localizedDescription(error)); };
    viewModel->isPassword.subscribe([this](bool isPassword) { applyMode(isPassword); }).disposed(disposeBag);
    viewModel->signedIn.subscribe([this](SignInOutcome const& outcome) { signedIn(outcome); }, showError).disposed(disposeBag);
    viewModel->otpGenerated.subscribe([this](LoginReply const& reply) { otpGenerated(reply); }, showError).disposed(disposeBag);
}

// Password mode offers Forgot Password and hides Send OTP; OTP mode does the reverse. The typed
// secret is cleared on each switch, so a password is never left in the field as an OTP or the
// other way round.
void LoginViewController::applyMode(bool isPassword)
{
    forgotPasswordButton->setEnabled(isPassword);
    forgotPasswordButton->setAlpha(isPassword ? 1.0 : 0.0);
    sendOtpButton->setEnabled(!isPassword);
    // More than a matter of looks: twoFactorView takes a hidden button to mean a password sign-in,
    // so hiding it for another reason would lead to the wrong second check.
    sendOtpButton->setHidden(isPassword);
    passwordTextField->keyboardType = isPassword ? ui::KeyboardType::Default : ui::KeyboardType::NumberPad;
    passwordTextField->setText("");
    passwordTextField->setPlaceholder(isPassword ? "Password" : "OTP");
    loginOptionButton->setTitle(isPassword ? "Login With OTP" : "Login With Password", ui::ControlState::Normal);
    sendOtpButton->setTitle("Send OTP", ui::ControlState::Normal);
    // Giving up the focus and taking it again brings the keyboard up with the type just set, the
    // number pad for an OTP.
    passwordTextField->resignFirstResponder();
    passwordTextField->becomeFirstResponder();
    // In OTP mode the field takes no touches until the server has sent an OTP.
    passwordTextField->setUserInteractionEnabled(isPassword);
}

void LoginViewController::otpGenerated(LoginReply const& reply)
{
    auto const& [success, message, model] = reply;
    if (!success) {
        showToastMessage(message);
        return;
    }
    if (model) {
        sendOtpButton->setTitle("Resend OTP", ui::ControlState::Normal);
        showToastMessage(model->message.value_or(""));
        otpAsked_.raise(passwordTextField);
    }
    // Lifts the lock applyMode put on the field in OTP mode. Each successful reply gets here, even
    // one without a model; a refusal has returned above and leaves the field as it was.
    passwordTextField->setUserInteractionEnabled(true);
}

void LoginViewController::signedIn(SignInOutcome const& outcome)
{
    if (!outcome.success) {
        showToastMessage(outcome.message);
        return;
    }
    twoFactorView(outcome.secretLink, outcome.userId, outcome.replyMessage);
}

void LoginViewController::twoFactorView(std::string const& secretKey, std::string const& userID, std::string const& message)
{
    auto self = selfAs<LoginViewController>();
    // Hidden means the sign-in used a password, so an OTP is the second check. Visible means an
    // OTP was already used, and the PAN is asked for instead.
    if (sendOtpButton->isHidden()) {
        auto screen = instantiate<OTPViewController>(AppStoryboard::twoFA);
        if (!screen)
            return;
        // The data and the delegate are set before presenting, so the screen has them by the time
        // it is shown. Its success comes back through otpVerificatiedSuccessfully.
        screen->userID = userID;
        screen->secretKey = secretKey;
        screen->message = message;
        screen->delegate = self;
        present(screen, true);
        return;
    }
    auto screen = instantiate<PanViewController>(AppStoryboard::twoFA);
    if (!screen)
        return;
    screen->delegate = self;
    screen->userID = userID;
    // The server takes the PAN only with the link of the OTP sign-in just made.
    screen->secretKey = secretKey;
    screen->message = message;
    present(screen, true);
}

// Both second checks end here. Without a navigation stack, or if the screen cannot be made, the
// user simply stays on the login screen.
void LoginViewController::pushGenerateNewPin()
{
    auto* navigation = navigationController();
    auto screen = instantiate<GenerateNewPinViewController>(AppStoryboard::userPin);
    if (navigation && screen)
        navigation->pushViewController(screen, true);
}

}
