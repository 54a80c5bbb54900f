// The "LoginAndRegistration" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/LoginAndRegistration/View/ChatViewController.h"
#include "app/Modules/LoginAndRegistration/View/FetchProfileInfoViewController.h"
#include "app/Modules/LoginAndRegistration/View/LandingViewController.h"
#include "app/Modules/LoginAndRegistration/View/LoginViewController.h"
#include "app/Modules/LoginAndRegistration/View/SignInSceneParts.h"
#include "app/Modules/NavigationController/View/LoginNavigationController.h"
#include "app/Storyboards/RecoveryScenes.h"
#include "app/Storyboards/RegistrationScenes.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/WebView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace plenwick {

namespace {

ui::Button* textLink(ui::SceneBuilder& b, std::string name, std::string title, ui::Rect frame, ui::View* parent = nullptr)
{
    auto* link = b.add<TurquoiseBlueTextButton>(std::move(name), frame, parent);
    link->setTitle(std::move(title), ui::ControlState::Normal);
    return link;
}

void layoutLanding(LandingViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto phone = b.root().bounds();
    double width = phone.width();
    addMenuButton(b, [&vc] { vc.menuButtonTapped(); });
    auto* title = b.add<PageHeadingLabel>("titleLabel", { 72, 46, width - 144, 40 });
    title->setText("Plenwick Investors");
    title->setTextAlignment(ui::TextAlignment::Center);

    // The pictures are banners as wide as the phone: their box takes their proportions, within
    // what the Login button and the contact boxes leave, so no white bands frame a picture. The
    // white a tall phone leaves between the header and the contact boxes is shared alike by the
    // three gaps (under the header, between the dots and Login, under Login); a short phone packs
    // them.
    double room = phone.height() - 392;
    double carousel = std::min(room, std::round(width * carouselPictureProportion));
    double even = std::floor((phone.height() - 240 - carousel - 80) / 3);
    bool spread = even >= 32;
    double top = spread ? 88 + even : 100 + std::floor((room - carousel) / 2);
    vc.collectionView = addCarousel(b, { 0, top, width, carousel });
    vc.activityIndicator = b.add<ui::ActivityIndicatorView>("activityIndicator", { width / 2 - 18.5, top + carousel / 2 - 18.5, 37, 37 });
    double dots = top + 8 + carousel;
    vc.pageContol = addPageDots(b, dots);

    auto* login = b.add<BlueButton>("loginButton", { 24, dots + 24 + (spread ? even : 28), width - 48, 48 });
    login->setTitle("Login", ui::ControlState::Normal);
    b.segue("showLogin", "LoginViewController", ui::SegueKind::Show);
    b.trigger(login, "showLogin");

    auto contacts = addContactAreas(b);
    vc.emailViewOutlet = contacts.email;
    vc.callViewOutlet = contacts.call;
    vc.chatViewOutlet = contacts.chat;
}

// The live chat: a back button over the widget's page.
void layoutChat(ChatViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto* back = b.add<ui::Button>("backButton", { 8, 44, 64, 44 });
    back->setTitle("Back", ui::ControlState::Normal);
    back->setTitleColor(AppColors::darkBlue, ui::ControlState::Normal);
    back->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.backBtnAction(); });
    auto phone = b.root().bounds();
    auto* title = b.add<PageHeadingLabel>("titleLabel", { 80, 46, phone.width() - 160, 40 });
    title->setText("Live Chat");
    title->setTextAlignment(ui::TextAlignment::Center);
    vc.myWebView = b.add<ui::WebView>("myWebView", { 0, 96, phone.width(), phone.height() - 96 });
    vc.myWebView->scalesPageToFit = true;
    vc.myActivityIndicator = b.add<ui::ActivityIndicatorView>("myActivityIndicator",
        { phone.width() / 2 - 18.5, (96 + phone.height()) / 2 - 18.5, 37, 37 });
}

