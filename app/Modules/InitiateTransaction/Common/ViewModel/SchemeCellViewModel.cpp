/*
 * Wraps a scheme as a list row that reads missing texts as empty, and finds a scheme among such
 * rows by code.
 */
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"

namespace plenwick {

// The name is read from the member because `modelObj` has been moved from by then; `schemeModel`
// must stay declared before `schemeName`.
SchemeCellViewModel::SchemeCellViewModel(SchemeModel modelObj)
    : schemeModel(std::move(modelObj))
    , schemeName(schemeModel.schemeName.value_or(""))
{
}

std::string SchemeCellViewModel::schemeType() const
{
    return schemeModel.schemeType.value_or("");
}

std::string SchemeCellViewModel::schemeCode() const
{
    return schemeModel.schemeCode.value_or("");
}

std::optional<SchemeModel> schemeWithCode(std::vector<SchemeCellViewModel> const& rows, std::string const& schemeCode)
{
    for (auto const& row : rows) {
        if (row.schemeModel.schemeCode.value_or("") == schemeCode)
            return row.schemeModel;
    }
    return std::nullopt;
}

}
