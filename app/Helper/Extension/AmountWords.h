// AmountWords.h - the words and the warning under an amount field follow the field.
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/ui/Forward.h"

#include <string>

namespace plenwick {

/// Shows the latest of `words` in `label` while `field` holds text, and nothing while it is
/// empty, however it was emptied: a page that resets the field in code takes its words with it,
/// and its `warning` too (an empty amount is never refused, so a warning under an empty field
/// belonged to the amount that went). Stops when the returned subscription is disposed, or with
/// the field or the labels.
rx::Disposable showAmountWords(rx::Observable<std::string> const& words, ui::TextField& field, ui::Label& label, ui::Label& warning);

}
