// ProfileChangeContactViewModel.h - a new email or mobile number for the investor's profile,
// sent with the PAN.
#pragma once

#include "app/Modules/Profile/DataController/ProfileAPI.h"
#include "app/Modules/Profile/ViewModel/ContactChangeStreams.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <string>

namespace plenwick {

class ValidationService;

/// Which of the profile's contacts a change is for.
enum class ProfileContact { email, mobile };

/// Checks each typed value with the contact's rule and sends the latest one at each tap;
/// replies arrive on the main thread, a newer tap replacing a request in flight. No output
/// errors. The streams are the ones `ContactChangeStreams` documents.
class ProfileChangeContactViewModel : public ContactChangeStreams {
public:
    struct Input {
        rx::Observable<std::string> text;
        rx::Observable<rx::Unit> submitTaps;
        rx::Variable<std::string> panNumber;
    };
    struct Dependency {
        std::shared_ptr<ProfileAPI> API;
        ValidationService const& validation;
    };

    ProfileChangeContactViewModel(ProfileContact contact, Input const& input, Dependency const& dependency);
};

/// The view model of one contact.
template<ProfileContact contact>
class ProfileContactViewModel : public ProfileChangeContactViewModel {
public:
    ProfileContactViewModel(Input const& input, Dependency const& dependency) : ProfileChangeContactViewModel(contact, input, dependency) { }
};

}
