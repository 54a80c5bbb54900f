// VersionModel.h - the store's current version of the app, as the configuration reply gives it.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Read from the "iOS" record of the configuration reply; a missing key, or a value of another
/// type, leaves its field empty.
struct VersionModel {
    /// The version the store offers ("currentVersion").
    std::optional<std::string> currentVersion;
    /// Whether updating is compulsory ("forceUpdate"); empty counts as not compulsory.
    std::optional<bool> forceUpdate;

    /// Always a model, whatever the dictionary holds.
    static VersionModel fromDict(Dict const& dictValues);

    bool operator==(VersionModel const&) const = default;
};

}
