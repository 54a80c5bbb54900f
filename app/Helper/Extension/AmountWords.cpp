#include "app/Helper/Extension/AmountWords.h"

#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextObservation.h"

namespace plenwick {

rx::Disposable showAmountWords(rx::Observable<std::string> const& words, ui::TextField& field, ui::Label& label)
{
    auto shown = rx::combineLatest(words, ui::observedText(field),
        [](std::string const& spelt, std::string const& amount) { return amount.empty() ? std::string() : spelt; });
    // Held weakly, and a label no view tree owns is never set.
    return shown.subscribe([weak = label.weak_from_this()](std::string const& text) {
        if (auto alive = weak.lock())
            static_cast<ui::Label&>(*alive).setText(text);
    });
}

}
