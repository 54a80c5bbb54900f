// ToastMessage.h - how every screen shows a short message as a toast.
#pragma once

#include <string>

namespace ui {
class View;
class ViewController;
}

namespace plenwick {

/// Seconds every toast of the app stays on screen.
inline constexpr double toastDuration = 2.5;

/// Adopted by screens (view controllers) that report a server message or a local complaint.
/// Every adopter shares the one behaviour below; an adopter that is no view controller shows
/// nothing.
class ToastMessage {
public:
    /// Shows `message` as a toast at the bottom of the screen for 2.5 seconds: the text as given
    /// (line breaks included), and nothing at all when it is empty or only blanks, tabs and line
    /// breaks, or when it is `untrustedConnectionMessage` (the pipeline's alert says that one).
    /// Main thread only.
    void showToastMessage(std::string const& message);

protected:
    virtual ~ToastMessage();
};

/// The same behaviour for any screen.
void showToastMessage(ui::ViewController& screen, std::string const& message);
/// The same on a given view (the application window for messages that outlive a screen).
void showToastMessage(ui::View& view, std::string const& message);

}
