// LabelValidationResult.h - a rule's result shown on a field's message label.
#pragma once

#include "app/Modules/Validation/ValidationResult.h"

#include "platform/rx/Binder.h"
#include "platform/ui/Forward.h"

#include <memory>

namespace plenwick {

/// Success shows its message in `ValidationColors::okColor`, failure in `errorColor`;
/// `empty` and `validating` show their description ("" or "validating ...") in black.
void showValidationResult(ui::Label& label, ValidationResult const& result);

/// The label's `validationResult` binding: sets the label as above, on the main thread, for
/// as long as the label exists (a label no view tree owns is never set).
rx::Binder<ValidationResult> validationResult(ui::Label& label);
rx::Binder<ValidationResult> validationResult(std::shared_ptr<ui::Label> const& label);

}
