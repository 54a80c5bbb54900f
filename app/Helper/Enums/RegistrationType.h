// RegistrationType.h - the kind of investor in self-registration.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <string_view>
#include <utility>

namespace plenwick {

/// `new_` is the case the server calls "NEW" (`new` is a keyword here).
enum class RegistrationType {
    new_,
    existing,
    newRegistered,
    existingRegistered,
    none,
};

template<>
struct RawValues<RegistrationType> {
    static constexpr std::pair<RegistrationType, std::string_view> table[] = {
        { RegistrationType::new_, "NEW" },
        { RegistrationType::existing, "EXISTING" },
        { RegistrationType::newRegistered, "NEW_REGISTERED" },
        { RegistrationType::existingRegistered, "EXISTING_REGISTERED" },
        { RegistrationType::none, "" },
    };
};

}
