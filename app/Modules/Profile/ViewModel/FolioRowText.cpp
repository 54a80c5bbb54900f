/*
 * Supplies the fallback texts for folio rows, where valueOrNA lets an empty string through and
 * nonEmptyOrNA does not.
 */
#include "app/Modules/Profile/ViewModel/FolioRowText.h"

#include "platform/store/LocalizationTable.h"

namespace plenwick {

std::string notAvailable()
{
    return store::localizedString("NA");
}

std::string valueOrNA(std::optional<std::string> const& value)
{
    return value ? *value : notAvailable();
}

std::string nonEmptyOrNA(std::optional<std::string> const& value)
{
    return value && !value->empty() ? *value : notAvailable();
}

std::string numberedHeading(int index, std::optional<std::string> const& name)
{
    // Widened before adding so that the largest int cannot overflow; index 0 gives "1. ".
    return std::to_string(static_cast<long long>(index) + 1) + ". " + valueOrNA(name);
}

}
