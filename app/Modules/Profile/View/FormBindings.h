// FormBindings.h - how the profile's one-button forms show that they are busy and what may be tapped.
#pragma once

#include "app/Modules/Profile/DataController/ProfileAPI.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/ui/Forward.h"

#include <functional>
#include <memory>

namespace plenwick {

class BlueButton;
class CustomTextField;
class ToastMessage;

/// The streams a form's look follows.
struct FormState {
    rx::Observable<bool> submiting;
    rx::Observable<bool> submitEnabled;
    rx::Observable<bool> otherBtnEnabled;
};

/// While a request runs the indicator turns and the keyboard goes; the main button follows
/// `submitEnabled` (blue or grey), the other one `otherBtnEnabled` (alpha). Kept in `bag`,
/// which the screen owns.
void bindFormState(ui::ViewController& screen, rx::DisposeBag& bag, FormState const& state,
    ui::ActivityIndicatorView& indicator, BlueButton& submit, ui::Button& other);

/// What a contact change (email or mobile number) shows.
struct ContactChange {
    /// The rule's verdict on each value, shown under `field`.
    rx::Observable<ValidationResult> validated;
    FormState state;
    rx::Observable<ProfileDataReply> submited;
};

/// The verdicts under `field`, the form's look, and each reply: a refusal's message as a toast,
/// an accepted change pushes the screen `otpScreen` makes. A tap outside a field ends editing.
void bindContactChange(ui::ViewController& screen, ToastMessage& toaster, rx::DisposeBag& bag, ContactChange const& change,
    CustomTextField& field, ui::ActivityIndicatorView& indicator, BlueButton& submit, ui::Button& back,
    std::function<std::shared_ptr<ui::ViewController>()> otpScreen);

}
