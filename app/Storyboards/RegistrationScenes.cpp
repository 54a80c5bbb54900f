// The self-registration scenes of the "LoginAndRegistration" storyboard. Frames follow the
// width of the scene's root, and every screen fits a 568-point-high phone.
#include "app/Storyboards/RegistrationScenes.h"

#include "app/Storyboards/FormSceneParts.h"
#include "app/Storyboards/WizardScene.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/LoginAndRegistration/View/ConfirmationViewController.h"
#include "app/Modules/LoginAndRegistration/View/CreateAccountViewController.h"
#include "app/Modules/LoginAndRegistration/View/CreateUserIdOtpViewController.h"
#include "app/Modules/LoginAndRegistration/View/CreateUserIdViewController.h"
#include "app/Modules/LoginAndRegistration/View/CreateUserVerifyViewController.h"
#include "app/Modules/LoginAndRegistration/View/KYCStatusViewController.h"
#include "app/Modules/LoginAndRegistration/View/RegistrationSuccessViewController.h"
#include "app/Modules/LoginAndRegistration/View/RegistrationViewController.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextMetric.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace plenwick {

namespace {

using namespace scenes;

// A check box and the terms link beside it.
ui::Button* termsRow(ui::SceneBuilder& b, double y, std::function<void()> toggle, std::function<void()> openTerms)
{
    // Builds the row and leaves its behaviour to the caller: toggle runs on the box, openTerms on
    // the link. The box is returned for the caller's outlet. The label is 20 tall with 6 above it,
    // which centres it on the 32-point box.
    auto* box = b.add<ui::Button>("termsButton", { margin, y, 32, 32 });
    box->setTitle("\u2610", ui::ControlState::Normal);
    box->setTitle("\u2611", ui::ControlState::Selected);
    box->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    box->addTarget(ui::ControlEvent::TouchUpInside, std::move(toggle));
    auto* accept = b.add<ui::Label>("acceptLabel", { margin + 36, y + 6, 80, 20 });
    accept->setText("I accept the");
    // Text and font must both be set before the label is measured below, or the width would belong
    // to other words or another size. The 80 in its first frame is only a placeholder.
    accept->setFont(AppFonts::regular(14));
    // As wide as its words, the link right after them.
    double words = std::ceil(accept->sizeThatFits({ 0, 20 }).width);
    // The width is rounded up so that the last letter is not clipped. A measured 78.3 becomes 79:
    // the label ends at margin + 115 and the link starts 4 later, at margin + 119.
    accept->setFrame({ margin + 36, y + 6, words, 20 });
    auto* terms = link(b, "termsLinkButton", "Terms and Conditions", { margin + 40 + words, y, 160, 32 });
    terms->addTarget(ui::ControlEvent::TouchUpInside, std::move(openTerms));
    return box;
}

// The frame around the registration steps: a fixed header, a strip of three step names, and an
// empty pageView for the current step's page. The header belongs to this screen, which is why the
// KYC, account and confirmation layouts below draw none.
void layoutContainer(RegistrationViewController& vc, ui::SceneBuilder& b)
{
    double width = widthOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    vc.homeButton = headerButton(b, "homeButton", "Home", 16, [&vc] { vc.homeAction(); });
    headerTitle(b, "Register");

    // Below the header the steps and the step's page scroll together: with the keyboard or the date
    // picker up on a small phone, a step's field and its action come up, the steps going under
    // the header.
    // A drag leaves the picker up and scrolls on to what it covers (Cancel).
    auto* body = pageScrollView(b, 88);
    // The content is just as large as the view, so at rest there is nothing to scroll.
    body->setContentSize(body->bounds().size);
    body->keyboardDismissMode = ui::KeyboardDismissMode::None;

    // One line each: a step is as wide as its longest text (a done step leads with its 16-point
    // mark), and the room left is shared out evenly. A narrow phone draws them a size smaller,
    // nearer its sides, since the face draws a little wider than the toolkit measures.
    bool narrow = width < 375;
    // The limit is exclusive: 320 gives sides of 8 and a 12-point font, while 375 itself already
    // gets 16 and 13.
    double side = narrow ? 8 : 16;
    auto font = AppFonts::medium(narrow ? 12 : 13);
    double const markRoom = 20;
    // The first two texts are measured with a leading space, which separates them from their mark,
    // and with 20 added for the mark itself. The last step is measured without either. The order
    // matches the index passed to step below.
    double const needs[] = { ui::textSize(" KYC Status", font).width + markRoom,
        ui::textSize(" Create Account", font).width + markRoom, ui::textSize("Confirmation", font).width };
    // With a width of 375 and needs of 90, 110 and 80, 343 - 280 = 63 is left, so each step gets
    // 21 more and the three fill the strip exactly. If the texts need more than there is, spare
    // stays 0: the steps keep their full widths and run past the side instead of shrinking.
    double spare = std::max(0.0, (width - 2 * side - needs[0] - needs[1] - needs[2]) / 3);
    double x = side;
    // Adds one step name with its marker and moves x on by the step's width. Since x is shared
    // between the calls, they must be made from left to right. The index picks the measured width
    // and must stay within 0 to 2.
    auto step = [&](std::string name, std::string text, int index, std::string marker) {
        double stepWidth = needs[index] + spare;
        auto* label = b.add<ui::Label>(std::move(name), { x, 1, stepWidth, 31 }, body);
        label->setNumberOfLines(1);
        label->setText(text);
        label->setFont(font);
        label->setTextAlignment(ui::TextAlignment::Center);
        label->setTextColor(ui::Color::white(115.0 / 255, 1));
        // The marker is a 3-point line directly under the label, 8 shorter on each side than the
        // step. It starts hidden, for the controller to show.
        auto* image = b.add<ui::ImageView>(std::move(marker), { x + 8, 32, stepWidth - 16, 3 }, body);
        image->setBackgroundColor(AppColors::darkBlue);
        image->setHidden(true);
        x += stepWidth;
        return std::make_pair(label, image);
    };
    // The pair that comes back is unpacked straight into the two outlets, so each name stays
    // matched with its own marker.
    std::tie(vc.kycStatusLabel, vc.kycStatusStepImage) = step("kycStatusLabel", "KYC Status", 0, "kycStatusStepImage");
    std::tie(vc.createAccountLabel, vc.createAccountStepImage)
        = step("createAccountLabel", "Create Account", 1, "createAccountStepImage");
    std::tie(vc.confirmationLabel, vc.confirmationStepImage)
        = step("confirmationLabel", "Confirmation", 2, "confirmationStepImage");

    // The markers end at 35, so the page starts 9 below them. Its height is what remains of the
    // body, which makes the strip and the page together as tall as the content size set above.
    double top = 44;
    vc.pageView = b.add<ui::View>("pageView", { 0, top, width, body->bounds().height() - top }, body);
}

// A PAN, a date of birth and the accepted terms, then Verify. A second set of controls, for after
// the check, is built at once but kept hidden over the first, so showing it moves nothing.
void layoutKYCStatus(KYCStatusViewController& vc, ui::SceneBuilder& b)
{
    double width = widthOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    vc.panTextField = field(b, vc, "panTextField", "Enter PAN", 24);
    vc.panTextField->autocapitalizationType = ui::AutocapitalizationType::AllCharacters;

    // Each field keeps its warning's room (the PAN's "Pan is valid" too): nothing below moves.
    double dobTop = nextFieldTop(*vc.panTextField);
    // 44 narrower than a full field, for the 40-wide calendar button and a gap of 4. Both use
    // dobTop and must keep doing so to stay on one row.
    vc.dobTextField = field(b, vc, "dobTextField", "Date of Birth (dd-MMM-yyyy)", dobTop, width - 2 * margin - 44);
    vc.dobTextField->addTarget(ui::ControlEvent::EditingDidBegin, [&vc] { vc.dobDidBeginEditing(); });
    // The handlers outlive this function, so they copy a plain pointer to the field. The
    // controller is captured by reference and has to stay alive as long as they can fire.
    auto* dob = vc.dobTextField.get();
    vc.dobTextField->addTarget(ui::ControlEvent::EditingDidEnd, [&vc, dob] { vc.dobDidEndEditing(*dob); });
    vc.calenderButton = b.add<ui::Button>("calenderButton", { width - margin - 40, dobTop, 40, 40 });
    vc.calenderButton->setTitle("\u25BE", ui::ControlState::Normal);
    vc.calenderButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    // The calendar only marks the field; a tap on it opens the field's picker.
    vc.calenderButton->addTarget(ui::ControlEvent::TouchUpInside, [dob] { dob->becomeFirstResponder(); });

    // Everything below is measured from here. With terms at 200, Verify starts at 248, the spinner
    // covers 300 to 332 and Cancel 332 to 364.
    double terms = belowWarningRoom(*vc.dobTextField);
    vc.termsButton = termsRow(b, terms, [&vc] { vc.termsButtonTapped(); }, [&vc] { vc.termsLinkClicked(); });

    vc.verifyKYCButton = mainButton(b, "verifyKYCButton", "Verify", terms + 48);
    vc.activityIndicator = spinner(b, "activityIndicator", { width / 2 - 16, terms + 100, 32, 32 });
    vc.cancelButton = link(b, "cancelButton", "Cancel", { width / 2 - 60, terms + 132, 120, 32 });
    vc.cancelButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.cancelButtonAction(); });

    // Shown once the KYC check has verified a new investor; it covers Verify and Cancel.
    vc.successView = b.add<ui::View>("successView", { 0, terms + 40, width, 150 });
    // The white background is what hides Verify and Cancel; without it they would show through.
    // The view covers terms + 40 to terms + 190, while Cancel ends at terms + 164, so a taller set
    // of buttons underneath would need more height here.
    vc.successView->setBackgroundColor(ui::Color::white());
    vc.successView->setHidden(true);
    auto* verified = b.add<ui::Label>("kycVerifiedLabel", { margin, 4, width - 2 * margin, 40 }, vc.successView);
    verified->setText("Your KYC is verified. Create your account to continue.");
    verified->setFont(AppFonts::regular(14));
    verified->setTextColor(ui::Color::rgb255(57, 181, 74));
    verified->setNumberOfLines(0);
    // Placed in the success view's coordinates, so 52 here is terms + 92 on the page. The spinner
    // below it ends at 136, inside the view's 150.
    vc.createAccountButton = mainButton(b, "createAccountButton", "Create Account", 52, vc.successView);
    vc.createAccountButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.createAccountTapped(); });
    vc.createAccountActivityIndicator = spinner(b, "createAccountActivityIndicator", { width / 2 - 16, 104, 32, 32 }, vc.successView);
}

