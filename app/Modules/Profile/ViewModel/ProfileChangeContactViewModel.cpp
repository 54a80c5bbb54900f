/*
 * Serves e-mail and mobile changes with one set of streams, the contact kind choosing both the
 * validation rule and the request.
 */
#include "app/Modules/Profile/ViewModel/ProfileChangeContactViewModel.h"

#include "app/Modules/Validation/ValidationService.h"

namespace plenwick {

namespace {

ContactChangeStreams streamsFor(ProfileContact contact, ProfileChangeContactViewModel::Input const& input,
    ProfileChangeContactViewModel::Dependency const& dependency)
{
    // Captured by address, so the validation service must outlive the streams.
    auto const* rules = &dependency.validation;
    auto api = dependency.API;
    // One flag is captured by both lambdas, so the rule that judges a text and the call that sends
    // it stay of the same kind.
    bool email = contact == ProfileContact::email;
    return makeContactChangeStreams(
        input.text, input.submitTaps, input.panNumber,
        [rules, email](std::string const& text) { return email ? rules->validateEmailId(text) : rules->validateMobileNo(text); },
        [api, email](std::string const& value, std::string const& pan) {
            return email ? api->changeEmail(value, pan) : api->changeMobile(value, pan);
        });
}

}

ProfileChangeContactViewModel::ProfileChangeContactViewModel(ProfileContact contact, Input const& input,
    Dependency const& dependency)
    : ContactChangeStreams(streamsFor(contact, input, dependency))
{
}

}
