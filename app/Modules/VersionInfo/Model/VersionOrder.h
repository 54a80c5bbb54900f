// VersionOrder.h - how two version texts are ordered.
#pragma once

#include <string_view>

namespace plenwick {

/// Compares version texts as the store does: runs of ASCII digits compare as whole numbers
/// ("1.10" is after "1.9", "01" equals "1"), every other character by its byte, and a text
/// that is the start of the other comes first ("2.0" before "2.0.1"). No locale is involved.
/// Returns a negative number, 0 or a positive number as `left` comes before, equals or comes
/// after `right`.
int compareVersions(std::string_view left, std::string_view right);

/// Whether `storeVersion` is strictly newer than `appVersion`.
bool isNewerVersion(std::string_view storeVersion, std::string_view appVersion);

}
