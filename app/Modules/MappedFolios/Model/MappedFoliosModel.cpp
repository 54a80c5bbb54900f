/*
 * Builds a folio model from a dictionary, leaving the number unset when it is not text.
 */
#include "app/Modules/MappedFolios/Model/MappedFoliosModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

MappedFoliosModel MappedFoliosModel::fromDict(Dict const& dictValues)
{
    return { dict::string(dictValues, "folioNumber") };
}

}
