/*
 * Builds one EUIN entry from a dictionary, reading code and name independently.
 */
#include "app/Modules/InitiateTransaction/Common/Model/EuinModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

EuinModel EuinModel::fromDict(Dict const& dictValues)
{
    return { dict::string(dictValues, "euinCode"), dict::string(dictValues, "euinName") };
}

}
