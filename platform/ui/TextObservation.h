// TextObservation.h - observing a text field's text property, whoever sets it.
#pragma once

#include "platform/rx/Observable.h"

#include <string>

namespace ui {

class TextField;

/// The field's text at subscription, then after each change, set in code or edited, as a
/// key-value observation of the text does on the platform (`rx().text()` follows only the
/// editing events). Completes when the field goes.
rx::Observable<std::string> observedText(TextField& field);

namespace detail {

/// The field tells its observers after each change of its text, and when it goes.
void textDidChange(TextField const& field);
void textFieldWillGo(TextField const& field);

}

}
