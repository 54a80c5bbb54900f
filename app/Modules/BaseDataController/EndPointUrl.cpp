/*
 * Turns an endpoint into its path text, as an owned string.
 */
#include "app/Modules/BaseDataController/EndPointUrl.h"

namespace plenwick {

std::string endPointPath(EndPointUrl endPoint)
{
    return std::string(rawValue(endPoint));
}

}
