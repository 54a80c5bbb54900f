// Unit.h - the element of streams that only say "it happened".
#pragma once

namespace rx {

/// The value of taps and triggers: carries nothing, all units are equal.
struct Unit {
    constexpr bool operator==(Unit const&) const = default;
};

}
