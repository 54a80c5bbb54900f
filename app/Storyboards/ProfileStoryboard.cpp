// The "Profile" storyboard: its scenes and their outlets. Frames follow the width of the
// scene's root, and every screen fits a 568-point-high phone.
#include "app/Storyboards/Storyboards.h"

#include "app/Storyboards/FormSceneParts.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/FormRows.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/Profile/View/FolioResetDetailsViewController.h"
#include "app/Modules/Profile/View/ProfileChangeEmailViewController.h"
#include "app/Modules/Profile/View/ProfileChangePasswordViewController.h"
#include "app/Modules/Profile/View/ProfileChangeMobileViewController.h"
#include "app/Modules/Profile/View/ProfileEditAccDetailViewController.h"
#include "app/Modules/Profile/View/ProfileResetOtpViewController.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"

#include <functional>
#include <memory>
#include <string>

namespace plenwick {

namespace {

using scenes::margin;
using scenes::widthOf;

// The back button at the top left and the title beside it.
ui::Button* backHeader(ui::SceneBuilder& b, std::string const& text, std::function<void()> back)
{
    // The handler is moved into the button, so `back` must not be used after this line. The button
    // is returned so that a screen with a `backButton` outlet can keep it; the OTP and
    // account-details layouts drop the result.
    auto* button = scenes::headerButton(b, "backButton", "Back", 16, std::move(back));
    scenes::headerTitle(b, text);
    return button;
}

// The back handler holds the controller by reference, so it must not run once the controller is
// gone. Only the back button is given a handler here; the main button is just handed over through
// its outlet.
void layoutChangeEmail(ProfileChangeEmailViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    vc.backButton = backHeader(b, "Change Email ID", [&vc] { vc.backTapped(); });
    vc.emailTextField = scenes::field(b, vc, "emailTextField", "Enter new Email ID", 120);
    vc.emailTextField->keyboardType = ui::KeyboardType::EmailAddress;
    // An automatic capital at the start would alter the address as it is typed.
    vc.emailTextField->autocapitalizationType = ui::AutocapitalizationType::None;
    vc.changeEmailButton = scenes::mainButton(b, "changeEmailButton", "Change Email ID", 200);
    // Half the spinner's 32 points are taken off the middle to centre it: on a 320-point root x is
    // 144 and the spinner ends at 176. Its top is 56 points under the button's top, 200 + 56, so
    // the two numbers move together.
    vc.activityIndicator = scenes::spinner(b, "activityIndicator", { widthOf(b) / 2 - 16, 256, 32, 32 });
}

// Built on the same positions as the email screen, so a change of spacing in one belongs in the
// other too.
void layoutChangeMobile(ProfileChangeMobileViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    vc.backButton = backHeader(b, "Change Mobile", [&vc] { vc.backTapped(); });
    vc.phoneTextField = scenes::field(b, vc, "phoneTextField", "Enter new mobile number", 120);
    vc.phoneTextField->keyboardType = ui::KeyboardType::NumberPad;
    vc.changePhoneButton = scenes::mainButton(b, "changePhoneButton", "Change Mobile", 200);
    vc.activityIndicator = scenes::spinner(b, "activityIndicator", { widthOf(b) / 2 - 16, 256, 32, 32 });
}

// Shared by the three OTP scenes, which differ only in title and caption. Their controllers must
// derive from `ProfileResetOtpViewController`, since the outlets set here are reached through that
// type.
void layoutResetOtp(ProfileResetOtpViewController& vc, ui::SceneBuilder& b, std::string const& title,
    std::string const& caption)
{
    double width = widthOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    backHeader(b, title, [&vc] { vc.backTapped(); });
    auto* message = b.add<DarkContentLabel>("messageLabel", { margin, 104, width - 2 * margin, 40 });
    // Zero lifts the limit on lines, so the caption wraps. The frame does not grow with it: it
    // ends at 144 and the field is placed at 156, so a longer caption needs both numbers changed.
    message->setNumberOfLines(0);
    message->setText(caption);
    vc.enterOtpTextField = scenes::field(b, vc, "enterOtpTextField", "Enter OTP", 156);
    vc.enterOtpTextField->keyboardType = ui::KeyboardType::NumberPad;
    // Past the OTP's warning room: nothing moves as its warning comes and goes.
    double resendTop = belowWarningRoom(*vc.enterOtpTextField);
    auto* resend = b.add<TurquoiseBlueTextButton>("resendButton", { margin, resendTop, 110, 32 });
    resend->setTitle("Resend OTP", ui::ControlState::Normal);
    vc.resendButton = resend;
    // Beside the resend button, not under it: the button is 110 wide, so 116 leaves a 6-point gap,
    // and both are 32 high from the same top.
    vc.resendActivityIndicator = scenes::spinner(b, "resendActivityIndicator", { margin + 116, resendTop, 32, 32 });
    // The resend button takes 32 of these 48 points, leaving 16 clear above Submit. The spinner's
    // 104 below is this 48 plus 56, and must follow if it changes.
    vc.submitButton = scenes::mainButton(b, "submitButton", "Submit", resendTop + 48);
    vc.submitActivityIndicator = scenes::spinner(b, "submitActivityIndicator", { width / 2 - 16, resendTop + 104, 32, 32 });
}

void layoutEditAccDetail(ProfileEditAccDetailViewController& vc, ui::SceneBuilder& b)
{
    double width = widthOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    backHeader(b, "Account Details", [&vc] { vc.backTapped(); });
    auto* caption = b.add<ui::Label>("emailCaptionLabel", { margin, 112, width - 2 * margin, 20 });
    caption->setText("Email ID");
    caption->setTextColor(AppColors::darkGrey);
    // The label stops 64 points short of the right margin: 56 for the Edit button and a gap of 8.
    // Both are centred on y 148, the label running from 136 to 160 and the button from 132 to 164.
    vc.emalLabel = b.add<DarkContentLabel>("emalLabel", { margin, 136, width - 2 * margin - 64, 24 });
    auto* edit = b.add<TurquoiseBlueTextButton>("emailEditButton", { width - margin - 56, 132, 56, 32 });
    edit->setTitle("Edit", ui::ControlState::Normal);
    edit->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.emailEditTapped(); });
    auto* password = b.add<TurquoiseBlueTextButton>("changePasswordButton", { margin, 184, width - 2 * margin, 36 });
    password->setTitle("Change Password", ui::ControlState::Normal);
    // The destination must match the identifier the password scene is registered under in
    // `registerProfileStoryboard`, and the trigger must repeat the segue's name. Edit, by
    // contrast, calls the controller directly.
    b.segue("showChangePassword", "ProfileChangePasswordViewController", ui::SegueKind::Show);
    b.trigger(password, "showChangePassword");
}