void layoutLogin(LoginViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    vc.homeButton = b.add<ui::Button>("homeButton", { 16, 44, 64, 44 });
    vc.homeButton->setTitle("Home", ui::ControlState::Normal);
    vc.homeButton->setTitleColor(AppColors::darkBlue, ui::ControlState::Normal);
    vc.homeButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.homeTapped(); });
    // Under the Home button the form scrolls, for the keyboard's sake.
    auto phone = b.root().bounds();
    double width = phone.width();
    double column = width - 48;
    // The rows' tops. A tall phone spreads them and keeps the last links at its foot; a short
    // one packs them so that every link, Register too, is in sight without a scroll, and the
    // spinner turns inside the Login button. Each field keeps its warning's room under its line
    // (the caption over the next field clear of it), so nothing moves as a warning comes and goes.
    struct Rows {
        double title, user, password, forgot, login, option, links, folio, foot;
    };
    bool compact = phone.height() < 640;
    Rows const rows = compact ? Rows { 92, 148, 239, 318, 352, 408, 464, 496, 528 }
                              : Rows { 100, 170, 261, 340, 378, 474, 534, 570, std::max(618.0, phone.height() - 92) };
    auto* form = b.add<ui::ScrollView>("formScrollView", { 0, 88, width, phone.height() - 88 });
    form->setContentSize({ width, rows.foot - 88 + 48 });
    form->alwaysBounceVertical = false;
    form->keyboardDismissMode = ui::KeyboardDismissMode::OnDrag;
    auto at = [](double x, double y, double w, double h) { return ui::Rect { x, y - 88, w, h }; };
    auto* title = b.add<PageHeadingLabel>("titleLabel", at(24, rows.title, column, 40), form);
    title->setText("Login");

    vc.userNameTextField = b.add<CustomTextField>("userNameTextField", at(24, rows.user, column, 40), form);
    vc.userNameTextField->setPlaceholder("User ID");
    vc.userNameTextField->autocapitalizationType = ui::AutocapitalizationType::None;
    vc.userNameTextField->autocorrectionType = ui::AutocorrectionType::No;
    vc.userNameTextField->returnKeyType = ui::ReturnKeyType::Next;

    // Password mode is the first look: the mode table applies only on a switch.
    vc.passwordTextField = b.add<CustomTextField>("passwordTextField", at(24, rows.password, column - 48, 40), form);
    vc.passwordTextField->setPlaceholder("Password");
    vc.passwordTextField->isSecureTextEntry = true;
    vc.passwordTextField->returnKeyType = ui::ReturnKeyType::Done;
    auto* visibility = b.add<ui::Button>("passwordVisibilityButton", at(width - 68, rows.password, 44, 40), form);
    visibility->setTitle("Show", ui::ControlState::Normal);
    visibility->setTitle("Hide", ui::ControlState::Selected);
    visibility->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    visibility->addTarget(ui::ControlEvent::TouchUpInside, [&vc, visibility] { vc.togglePasswordVisiblityTapped(*visibility); });

    vc.forgotPasswordButton = textLink(b, "forgotPasswordButton", "Forgot Password?", at(24, rows.forgot, 150, 28), form);
    vc.sendOtpButton = b.add<ui::Button>("sendOtpButton", at(width - 144, rows.forgot, 120, 28), form);
    vc.sendOtpButton->setTitle("Send OTP", ui::ControlState::Normal);
    vc.sendOtpButton->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    vc.sendOtpButton->layer().cornerRadius = 4;
    vc.sendOtpButton->setHidden(true);

    vc.loginButton = b.add<BlueButton>("loginButton", at(24, rows.login, column, 48), form);
    vc.loginButton->setTitle("Login", ui::ControlState::Normal);
    double spinnerX = compact ? 24 + column - 43 : width / 2 - 18.5;
    double spinnerY = compact ? rows.login + 5.5 : rows.login + 52;
    vc.activityIndicator = b.add<ui::ActivityIndicatorView>("activityIndicator", at(spinnerX, spinnerY, 37, 37), form);
    vc.loginOptionButton = b.add<BlueButton>("loginOptionButton", at(24, rows.option, column, 48), form);
    vc.loginOptionButton->setTitle("Login With OTP", ui::ControlState::Normal);

    // Two links a row: on a narrow phone they share the column so their tap areas do not overlap.
    double link = std::min(150.0, (column - 8) / 2);
    double right = width - 24 - link;
    vc.forgotIDButton = textLink(b, "forgotIDButton", "Forgot User ID?", at(24, rows.links, link, 32), form);
    vc.unlockIdButton = textLink(b, "unlockIdButton", "Unlock User ID", at(right, rows.links, link, 32), form);
    vc.forgotFolioButton = textLink(b, "forgotFolioButton", "Forgot Folio?", at(24, rows.folio, link, 32), form);
    vc.createUserIdButton = textLink(b, "createUserIdButton", "Create User ID", at(24, rows.foot, link, 32), form);
    vc.registerButton = textLink(b, "registerButton", "Register", at(right, rows.foot, link, 32), form);

    // The recovery flows run in stacks of their own, presented over this screen; registration
    // is pushed on the signed-out stack.
    b.segue("showForgotUserId", "ForgotUserIdNavigationController", ui::SegueKind::Present);
    b.segue("showForgotPassword", "ForgotPasswordNavigationController", ui::SegueKind::Present);
    b.segue("showUnlockUserId", "UnlockUserIDNavigationController", ui::SegueKind::Present);
    b.segue("showForgetFolio", "ForgetFolioNavigationController", ui::SegueKind::Present);
    b.segue("showRegistration", "RegistrationViewController", ui::SegueKind::Show);
    b.segue("showCreateUserId", "CreateUserVerifyViewController", ui::SegueKind::Show);
    b.trigger(vc.forgotIDButton, "showForgotUserId");
    b.trigger(vc.forgotPasswordButton, "showForgotPassword");
    b.trigger(vc.unlockIdButton, "showUnlockUserId");
    b.trigger(vc.forgotFolioButton, "showForgetFolio");
    b.trigger(vc.registerButton, "showRegistration");
    b.trigger(vc.createUserIdButton, "showCreateUserId");

    auto self = vc.selfAs<ui::TextFieldDelegate>();
    vc.userNameTextField->delegate = self;
    vc.passwordTextField->delegate = self;
}

