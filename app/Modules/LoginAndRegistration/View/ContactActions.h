// ContactActions.h - the service desk's three ways of contact on the sign-in screens.
#pragma once

#include "platform/ui/MailComposeViewController.h"

#include <optional>
#include <string>

namespace ui {
class View;
}

namespace plenwick {

/// Adopted by screens (view controllers) with the mail, call and chat areas: the landing screen
/// and the PIN check. An adopter that is no view controller does nothing.
class ContactActions : public ui::MailComposeViewControllerDelegate {
public:
    /// A tap on each area runs its action below.
    void addContactTapRecognizers(ui::View* emailViewOutlet, ui::View* callViewOutlet, ui::View* chatViewOutlet);

    /// Presents a mail to the service address when the device can send mail; else nothing.
    void emailViewPressed();
    /// Dials the service desk's toll-free number.
    void callViewPressed();
    /// Presents the live chat over the screen's navigation stack; nothing without one.
    void chatViewPressed();
    /// Opens "tel://" followed by `phoneNum`; nothing when that is no address.
    void phone(std::string const& phoneNum);

    /// Sent, saved, cancelled or failed alike: the composer is dismissed.
    void didFinishWith(ui::MailComposeViewController& controller, ui::MailComposeResult result,
        std::optional<std::string> const& error) override;

protected:
    ~ContactActions() override;
};

}