// The form shared by the registration step and the standalone Create User ID screen. Only top
// differs, since the second has a header above it. Screen must have the outlets filled here and
// the editTapped and passwordHintTapped methods.
template<class Screen>
void userIdForm(Screen& vc, ui::SceneBuilder& b, double top)
{
    double width = widthOf(b);
    // Two read-only lines of 20 with 2 between them. They end at top + 42, and the first field
    // starts at top + 68: at 76 for a top of 8, at 164 for a top of 96.
    vc.mobileNumberLabel = line(b, "mobileNumberLabel", { margin, top, width - 2 * margin, 20 });
    vc.emailLabel = line(b, "emailLabel", { margin, top + 22, width - 2 * margin, 20 });

    // Each field keeps its warning's room: nothing below moves as a warning comes and goes.
    double y = top + 68;
    // 52 narrower, for the 48-wide Edit link and a gap of 4. The password row below does the same
    // for Rules.
    vc.userIdTextField = field(b, vc, "userIdTextField", "User ID", y, width - 2 * margin - 52);
    vc.userIdTextField->autocapitalizationType = ui::AutocapitalizationType::None;
    // The suggestion is taken as it is until the investor asks to edit it.
    vc.userIdTextField->setEnabled(false);
    auto* edit = link(b, "editButton", "Edit", { width - margin - 48, y, 48, 40 });
    edit->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.editTapped(); });

    // y is a running position: it is moved on only once the field above and its link are both in
    // place, because they share the value.
    y = nextFieldTop(*vc.userIdTextField);
    vc.passwordTextField = field(b, vc, "passwordTextField", "Password", y, width - 2 * margin - 52);
    vc.passwordTextField->isSecureTextEntry = true;
    vc.passwordHintButton = link(b, "passwordHintButton", "Rules", { width - margin - 48, y, 48, 40 });
    vc.passwordHintButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.passwordHintTapped(); });
    // Nothing stands beside the confirmation, so no width is passed and it keeps the default one.
    vc.confirmPasswordTextField = field(b, vc, "confirmPasswordTextField", "Confirm Password", nextFieldTop(*vc.passwordTextField));
    vc.confirmPasswordTextField->isSecureTextEntry = true;

    y = belowWarningRoom(*vc.confirmPasswordTextField);
    vc.submitButton = mainButton(b, "submitButton", "Submit", y);
    vc.activityIndicator = spinner(b, "activityIndicator", { width / 2 - 16, y + 52, 32, 32 });
}

