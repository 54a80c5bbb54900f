// FolioPageSupport.h - what the folio pages share: the Yes/No pair, the delete question and the
// rule messages under the fields.
#pragma once

#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"

#include <functional>
#include <optional>

namespace rx {
class DisposeBag;
}

namespace ui {
class ViewController;
}

namespace plenwick {

class BlueButton;
class CustomTextField;
class GreyButton;

/// Shows the answer: the chosen button blue, the other grey; the No button's selected state
/// records a No.
void showYesNoChoice(GreyButton* yesButton, BlueButton* noButton, bool isYes);

/// Asks "Are you sure you want to delete?" over `page`; YES runs `remove`, NO nothing. The
/// handler holds nothing of the page: `remove` captures it weakly.
void confirmDelete(ui::ViewController& page, std::function<void()> remove);

/// Shows each result of `results` under `field` (green, red or nothing) for as long as `bag`.
void showRuleResults(std::optional<rx::Observable<ValidationResult>> const& results, CustomTextField* field, rx::DisposeBag& bag);

}
