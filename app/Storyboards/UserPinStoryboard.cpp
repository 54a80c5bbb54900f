// The "UserPin" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/LoginAndRegistration/View/SignInSceneParts.h"
#include "app/Modules/UserPin/View/GenerateNewPinViewController.h"
#include "app/Modules/UserPin/View/ValidatePinViewController.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"

#include <algorithm>

namespace plenwick {

namespace {

// The first of the PIN boxes' consecutive tags; the focus moves by them.
constexpr int firstPinBoxTag = 101;

// Makes one secured digit box inside the given row. The index sets both place and tag, so callers
// must count from 0 without gaps: index 2 gives x 142 and tag 103. With a step of 71 and a width
// of 50 the boxes lie 21 apart, and the fourth ends at 263, the width of the row its callers
// create. Changing the step or the width means changing 263 in both layouts.
CustomTextField* pinBox(ui::SceneBuilder& b, std::string name, int index, ui::View* boxes)
{
    auto* box = b.add<CustomTextField>(std::move(name), { index * 71.0, 0, 50, 44 }, boxes);
    box->tag = firstPinBoxTag + index;
    box->keyboardType = ui::KeyboardType::NumberPad;
    box->isSecureTextEntry = true;
    box->textAlignment = ui::TextAlignment::Center;
    return box;
}

// Stacks the page at fixed heights from the top, in a column with margins of 24. Submit is only
// stored in the controller, while Skip and Logout also get their actions here.
void layoutGenerateNewPin(GenerateNewPinViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto phone = b.root().bounds();
    double width = phone.width();
    double column = width - 48;
    vc.titleLabel = b.add<PageHeadingLabel>("titleLabel", { 24, 80, column, 40 });
    vc.titleLabel->setText("Set your PIN");
    vc.helloLabel = b.add<ui::Label>("helloLabel", { 24, 128, column, 24 });
    vc.helloLabel->setText("Hello!");
    vc.helloLabel->setFont(AppFonts::medium(18));
    vc.descriptionLabel = b.add<LightContentLabel>("descriptionLabel", { 24, 156, column, 48 });
    vc.descriptionLabel->setText("Set a 4-digit PIN to sign in quickly on this device.");
    vc.descriptionLabel->setNumberOfLines(0);

    // Centres the row of four boxes: on a 390 point screen it starts at 63.5.
    auto* boxes = b.add<ui::View>("pinBoxesView", { (width - 263) / 2, 230, 263, 50 });
    vc.firstPinTextField = pinBox(b, "firstPinTextField", 0, boxes);
    vc.secondPinTextField = pinBox(b, "secondPinTextField", 1, boxes);
    vc.thirdPinTextField = pinBox(b, "thirdPinTextField", 2, boxes);
    vc.fourthPinTextField = pinBox(b, "fourthPinTextField", 3, boxes);

    vc.submitButton = b.add<BlueButton>("submitButton", { 24, 320, column, 48 });
    vc.submitButton->setTitle("Submit", ui::ControlState::Normal);
    // Has its own room between Submit, which ends at 368, and Skip at 424, so showing it moves
    // nothing.
    vc.activityIndicator = b.add<ui::ActivityIndicatorView>("activityIndicator", { width / 2 - 18.5, 376, 37, 37 });
    vc.skipButton = b.add<ui::Button>("skipButton", { 24, 424, column, 40 });
    vc.skipButton->setTitle("Skip", ui::ControlState::Normal);
    vc.skipButton->setTitleColor(AppColors::darkBlue, ui::ControlState::Normal);
    vc.skipButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.skipButtonAction(); });
    // Right under Skip on every phone: the two ways out of the page read as one group.
    vc.logoutButton = b.add<TurquoiseBlueTextButton>("logoutButton", { 24, vc.skipButton->frame().maxY() + 8, column, 40 });
    vc.logoutButton->setTitle("Logout", ui::ControlState::Normal);
    vc.logoutButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.logoutButtonAction(); });
}

// Only the carousel changes height with the phone, and the rows from the prompt to the PIN link
// shift with it as one block. The contact areas are added separately and ignore that shift.
void layoutValidatePin(ValidatePinViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto phone = b.root().bounds();
    double width = phone.width();
    double column = width - 48;
    vc.menuButton = addMenuButton(b, [&vc] { vc.menuButtonTapped(); });
    vc.headerLabel = b.add<PageHeadingLabel>("headerLabel", { 72, 46, width - 96, 40 });

    // The pictures take what the PIN and the contact boxes leave: a strip on a short phone.
    double carousel = std::max(60.0, phone.height() - 536);
    vc.collectionView = addCarousel(b, { 0, 96, width, carousel });
    vc.pageContol = addPageDots(b, 102 + carousel);

    // The offsets below are written for a carousel 276 high, which is a screen of 812, where top
    // is 0. At 844 top is 32 and the prompt moves from 412 to 444; at the minimum carousel top is
    // -216 and the prompt sits at 196. The prompt thus stays 40 points below the pictures. A new
    // row in this block must add top as well.
    double top = carousel - 276; // the rows below follow the pictures
    auto* prompt = b.add<ui::Label>("pinPromptLabel", { 24, 412 + top, column, 24 });
    prompt->setText("Enter your 4-digit PIN");
    prompt->setFont(AppFonts::medium(16));
    prompt->setTextColor(AppColors::nearBlack);
    prompt->setTextAlignment(ui::TextAlignment::Center);
    auto* boxes = b.add<ui::View>("pinBoxesView", { (width - 263) / 2, 446 + top, 263, 50 });
    vc.firstPinTextField = pinBox(b, "firstPinTextField", 0, boxes);
    vc.secondPinTextField = pinBox(b, "secondPinTextField", 1, boxes);
    vc.thirdPinTextField = pinBox(b, "thirdPinTextField", 2, boxes);
    vc.fourthPinTextField = pinBox(b, "fourthPinTextField", 3, boxes);

    // Keeps a fixed room for two lines between the boxes and the spinner, so a warning does not
    // push the rows below it.
    vc.warningLabel = b.add<ui::Label>("warningLabel", { 24, 504 + top, column, 40 });
    vc.warningLabel->setNumberOfLines(2);
    vc.warningLabel->setFont(AppFonts::regular(13));
    vc.warningLabel->setTextColor(ui::Color::rgb255(215, 40, 40));
    vc.warningLabel->setTextAlignment(ui::TextAlignment::Center);
    vc.activityIndicator = b.add<ui::ActivityIndicatorView>("activityIndicator", { width / 2 - 18.5, 548 + top, 37, 37 });
    // Ends at 632 + top. While the carousel is above its minimum, that is 180 points above the
    // foot of the screen; on shorter phones the distance shrinks.
    vc.generateButton = b.add<TurquoiseBlueTextButton>("generateButton", { 24, 592 + top, column, 40 });
    vc.generateButton->setTitle("Forgot PIN?", ui::ControlState::Normal);
    vc.generateButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.generatePinTapped(); });

    // The areas come back together in one value, and each is then stored in its own outlet.
    auto contacts = addContactAreas(b);
    vc.emailViewOutlet = contacts.email;
    vc.callViewOutlet = contacts.call;
    vc.chatViewOutlet = contacts.chat;
}

}

// Registers both PIN pages under the names of their controller classes, each with the layout
// function that fills its outlets.
void registerUserPinStoryboard()
{
    auto& board = ui::Storyboard::define("UserPin");
    board.scene<GenerateNewPinViewController>("GenerateNewPinViewController", layoutGenerateNewPin);
    board.scene<ValidatePinViewController>("ValidatePinViewController", layoutValidatePin);
}

}