// A step's page inside the registration frame: with the header drawn there, the form can start at
// 8.
void layoutCreateAccount(CreateAccountViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    userIdForm(vc, b, 8);
}

// The same form as a screen of its own. It draws its own header, so the form starts at 96 to clear
// it.
void layoutCreateUserId(CreateUserIdViewController& vc, ui::SceneBuilder& b)
{
    double width = widthOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    headerButton(b, "cancelButton", "Cancel", 16, [&vc] { vc.cancelTapped(); });
    vc.homeButton = headerButton(b, "homeButton", "Home", width - 88, [&vc] { vc.homeAction(); });
    headerTitle(b, "Create User ID");
    userIdForm(vc, b, 96);
}

// The OTP form for the confirmation step and the Create User ID flow. It fills an outlet spelled
// optTextField, so a controller that names it otherwise does not compile with this template.
template<class Screen>
void otpForm(Screen& vc, ui::SceneBuilder& b, double top)
{
    double width = widthOf(b);
    auto* info = line(b, "otpInfoLabel", { margin, top, width - 2 * margin, 40 });
    info->setText("Enter the OTP sent to your registered mobile number and e-mail ID.");
    vc.optTextField = field(b, vc, "optTextField", "Enter OTP", top + 64);
    vc.optTextField->keyboardType = ui::KeyboardType::NumberPad;
    // Resend, Submit and both spinners hang from this value. If it is 160, Resend covers 160 to
    // 192, Submit starts at 208 and its spinner at 260.
    double resend = belowWarningRoom(*vc.optTextField);
    vc.resendButton = link(b, "resendButton", "Resend OTP", { margin, resend, 110, 32 });
    vc.resendActivityIndicator = spinner(b, "resendActivityIndicator", { margin + 116, resend, 32, 32 });
    vc.submitButton = mainButton(b, "submitButton", "Submit", resend + 48);
    vc.submitActivityIndicator = spinner(b, "submitActivityIndicator", { width / 2 - 16, resend + 100, 32, 32 });
}

