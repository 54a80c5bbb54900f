// The "TwoFactorAuthentication" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/2FA/View/OTPViewController.h"
#include "app/Modules/2FA/View/PanViewController.h"
#include "app/Storyboards/SceneParts.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

namespace {

// Lays out two verification screens, one for an OTP and one for a PAN. Both share a white page, a
// text link at the top left made here, a title, a header label and an input field at the same
// heights. Below the field they differ: the OTP page positions its rows from the end of the
// field's warning room, while the PAN page uses fixed offsets. Each layout stores its views in the
// controller's fields and wires only the top link to an action, through a reference to the
// controller, which must outlive it.
ui::Button* backLink(ui::SceneBuilder& b, std::string name, std::string title)
{
    auto* button = b.add<ui::Button>(std::move(name), { 16, 44, 80, 44 });
    button->setTitle(std::move(title), ui::ControlState::Normal);
    button->setTitleColor(AppColors::darkBlue, ui::ControlState::Normal);
    return button;
}

void layoutOTP(OTPViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    vc.backButton = backLink(b, "backButton", "Back");
    vc.backButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.cancelAction(); });
    auto* title = b.add<PageHeadingLabel>("titleLabel", { scenes::margin, 100, scenes::contentWidth(b), 40 });
    title->setText("Verify OTP");
    vc.headerLabel = b.add<ui::Label>("headerLabel", { scenes::margin, 144, scenes::contentWidth(b), 60 });
    // Zero lifts the line limit, so the text can wrap, but the frame stays 60 high and ends at
    // 204, 32 points above the field.
    vc.headerLabel->setNumberOfLines(0);

    vc.optTextField = b.add<CustomTextField>("optTextField", { scenes::margin, 236, scenes::contentWidth(b), 40 });
    vc.optTextField->setPlaceholder("Enter OTP");
    vc.optTextField->keyboardType = ui::KeyboardType::NumberPad;
    // Hands over the controller through its text field delegate interface, so the field reports
    // its editing to this controller.
    vc.optTextField->delegate = vc.selfAs<ui::TextFieldDelegate>();

    // Past the OTP's warning room: nothing moves as its warning comes and goes.
    double resendTop = belowWarningRoom(*vc.optTextField);
    // Shares its row with the resend button: 24 high and 4 lower, it is centred on the button's
    // 32. The button starts hidden, so the two do not show on top of each other at first.
    vc.otpTimerLabel = b.add<LightContentLabel>("otpTimerLabel", { scenes::margin, resendTop + 4, scenes::contentWidth(b), 24 });
    vc.resendButton = b.add<ui::Button>("resendButton", { scenes::margin, resendTop, 120, 32 });
    vc.resendButton->setTitle("Resend OTP", ui::ControlState::Normal);
    vc.resendButton->setTitleColor(AppColors::turquoise, ui::ControlState::Normal);
    vc.resendButton->setHidden(true);
    vc.resendActivityIndicator = b.add<ui::ActivityIndicatorView>("resendActivityIndicator", { 152, resendTop, 32, 32 });

    // Placed relative to the resend row, so it moves along if the warning room changes. It ends at
    // resendTop + 106, 10 points above its spinner.
    vc.submitButton = b.add<BlueButton>("submitButton", { scenes::margin, resendTop + 58, scenes::contentWidth(b), 48 });
    vc.submitButton->setTitle("Submit", ui::ControlState::Normal);
    vc.submitActivityIndicator
        = b.add<ui::ActivityIndicatorView>("submitActivityIndicator", { scenes::widthOf(b) / 2 - 18.5, resendTop + 116, 37, 37 });
}

// Follows the OTP page down to the field, then leaves 40 points between the field's end at 276 and
// the button at 316.
void layoutPan(PanViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    vc.cancelButton = backLink(b, "cancelButton", "Cancel");
    vc.cancelButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.cancelAction(); });
    auto* title = b.add<PageHeadingLabel>("titleLabel", { scenes::margin, 100, scenes::contentWidth(b), 40 });
    title->setText("Verify PAN");
    vc.headerLabel = b.add<ui::Label>("headerLabel", { scenes::margin, 144, scenes::contentWidth(b), 60 });
    vc.headerLabel->setNumberOfLines(0);

    vc.investerPanTxtField = b.add<CustomTextField>("investerPanTxtField", { scenes::margin, 236, scenes::contentWidth(b), 40 });
    vc.investerPanTxtField->setPlaceholder("Enter PAN");
    // A PAN is a code, not a word, and autocorrection could change what was typed.
    vc.investerPanTxtField->autocorrectionType = ui::AutocorrectionType::No;

    vc.verifyBtnOutlet = b.add<BlueButton>("verifyBtnOutlet", { scenes::margin, 316, scenes::contentWidth(b), 48 });
    vc.verifyBtnOutlet->setTitle("Verify", ui::ControlState::Normal);
    // Half of 37 is 18.5, so the spinner is centred: on a 390 point screen it starts at 176.5. It
    // sits 10 points below the button, which ends at 364.
    vc.activityIndicatorViewOutlet = b.add<ui::ActivityIndicatorView>("activityIndicatorViewOutlet", { scenes::widthOf(b) / 2 - 18.5, 374, 37, 37 });
}

}

void registerTwoFactorAuthenticationStoryboard()
{
    // The reference matters: both scenes must land on the defined board itself.
    auto& board = ui::Storyboard::define("TwoFactorAuthentication");
    board.scene<OTPViewController>("OTPViewController", layoutOTP);
    board.scene<PanViewController>("PanViewController", layoutPan);
}

}
