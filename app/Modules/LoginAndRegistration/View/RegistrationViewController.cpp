/*
 * Hosts the registration steps as child screens, swapping one for the next and redrawing the step
 * indicator. A step screen reports progress through the delegate methods; they store the new step
 * and call show, which builds the next child, updates the labels and then replaces the page
 * content. If the child cannot be built, show stops before touching either, so the current screen
 * stays visible.
 */
#include "app/Modules/LoginAndRegistration/View/RegistrationViewController.h"

#include "app/Helper/Extension/LabelAddImage.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

namespace {

constexpr ui::Color currentColor = ui::Color::rgb255(22, 59, 131);
constexpr ui::Color doneColor = ui::Color::rgb255(57, 181, 74);
// The division is in floating point, giving a grey of about 0.45; with integers 115 / 255 would be
// 0, which is black.
constexpr ui::Color pendingColor = ui::Color::white(115.0 / 255, 1);

// Empty text counts as absent, so an empty PAN stops a step just as a missing one does.
bool isAbsent(std::optional<std::string> const& value)
{
    return !value || value->empty();
}

// The text doubles as the lookup key, so the leading space the callers pass is part of the key.
// The KYC label comes through here twice, at the second step and again at the third, and its text
// is set anew before the image is added.
void markDone(ui::Label& label, std::string const& text)
{
    label.setText(store::localizedString(text));
    addImage(label, "ic_completedStep");
    label.setTextColor(doneColor);
}

}

RegistrationViewController::RegistrationViewController() = default;
RegistrationViewController::~RegistrationViewController() = default;

void RegistrationViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    show(registrationStep, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

void RegistrationViewController::homeAction()
{
    if (auto* navigation = navigationController())
        navigation->popToRootViewController(true);
}

// The step is stored before show because updateLabelFonts reads registrationStep and takes no
// argument. This overload carries the KYC result and user ID; the other one carries the
// registration id that the confirmation step requires.
void RegistrationViewController::updateRegistrationView(RegistrationStepState step,
    std::optional<RegistrationViewModel> const& viewModel, std::optional<std::string> const& userId,
    std::optional<std::string> const& panNumber)
{
    registrationStep = step;
    show(step, viewModel, userId, panNumber, std::nullopt);
}

void RegistrationViewController::updateRegistrationView(RegistrationStepState step,
    std::optional<std::string> const& panNumber, std::optional<std::string> const& registrationId)
{
    registrationStep = step;
    show(step, std::nullopt, std::nullopt, panNumber, registrationId);
}

// The flag is inverted: true, while the KYC check runs, disables Home, and false enables it again.
void RegistrationViewController::verifyKYCInProgress(bool status)
{
    setSecondaryButton(*homeButton, !status);
}

void RegistrationViewController::show(RegistrationStepState step, std::optional<RegistrationViewModel> const& viewModel,
    std::optional<std::string> const& userId, std::optional<std::string> const& panNumber,
    std::optional<std::string> const& registrationId)
{
    auto child = childVCForState(step, viewModel, userId, panNumber, registrationId);
    if (!child)
        return;
    updateLabelFonts();
    addInPageView(child);
}

// Checks the step's values before building its screen, and returns null after a toast if one is
// missing. The fields are filled in before view() is called at the end, because that call loads
// the child's view and its viewDidLoad may already read them.
std::shared_ptr<ui::ViewController> RegistrationViewController::childVCForState(RegistrationStepState step,
    std::optional<RegistrationViewModel> const& viewModel, std::optional<std::string> const& userId,
    std::optional<std::string> const& panNumber, std::optional<std::string> const& registrationId)
{
    auto self = selfAs<RegistrationViewController>();
    std::shared_ptr<ui::ViewController> child;
    switch (step) {
    case RegistrationStepState::createAccountStep: {
        if (isAbsent(panNumber)) {
            showToastMessage(store::localizedString("Pan is not available"));
            return nullptr;
        }
        auto screen = instantiate<CreateAccountViewController>(AppStoryboard::loginAndRegistration);
        if (screen) {
            screen->delegate = self;
            screen->registrationViewModel = viewModel;
            screen->userId = userId;
            screen->panNumber = panNumber;
        }
        child = screen;
        break;
    }
    case RegistrationStepState::confirmationStep: {
        if (isAbsent(panNumber)) {
            showToastMessage(store::localizedString("Pan is not available"));
            return nullptr;
        }
        // No OTP was generated for an empty registration id either.
        if (isAbsent(registrationId)) {
            showToastMessage(store::localizedString("Registration id is not available"));
            return nullptr;
        }
        auto screen = instantiate<ConfirmationViewController>(AppStoryboard::loginAndRegistration);
        if (screen) {
            screen->delegate = self;
            screen->pan = panNumber;
            screen->registrationId = registrationId;
        }
        child = screen;
        break;
    }
    case RegistrationStepState::kycStatusStep: {
        auto screen = instantiate<KYCStatusViewController>(AppStoryboard::loginAndRegistration);
        if (screen)
            screen->delegate = self;
        child = screen;
        break;
    }
    }
    if (!child)
        return nullptr;
    // Sizes the child to the page area's own coordinates (bounds, not frame), as it becomes a
    // subview of pageView.
    child->view()->setFrame(pageView->bounds());
    return child;
}

// Past steps are green with a tick, the current one is blue and later ones grey. At
// createAccountStep, for example, KYC is marked done, the account label turns blue and
// confirmation stays grey. The cases build on a forward order: the first one does not hide the
// later steps' images or undo a done mark.
void RegistrationViewController::updateLabelFonts()
{
    switch (registrationStep) {
    case RegistrationStepState::kycStatusStep:
        kycStatusLabel->setTextColor(currentColor);
        createAccountLabel->setTextColor(pendingColor);
        confirmationLabel->setTextColor(pendingColor);
        kycStatusStepImage->setHidden(false);
        break;
    case RegistrationStepState::createAccountStep:
        markDone(*kycStatusLabel, " KYC Status");
        createAccountLabel->setTextColor(currentColor);
        confirmationLabel->setTextColor(pendingColor);
        kycStatusStepImage->setHidden(true);
        createAccountStepImage->setHidden(false);
        break;
    case RegistrationStepState::confirmationStep:
        markDone(*kycStatusLabel, " KYC Status");
        markDone(*createAccountLabel, " Create Account");
        confirmationLabel->setTextColor(currentColor);
        kycStatusStepImage->setHidden(true);
        createAccountStepImage->setHidden(true);
        confirmationStepImage->setHidden(false);
        break;
    }
}

void RegistrationViewController::addInPageView(std::shared_ptr<ui::ViewController> const& childVC)
{
    // The previous step leaves first, with its subscriptions; it may be the caller, so it is
    // let go only once the current turn has ended.
    for (auto previous : std::vector(children())) {
        previous->willMove(nullptr);
        if (auto* view = previous->viewIfLoaded())
            view->removeFromSuperview();
        previous->removeFromParent();
        // The queued closure holds its own reference, so the old screen outlives the delegate call
        // it may still be executing; destroying it here would pull the object from under that
        // call.
        dispatch::MainQueue::main().async([previous]() mutable { previous.reset(); });
    }
    // Clears whatever else is in the page area, again over a copy because removal alters the list.
    for (auto const& subview : std::vector(pageView->subviews()))
        subview->removeFromSuperview();
    // The child is adopted before its view is inserted, and didMove comes last to report the
    // finished move.
    addChild(childVC);
    pageView->addSubview(childVC->view()->shared_from_this());
    childVC->didMove(this);
}

}