// The last step's page, again without a header. With a top of 16 the text ends at 56 and the OTP
// field starts at 80.
void layoutRegistrationConfirmation(ConfirmationViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    otpForm(vc, b, 16);
}

// The same form under its own header, moved down to 100, which puts the OTP field at 164.
void layoutCreateUserIdOtp(CreateUserIdOtpViewController& vc, ui::SceneBuilder& b)
{
    double width = widthOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    vc.homeButton = headerButton(b, "homeButton", "Home", width - 88, [&vc] { vc.homeAction(); });
    headerTitle(b, "Verify OTP");
    otpForm(vc, b, 100);
}

// An end screen with fixed positions: no field, so no warning room to allow for. The message ends
// at 208 and the button follows 28 lower. No outlets are filled, and the button is the only way on
// from here.
void layoutRegistrationSuccess(RegistrationSuccessViewController& vc, ui::SceneBuilder& b)
{
    double width = widthOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    heading(b, "Registration Successful", 100);
    auto* message = line(b, "successMessageLabel", { margin, 148, width - 2 * margin, 60 }, 16);
    message->setText("Your user ID has been created. Login with your user ID and password.");
    auto* login = mainButton(b, "proceedToLoginButton", "Proceed to Login", 236);
    login->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.proceedToLoginAction(); });
}

