/*
 * Ends the form's text editing before an action reads the form, and drops the tap if that turns
 * the button off.
 */
#include "app/CustomViews/FormAction.h"

#include "platform/ui/Button.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/View.h"

#include <memory>

namespace plenwick {

bool endEditingForAction(ui::View& form, ui::Button const& action)
{
    // Read before editing ends: on then off gives false, but off beforehand gives true.
    bool wasEnabled = action.isEnabled();
    form.endEditing(true);
    return action.isEnabled() || !wasEnabled;
}

rx::Observable<rx::Unit> formActionTaps(ui::Button& action, ui::View& form)
{
    // The filter outlives this call; weak pointers let it drop taps once either view is gone.
    std::weak_ptr<ui::View> weakForm = form.weak_from_this();
    std::weak_ptr<ui::View> weakAction = action.weak_from_this();
    return action.rx().tap().asObservable().filter([weakForm, weakAction](rx::Unit) {
        auto shown = weakForm.lock();
        auto button = std::dynamic_pointer_cast<ui::Button>(weakAction.lock());
        return shown && button && endEditingForAction(*shown, *button);
    });
}

}