void layoutFetchProfileInfo(FetchProfileInfoViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = b.root().bounds().width();
    vc.loaderImageView = b.add<ui::ImageView>("loaderImageView", { width / 2 - 40, 300, 80, 80 });
    vc.nameLabel = b.add<PageHeadingLabel>("nameLabel", { 24, 400, width - 48, 40 });
    vc.nameLabel->setTextAlignment(ui::TextAlignment::Center);
    // Shown only when the fetch leads nowhere.
    vc.errorView = b.adopt(std::make_shared<ErrorView>(), "errorView", { 0, 300, width, 210 });
    vc.errorView->setHidden(true);
    vc.logoutButton = b.add<TurquoiseBlueTextButton>("logoutButton", { width / 2 - 75, b.root().bounds().height() - 112, 150, 44 });
    vc.logoutButton->setTitle("Logout", ui::ControlState::Normal);
    vc.logoutButton->setHidden(true);
    vc.logoutButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.logoutButtonTapped(); });
}

}

void registerLoginAndRegistrationStoryboard()
{
    auto& board = ui::Storyboard::define("LoginAndRegistration");
    // The signed-out screens draw their own headers.
    board.scene<LoginNavigationController>("LoginNavigationController")
        .rootViewController("LandingViewController")
        .configure<LoginNavigationController>([](LoginNavigationController& stack) { stack.setNavigationBarHidden(true); });
    board.scene<LandingViewController>("LandingViewController", layoutLanding);
    board.scene<LoginViewController>("LoginViewController", layoutLogin);
    board.scene<ChatViewController>("ChatViewController", layoutChat);

    addRecoveryScenes(board);
    addRegistrationScenes(board);

    board.scene<FetchProfileInfoViewController>("FetchProfileInfoViewController", layoutFetchProfileInfo);
}

}