// Identifies an existing investor by folio, bank account and PAN before a user ID is created. Each
// field is placed from the one above, so they must be built in this order. With three fields and
// the terms row it is a tall screen, and added height counts against the 568-point limit.
void layoutCreateUserVerify(CreateUserVerifyViewController& vc, ui::SceneBuilder& b)
{
    double width = widthOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    vc.cancelButton = headerButton(b, "cancelButton", "Cancel", 16, [&vc] { vc.cancelTapped(); });
    vc.homeButton = headerButton(b, "homeButton", "Home", width - 88, [&vc] { vc.homeAction(); });
    headerTitle(b, "Create User ID");

    vc.folioNoTextField = field(b, vc, "folioNoTextField", "Folio Number", 120);
    // The number pad only limits what the on-screen keyboard offers; it does not check the text.
    vc.folioNoTextField->keyboardType = ui::KeyboardType::NumberPad;
    // Each field keeps its warning's room: nothing below moves as a warning comes and goes.
    vc.accNoTextField = field(b, vc, "accNoTextField", "Bank Account No.", nextFieldTop(*vc.folioNoTextField));
    vc.accNoTextField->keyboardType = ui::KeyboardType::NumberPad;
    vc.panTextField = field(b, vc, "panTextField", "Enter PAN", nextFieldTop(*vc.accNoTextField));
    vc.panTextField->autocapitalizationType = ui::AutocapitalizationType::AllCharacters;

    // The terms row, Verify and the spinner follow the last field at fixed distances of 0, 48 and
    // 102. A field added after the PAN has to take its place in this call.
    double terms = belowWarningRoom(*vc.panTextField);
    vc.termsButton = termsRow(b, terms, [&vc] { vc.termsButtonTapped(); }, [&vc] { vc.termsLinkClicked(); });
    vc.verifyButton = mainButton(b, "verifyButton", "Verify", terms + 48);
    vc.activityIndicator = spinner(b, "activityIndicator", { width / 2 - 16, terms + 102, 32, 32 });
}

}

// Adds the scenes to a storyboard that the caller has already defined. The layouts all take just a
// controller and a builder, so they are passed directly, without wrappers. The names are what
// other code asks for, so renaming one here breaks its callers only at run time.
void addRegistrationScenes(ui::Storyboard& board)
{
    board.scene<RegistrationViewController>("RegistrationViewController", layoutContainer);
    board.scene<KYCStatusViewController>("KYCStatusViewController", layoutKYCStatus);
    board.scene<CreateAccountViewController>("CreateAccountViewController", layoutCreateAccount);
    board.scene<ConfirmationViewController>("ConfirmationViewController", layoutRegistrationConfirmation);
    board.scene<RegistrationSuccessViewController>("RegistrationSuccessViewController", layoutRegistrationSuccess);
    board.scene<CreateUserVerifyViewController>("CreateUserVerifyViewController", layoutCreateUserVerify);
    board.scene<CreateUserIdViewController>("CreateUserIdViewController", layoutCreateUserId);
    board.scene<CreateUserIdOtpViewController>("CreateUserIdOtpViewController", layoutCreateUserIdOtp);
}

}
