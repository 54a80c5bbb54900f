// The account-recovery scenes of the "LoginAndRegistration" storyboard: each flow is a stack
// of its own, presented over the login screen, with the flow's first screen as its root.
// Every screen fits a 568-point-high phone.
#include "app/Storyboards/RecoveryScenes.h"

#include "app/Modules/LoginAndRegistration/View/ForgetFolioViewController.h"
#include "app/Modules/LoginAndRegistration/View/ForgotPasswordViewController.h"
#include "app/Modules/LoginAndRegistration/View/ForgotUserIdViewController.h"
#include "app/Modules/LoginAndRegistration/View/RecoveryOtpViewControllers.h"
#include "app/Modules/LoginAndRegistration/View/ResetPasswordViewController.h"
#include "app/Modules/LoginAndRegistration/View/UnlockUserIDViewController.h"
#include "app/Storyboards/FormSceneParts.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

namespace {

using namespace scenes;

// Cancel at the top left and the title beside it.
template<class Screen>
ui::Button* cancelHeader(Screen& vc, ui::SceneBuilder& b, std::string const& title)
{
    // Works for a screen class that has a cancelTapped method. The button is returned and not
    // stored, so each caller puts it in its own cancelButton outlet.
    b.root().setBackgroundColor(ui::Color::white());
    headerTitle(b, title);
    return headerButton(b, "cancelButton", "Cancel", 16, [&vc] { vc.cancelTapped(); });
}

// Closes a form with Submit and its spinner, and fills the submitButton and activityIndicator
// outlets that Screen must have. The caller passes y as the bottom of the last field's warning
// room. The spinner is 32 wide and starts 16 left of the middle: on a 320-point screen it covers
// 144 to 176.
template<class Screen>
void submitRow(Screen& vc, ui::SceneBuilder& b, double y)
{
    vc.submitButton = mainButton(b, "submitButton", "Submit", y);
    vc.activityIndicator = spinner(b, "activityIndicator", { widthOf(b) / 2 - 16, y + 52, 32, 32 });
}

// The form is a chain: the e-mail field is fixed at 120, the PAN field is placed from it, and
// Submit from the PAN field. The fields must therefore be created in this order, and a new field
// has to be linked in by changing the one after it.
void layoutForgotUserId(ForgotUserIdViewController& vc, ui::SceneBuilder& b)
{
    vc.cancelButton = cancelHeader(vc, b, "Forgot User ID");
    vc.emailTextField = field(b, vc, "emailTextField", "Registered Email ID", 120);
    vc.emailTextField->keyboardType = ui::KeyboardType::EmailAddress;
    // Automatic capitals would change the first letter of an address as it is typed.
    vc.emailTextField->autocapitalizationType = ui::AutocapitalizationType::None;
    vc.panTextField = field(b, vc, "panTextField", "Enter PAN", nextFieldTop(*vc.emailTextField));
    // Opens the keyboard in capitals, the way a PAN is written. This only steers typing; it does
    // not check or convert the text.
    vc.panTextField->autocapitalizationType = ui::AutocapitalizationType::AllCharacters;
    submitRow(vc, b, belowWarningRoom(*vc.panTextField));
}

// The same chain as the user ID form, with a user ID in place of the e-mail address.
void layoutForgotPassword(ForgotPasswordViewController& vc, ui::SceneBuilder& b)
{
    vc.cancelButton = cancelHeader(vc, b, "Forgot Password");
    vc.userIdTextField = field(b, vc, "userIdTextField", "User ID", 120);
    // The user ID is to be entered exactly as registered, so the keyboard adds no capitals of its
    // own.
    vc.userIdTextField->autocapitalizationType = ui::AutocapitalizationType::None;
    vc.panTextField = field(b, vc, "panTextField", "Enter PAN", nextFieldTop(*vc.userIdTextField));
    vc.panTextField->autocapitalizationType = ui::AutocapitalizationType::AllCharacters;
    submitRow(vc, b, belowWarningRoom(*vc.panTextField));
}

// The one recovery form with a single field. The explanation takes 100 to 140, so the field starts
// at 150 and not at the 120 used by the forms without such a line.
void layoutForgetFolio(ForgetFolioViewController& vc, ui::SceneBuilder& b)
{
    double width = widthOf(b);
    vc.cancelButton = cancelHeader(vc, b, "Forgot Folio");
    auto* info = line(b, "infoLabel", { margin, 100, width - 2 * margin, 40 });
    info->setText("Enter the e-mail ID registered with your folios.");
    vc.emailTextField = field(b, vc, "emailTextField", "Email ID", 150);
    vc.emailTextField->keyboardType = ui::KeyboardType::EmailAddress;
    vc.emailTextField->autocapitalizationType = ui::AutocapitalizationType::None;
    submitRow(vc, b, belowWarningRoom(*vc.emailTextField));
}

// The fullest of the recovery screens, with three fields and a row of radio buttons, so height
// added here is the first to run past the 568-point limit. Both contact fields are laid out from
// the start, and the radio buttons decide which one is in use.
void layoutUnlockUserId(UnlockUserIDViewController& vc, ui::SceneBuilder& b)
{
    double width = widthOf(b);
    vc.cancelButton = cancelHeader(vc, b, "Unlock User ID");
    vc.userIdTextField = field(b, vc, "userIdTextField", "User ID", 110);
    vc.userIdTextField->autocapitalizationType = ui::AutocapitalizationType::None;

    // Two radio buttons choose the channel; the e-mail one starts selected. They share the
    // column between the margins, whatever the phone's width.
    double half = (width - 2 * margin - 8) / 2;
    // Both radio buttons share this top. The first starts at the left margin and the second ends
    // at the right one, with 8 between them. On a 320-point screen with margins of 24, each would
    // be (320 - 48 - 8) / 2 = 132 wide.
    double radios = belowWarningRoom(*vc.userIdTextField);
    // Makes one radio button. The outer lambda may capture by reference because it is used only
    // while this function runs. The tap handler lives on, so it copies the button pointer; a
    // reference to that local would dangle.
    auto radio = [&](std::string name, std::string title, double x) {
        auto* button = b.add<ui::Button>(std::move(name), { x, radios, half, 32 });
        // The circle is part of the title, empty when normal and filled when selected, so setting
        // the selected state is enough to redraw the choice.
        button->setTitle("\u25CB " + title, ui::ControlState::Normal);
        button->setTitle("\u25C9 " + title, ui::ControlState::Selected);
        button->setTitleColor(AppColors::darkBlue, ui::ControlState::Normal);
        button->contentHorizontalAlignment = ui::ContentHorizontalAlignment::Left;
        button->addTarget(ui::ControlEvent::TouchUpInside, [&vc, button] { vc.radioButtonTapped(*button); });
        return button;
    };
    vc.emailButton = radio("emailButton", "Email ID", margin);
    vc.mobileNumButton = radio("mobileNumButton", "Mobile No.", width - margin - half);
    // Two outlets point to one button for each channel. A change made through either name shows in
    // both.
    vc.emailSelectButton = vc.emailButton;
    vc.mobileSelectButton = vc.mobileNumButton;
    // This start state has to agree with the fields below: e-mail is selected, so its field stays
    // enabled and the mobile field is disabled. Change one and the other must follow.
    vc.emailButton->setSelected(true);

    // The radio buttons are 32 tall, which leaves 12 before this field.
    vc.emailTextField = field(b, vc, "emailTextField", "Registered Email ID", radios + 44);
    vc.emailTextField->keyboardType = ui::KeyboardType::EmailAddress;
    vc.emailTextField->autocapitalizationType = ui::AutocapitalizationType::None;
    vc.mobileNumTextField = field(b, vc, "mobileNumTextField", "Registered Mobile No.", nextFieldTop(*vc.emailTextField));
    vc.mobileNumTextField->keyboardType = ui::KeyboardType::NumberPad;
    vc.mobileNumTextField->setEnabled(false);
    // Submit stands below the mobile field even while e-mail is the chosen channel, so it does not
    // move when the choice changes.
    submitRow(vc, b, belowWarningRoom(*vc.mobileNumTextField));
}

// One layout for the three OTP screens, which differ only in their controller class. Screen must
// offer backAction and the OTP, resend and submit outlets filled here; a class lacking one of them
// fails to compile.
template<class Screen>
void layoutOtp(Screen& vc, ui::SceneBuilder& b, std::string const& title)
{
    double width = widthOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    headerButton(b, "backButton", "Back", 16, [&vc] { vc.backAction(); });
    headerTitle(b, title);
    auto* info = line(b, "otpInfoLabel", { margin, 100, width - 2 * margin, 40 });
    info->setText("Enter the OTP sent to your registered mobile number and e-mail ID.");
    vc.enterOtpTextField = field(b, vc, "enterOtpTextField", "Enter OTP", 164);
    vc.enterOtpTextField->keyboardType = ui::KeyboardType::NumberPad;
    // The rest of the screen hangs from this value. If it is 240, Resend covers 240 to 272, Submit
    // starts at 288 and its spinner at 340.
    double resend = belowWarningRoom(*vc.enterOtpTextField);
    vc.resendButton = link(b, "resendButton", "Resend OTP", { margin, resend, 110, 32 });
    // Resend and Submit have a spinner each, so a running request can be shown beside the button
    // that started it. This one sits 6 to the right of the 110-wide link.
    vc.resendActivityIndicator = spinner(b, "resendActivityIndicator", { margin + 116, resend, 32, 32 });
    vc.submitButton = mainButton(b, "submitButton", "Submit", resend + 48);
    vc.submitActivityIndicator = spinner(b, "submitActivityIndicator", { width / 2 - 16, resend + 100, 32, 32 });
}

// Two password fields and one Show/Hide button. The button shares the first field's row, so that
// field is 52 narrower: 48 for the button and 4 between them. The confirmation keeps the full
// width.
void layoutResetPassword(ResetPasswordViewController& vc, ui::SceneBuilder& b)
{
    double width = widthOf(b);
    vc.cancelButton = cancelHeader(vc, b, "Reset Password");
    vc.passwordTextField = field(b, vc, "passwordTextField", "New Password", 120, width - 2 * margin - 52);
    // Hidden text goes with the button's normal title, Show. The two start states must match, or
    // the button would offer what is already the case.
    vc.passwordTextField->isSecureTextEntry = true;
    auto* visibility = b.add<ui::Button>("passwordVisibilityButton", { width - margin - 48, 120, 48, 40 });
    visibility->setTitle("Show", ui::ControlState::Normal);
    visibility->setTitle("Hide", ui::ControlState::Selected);
    visibility->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    // The button has no outlet, so the handler passes it to the controller, which can then change
    // its state. The pointer is copied into the handler because the local variable ends with this
    // function.
    visibility->addTarget(ui::ControlEvent::TouchUpInside, [&vc, visibility] { vc.togglePasswordVisiblityTapped(*visibility); });
    // Each field keeps its warning's room: nothing below moves as a warning comes and goes.
    vc.confirmPasswordTextField = field(b, vc, "confirmPasswordTextField", "Confirm Password", nextFieldTop(*vc.passwordTextField));
    vc.confirmPasswordTextField->isSecureTextEntry = true;
    double buttonTop = belowWarningRoom(*vc.confirmPasswordTextField);
    vc.resetPasswordButton = mainButton(b, "resetPasswordButton", "Reset Password", buttonTop);
    vc.activityIndicator = spinner(b, "activityIndicator", { width / 2 - 16, buttonTop + 52, 32, 32 });
}

// Fixed positions are enough here, as no field needs room for a warning. The screen has neither
// Cancel nor Back, so Proceed to Login is the only button, and no outlets are filled.
void layoutResetPasswordSuccess(ResetPasswordSuccessViewController& vc, ui::SceneBuilder& b)
{
    double width = widthOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    heading(b, "Password Reset", 100);
    auto* message = line(b, "successMessageLabel", { margin, 148, width - 2 * margin, 60 }, 16);
    message->setText("Your password has been reset. Login with your user ID and the new password.");
    auto* login = mainButton(b, "proceedToLoginButton", "Proceed to Login", 236);
    login->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.proceedToLoginTapped(); });
}

