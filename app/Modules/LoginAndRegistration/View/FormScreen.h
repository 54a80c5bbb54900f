// FormScreen.h - what the signed-out form screens share: button states, the inline indicator,
// closing the keyboard and showing a reply stream's error.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Forward.h"

#include <exception>
#include <functional>

namespace plenwick {

class BlueButton;
class ToastMessage;

/// A form's main button: enabled, alpha 1.0 and blue; or disabled, alpha 0.5 and `disabledColor`.
void setSubmitButton(BlueButton& button, bool enabled, ui::Color disabledColor = ui::Color::gray());
/// A secondary button (Cancel, Home, hints, Resend): enabled at alpha 1.0, or disabled at 0.5.
void setSecondaryButton(ui::Button& button, bool enabled);
/// The indicator beside a control: shown and turning while `busy`, hidden and still otherwise.
void showActivity(ui::ActivityIndicatorView& indicator, bool busy);
/// A tap anywhere on the screen's view ends editing (the keyboard or a date picker goes away).
void endEditingOnTap(ui::ViewController& screen);
/// An error of a reply stream, shown as a toast in its own words.
std::function<void(std::exception_ptr)> toastError(ToastMessage& screen);

}
