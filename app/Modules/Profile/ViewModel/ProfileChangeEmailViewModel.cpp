/*
 * Wires the email form: `makeContactChangeStreams` gets the typed text, the taps and the PAN with
 * a rule callback and a send callback, and the streams it returns are published as members.
 */
#include "app/Modules/Profile/ViewModel/ProfileChangeEmailViewModel.h"

#include "app/Modules/Profile/ViewModel/ContactChangeStreams.h"
#include "app/Modules/Validation/ValidationService.h"

namespace plenwick {

ProfileChangeEmailViewModel::ProfileChangeEmailViewModel(Input const& input, Dependency const& dependency)
{
    // Only the address is kept, so the validation service must outlive the streams.
    auto const* rules = &dependency.validation;
    auto api = dependency.API;
    auto streams = makeContactChangeStreams(
        input.email, input.submitTaps, input.panNumber,
        [rules](std::string const& text) { return rules->validateEmailId(text); },
        [api](std::string const& value, std::string const& pan) { return api->changeEmail(value, pan); });
    validatedEmail = streams.validated;
    submitEnabled = streams.submitEnabled;
    otherBtnEnabled = streams.otherBtnEnabled;
    submited = streams.submited;
    submiting = streams.submiting;
}

}
