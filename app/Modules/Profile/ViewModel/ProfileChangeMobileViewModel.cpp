/*
 * Wires the mobile number form: the shared `makeContactChangeStreams` does the stream work, while
 * this constructor supplies the number's rule and request and publishes the results as members.
 */
#include "app/Modules/Profile/ViewModel/ProfileChangeMobileViewModel.h"

#include "app/Modules/Profile/ViewModel/ContactChangeStreams.h"
#include "app/Modules/Validation/ValidationService.h"

namespace plenwick {

ProfileChangeMobileViewModel::ProfileChangeMobileViewModel(Input const& input, Dependency const& dependency)
{
    // Both callbacks capture copies of these pointers because they can run after the constructor
    // has returned.
    auto const* rules = &dependency.validation;
    auto api = dependency.API;
    auto streams = makeContactChangeStreams(
        input.phone, input.submitTaps, input.panNumber,
        [rules](std::string const& text) { return rules->validateMobileNo(text); },
        [api](std::string const& value, std::string const& pan) { return api->changeMobile(value, pan); });
    validatedPhone = streams.validated;
    submitEnabled = streams.submitEnabled;
    otherBtnEnabled = streams.otherBtnEnabled;
    submited = streams.submited;
    submiting = streams.submiting;
}

}
