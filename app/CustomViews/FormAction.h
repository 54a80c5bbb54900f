// FormAction.h - a form's action acts on what the form shows.
#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/ui/Forward.h"

namespace plenwick {

/// What a form's action does before it reads the form. A tap on a button does not end a text
/// field's editing, so the field being edited in `form` ends it here: whatever a field writes
/// into the form only as its editing ends (a typed amount, a wheel's row, a date) is then in
/// the form. The action goes on unless that write has turned `action` off (its enabled look
/// follows the form's completeness); then nothing is sent and the fields keep what was typed.
/// A tap reaches only an enabled button; an action called while its button is off already is
/// left to its caller.
bool endEditingForAction(ui::View& form, ui::Button const& action);

/// The taps of `action` that pass endEditingForAction over `form`, for a view model that takes
/// its taps as a stream. Both are held weakly.
rx::Observable<rx::Unit> formActionTaps(ui::Button& action, ui::View& form);

}
