/*
 * Reads a carousel picture's address from one entry of the server's list.
 */
#include "app/Modules/LoginAndRegistration/Model/CrouselImageModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

CrouselImageModel CrouselImageModel::fromDict(Dict const& dictValues)
{
    return { dict::string(dictValues, "imageUrl") };
}

}
