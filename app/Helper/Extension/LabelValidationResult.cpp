/*
 * Paints a validation result onto a label, colour first and then text; both binder overloads end
 * in the same function, which runs for each bound value.
 */
#include "app/Helper/Extension/LabelValidationResult.h"

#include "app/Modules/Validation/ValidationColors.h"

#include "platform/ui/Label.h"

namespace plenwick {

void showValidationResult(ui::Label& label, ValidationResult const& result)
{
    switch (result.kind()) {
    case ValidationResult::Kind::success:
        label.setTextColor(ValidationColors::okColor);
        break;
    case ValidationResult::Kind::failed:
        label.setTextColor(ValidationColors::errorColor);
        break;
    case ValidationResult::Kind::empty:
    case ValidationResult::Kind::validating:
        // Black is set explicitly, since the label may still carry the colour of an earlier
        // success or failure.
        label.setTextColor(ui::Color::black());
        break;
    }
    label.setText(result.description());
}

rx::Binder<ValidationResult> validationResult(std::shared_ptr<ui::Label> const& label)
{
    return rx::Binder<ValidationResult>(label, [](ui::Label& target, ValidationResult const& result) {
        showValidationResult(target, result);
    });
}

rx::Binder<ValidationResult> validationResult(ui::Label& label)
{
    // The other overload needs shared ownership, so the reference is first turned into a shared
    // pointer.
    return validationResult(label.selfAs<ui::Label>());
}

}