// Registers a flow as two scenes: a navigation controller named by stack, and the flow's first
// screen named by root. To start the flow, present the stack; asking for root alone gives the
// screen without navigation around it.
template<class Screen>
void recoveryFlow(ui::Storyboard& board, std::string const& stack, std::string const& root, void (*layout)(Screen&, ui::SceneBuilder&))
{
    // The stack refers to its first screen by name, and that name is registered just below, so
    // both must use the same string. The navigation bar is hidden because the screens draw their
    // own header and would otherwise show two.
    board.scene<ui::NavigationController>(stack)
        .rootViewController(root)
        .configure<ui::NavigationController>([](ui::NavigationController& navigation) { navigation.setNavigationBarHidden(true); });
    board.scene<Screen>(root, layout);
}

}

// The four entry screens get a navigation stack of their own. The OTP, reset and success screens
// are added as plain scenes, without one. The names are how other code asks for them and must stay
// unique within the storyboard this is added to.
void addRecoveryScenes(ui::Storyboard& board)
{
    recoveryFlow<ForgotUserIdViewController>(board, "ForgotUserIdNavigationController", "ForgotUserIdViewController", layoutForgotUserId);
    recoveryFlow<ForgotPasswordViewController>(board, "ForgotPasswordNavigationController", "ForgotPasswordViewController",
        layoutForgotPassword);
    recoveryFlow<UnlockUserIDViewController>(board, "UnlockUserIDNavigationController", "UnlockUserIDViewController", layoutUnlockUserId);
    recoveryFlow<ForgetFolioViewController>(board, "ForgetFolioNavigationController", "ForgetFolioViewController", layoutForgetFolio);

    // The OTP layout takes a title as well, so a lambda adapts it to the two arguments a scene
    // passes. The other layouts fit as they are.
    board.scene<ResetPasswordOtpViewController>("ResetPasswordOtpViewController",
        [](ResetPasswordOtpViewController& vc, ui::SceneBuilder& b) { layoutOtp(vc, b, "Verify OTP"); });
    board.scene<UnlockUserIdOtpViewController>("UnlockUserIdOtpViewController",
        [](UnlockUserIdOtpViewController& vc, ui::SceneBuilder& b) { layoutOtp(vc, b, "Verify OTP"); });
    board.scene<ForgetFolioOtpViewController>("ForgetFolioOtpViewController",
        [](ForgetFolioOtpViewController& vc, ui::SceneBuilder& b) { layoutOtp(vc, b, "Verify OTP"); });
    board.scene<ResetPasswordViewController>("ResetPasswordViewController", layoutResetPassword);
    board.scene<ResetPasswordSuccessViewController>("ResetPasswordSuccessViewController", layoutResetPasswordSuccess);
}

}
