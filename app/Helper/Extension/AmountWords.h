// AmountWords.h - the words under an amount field follow the field.
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/ui/Forward.h"

#include <string>

namespace plenwick {

/// Shows the latest of `words` in `label` while `field` holds text, and nothing while it is
/// empty, however it was emptied: a page that resets the field in code takes its words with it.
/// Stops when the returned subscription is disposed, or with the field or the label.
rx::Disposable showAmountWords(rx::Observable<std::string> const& words, ui::TextField& field, ui::Label& label);

}
