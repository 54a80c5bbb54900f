#include "app/Modules/Statements/Model/FoliosSchemesModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

FoliosSchemesModel FoliosSchemesModel::fromDict(Dict const& dictValues)
{
    return { dict::string(dictValues, "schemeName"), dict::string(dictValues, "schemeCode"),
        dict::string(dictValues, "reinvest") };
}

}
