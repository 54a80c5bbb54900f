// EditingMoment.h - lets a reply open a field only while the person has not gone on to another.
#pragma once

#include "platform/ui/FirstResponderObserver.h"
#include "platform/ui/View.h"

namespace plenwick {

/// Taken when a request goes out (or a field's editing ends); when the reply arrives, `raise`
/// makes its field first responder only if no field took the editing since, so that a list
/// arriving never takes the keys from a field being typed, nor scrolls it away.
class EditingMoment {
public:
    EditingMoment()
        : turns_(ui::firstResponderTurns())
    {
    }

    /// Whether no field has become first responder since this moment.
    bool isUntouched() const { return ui::firstResponderTurns() == turns_; }

    /// Makes `field` first responder when no field took the editing since this moment.
    bool raise(ui::View* field) const { return field && isUntouched() && field->becomeFirstResponder(); }

private:
    unsigned long long turns_;
};

}
