/*
 * Wires taps on the mail, call and chat areas to their actions and carries these out for the
 * adopting screen. The class is not a view controller itself, so mail and chat find the screen by
 * casting `this`; a call needs no screen, as the application opens its address.
 */
#include "app/Modules/LoginAndRegistration/View/ContactActions.h"

#include "app/Helper/ServiceAddresses.h"
#include "app/Modules/LoginAndRegistration/View/ChatViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/View.h"

namespace plenwick {

ContactActions::~ContactActions() = default;

void ContactActions::addContactTapRecognizers(ui::View* emailViewOutlet, ui::View* callViewOutlet, ui::View* chatViewOutlet)
{
    // The areas belong to the adopter's own view tree, so the closures never outlive it.
    auto recognize = [](ui::View* area, std::function<void()> action) {
        // A null area is skipped, so a screen may lack some of the three.
        if (area)
            area->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([action](ui::TapGestureRecognizer&) { action(); }));
    };
    recognize(emailViewOutlet, [this] { emailViewPressed(); });
    recognize(callViewOutlet, [this] { callViewPressed(); });
    recognize(chatViewOutlet, [this] { chatViewPressed(); });
}

void ContactActions::emailViewPressed()
{
    auto* screen = dynamic_cast<ui::ViewController*>(this);
    if (!screen || !ui::MailComposeViewController::canSendMail())
        return;
    auto composer = std::make_shared<ui::MailComposeViewController>();
    // The composer reports its end to this same object, where didFinishWith dismisses it.
    composer->mailComposeDelegate = screen->selfAs<ui::MailComposeViewControllerDelegate>();
    composer->setToRecipients({ serviceEmailAddress() });
    screen->present(composer, true);
}

void ContactActions::callViewPressed()
{
    phone(serviceTollFreeNumber());
}

void ContactActions::chatViewPressed()
{
    auto* screen = dynamic_cast<ui::ViewController*>(this);
    auto* navigation = screen ? screen->navigationController() : nullptr;
    // Tested before the chat screen is built, since there would be nothing to present it.
    if (!navigation)
        return;
    if (auto chat = instantiate<ChatViewController>(AppStoryboard::loginAndRegistration))
        navigation->present(chat, true);
}

void ContactActions::phone(std::string const& phoneNum)
{
    auto address = "tel://" + phoneNum;
    if (formsURL(address))
        ui::Application::shared().open(address);
}

void ContactActions::didFinishWith(ui::MailComposeViewController&, ui::MailComposeResult, std::optional<std::string> const&)
{
    auto* screen = dynamic_cast<ui::ViewController*>(this);
    if (!screen)
        return;
    auto* navigation = screen->navigationController();
    // The dismissal goes through the top screen of the navigation stack, or through the adopter
    // itself when it has no stack.
    auto* top = navigation ? navigation->topViewController() : screen;
    if (top)
        top->dismiss(true);
}

}
