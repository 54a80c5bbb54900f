/*
 * Turns the configuration's version record into a model, reading each field independently so one
 * bad value leaves the other intact.
 */
#include "app/Modules/VersionInfo/Model/VersionModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

VersionModel VersionModel::fromDict(Dict const& dictValues)
{
    VersionModel model;
    model.currentVersion = dict::string(dictValues, "currentVersion");
    model.forceUpdate = dict::boolean(dictValues, "forceUpdate");
    return model;
}

}