void layoutChangePassword(ProfileChangePasswordViewController& vc, ui::SceneBuilder& b)
{
    double width = widthOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    vc.backButton = backHeader(b, "Change Password", [&vc] { vc.backTapped(); });
    // Builds one masked field with capitals left as typed, since case counts in a password. It
    // captures locals by reference and so must not be kept beyond this function.
    auto secure = [&](std::string name, std::string placeholder, double y) {
        auto* text = scenes::field(b, vc, std::move(name), std::move(placeholder), y);
        text->isSecureTextEntry = true;
        text->autocapitalizationType = ui::AutocapitalizationType::None;
        return text;
    };
    // Each row keeps the room of the warning over it, so that nothing moves as a warning comes
    // and goes: the warning, the gap, and the caption floating over a field.
    vc.oldPasswordTextField = secure("oldPasswordTextField", "Old password", 112);
    // The position is measured from the field above, so that field must be created and its outlet
    // set first. The same chain runs on to the confirm field and the button.
    vc.newPasswordTextField = secure("newPasswordTextField", "New password", belowWarningRoom(*vc.oldPasswordTextField) + FormRows::captionRise);
    vc.confirmPasswordTextField
        = secure("confirmPasswordTextField", "Confirm new password", belowWarningRoom(*vc.newPasswordTextField) + FormRows::captionRise);
    // No `captionRise` is added here, as a button has no caption floating over it.
    double buttonTop = belowWarningRoom(*vc.confirmPasswordTextField);
    vc.changePasswordButton = scenes::mainButton(b, "changePasswordButton", "Change Password", buttonTop);
    vc.activityIndicator = scenes::spinner(b, "activityIndicator", { width / 2 - 16, buttonTop + 56, 32, 32 });
}

}

void registerProfileStoryboard()
{
    // Taken by reference so that the scenes are added to the defined board itself, not to a copy.
    auto& board = ui::Storyboard::define("Profile");
    board.scene<ProfileChangeEmailViewController>("ProfileChangeEmailViewController", layoutChangeEmail);
    board.scene<ProfileChangeMobileViewController>("ProfileChangeMobileViewController", layoutChangeMobile);
    // The lambda supplies the two texts that `layoutResetOtp` needs beyond the controller and
    // builder a scene's layout is given.
    board.scene<ProfileResetEmailViewController>("ProfileResetEmailViewController",
        [](ProfileResetEmailViewController& vc, ui::SceneBuilder& b) {
            layoutResetOtp(vc, b, "Verify Email ID", "Enter the OTP sent to confirm your new Email ID");
        });
    board.scene<ProfileResetMobileViewController>("ProfileResetMobileViewController",
        [](ProfileResetMobileViewController& vc, ui::SceneBuilder& b) {
            layoutResetOtp(vc, b, "Verify Mobile", "Enter the OTP sent to confirm your new mobile number");
        });
    board.scene<ProfileEditAccDetailViewController>("ProfileEditAccDetailViewController", layoutEditAccDetail);
    board.scene<ProfileChangePasswordViewController>("ProfileChangePasswordViewController", layoutChangePassword);
    board.scene<FolioResetDetailsViewController>("FolioResetDetailsViewController",
        [](FolioResetDetailsViewController& vc, ui::SceneBuilder& b) {
            layoutResetOtp(vc, b, "Verify Contact Details", "Enter the OTP sent to confirm the folio's new contact details");
        });
    registerProfileFolioScenes(board);
    registerFolioDetailCellNibs();
}

}
