// FolioRowText.h - what the folio sub-list rows share: the "NA" placeholder and the numbered heading.
#pragma once

#include <optional>
#include <string>

namespace plenwick {

/// The localised "NA" that stands for a missing value.
std::string notAvailable();
/// The value, or "NA" when it is missing.
std::string valueOrNA(std::optional<std::string> const& value);
/// The value, or "NA" when it is missing or empty.
std::string nonEmptyOrNA(std::optional<std::string> const& value);
/// "<index + 1>. <name>", the name "NA" when missing.
std::string numberedHeading(int index, std::optional<std::string> const& name);

}
