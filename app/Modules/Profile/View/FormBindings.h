// FormBindings.h - how the profile's one-button forms show that they are busy and what may be tapped.
#pragma once

#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/ui/Forward.h"

namespace plenwick {

class BlueButton;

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

}
