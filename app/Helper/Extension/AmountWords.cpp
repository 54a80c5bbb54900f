/*
 * Joins the stream of spelt amounts with the field's own text, so that the words go blank as soon
 * as the field does, while a second subscription to the same text resets the warning.
 */
#include "app/Helper/Extension/AmountWords.h"

#include "app/Helper/Extension/LabelValidationResult.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextObservation.h"

namespace plenwick {

rx::Disposable showAmountWords(rx::Observable<std::string> const& words, ui::TextField& field, ui::Label& label, ui::Label& warning)
{
    auto amount = ui::observedText(field);
    // Emits once both streams have a value, then on each change of either. With "Five Hundred" and
    // "500" the label gets the words; when the text becomes "" it gets "", though `words` still
    // holds the old spelling.
    auto shown = rx::combineLatest(words, amount,
        [](std::string const& spelt, std::string const& typed) { return typed.empty() ? std::string() : spelt; });
    // Held weakly, and a label no view tree owns is never set.
    auto wordsShown = shown.subscribe([weak = label.weak_from_this()](std::string const& text) {
        if (auto alive = weak.lock())
            static_cast<ui::Label&>(*alive).setText(text);
    });
    // The field's own check answers whatever is typed next, after this.
    auto warningCleared = amount.distinctUntilChanged()
                              .filter([](std::string const& typed) { return typed.empty(); })
                              .subscribe([weak = warning.weak_from_this()](std::string const&) {
                                  // Runs once per change to empty, because repeats of the same
                                  // text are dropped before the filter.
                                  if (auto alive = weak.lock())
                                      showValidationResult(static_cast<ui::Label&>(*alive), ValidationResult::empty());
                              });
    return rx::CompositeDisposable { wordsShown, warningCleared };
}

}
