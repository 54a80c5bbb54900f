/*
 * Reads the distributor part of a saved transaction and decides from its EUIN answer whether a
 * request counts as going through a distributor.
 */
#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

DistributorModel DistributorModel::fromDict(Dict const& dictValues)
{
    DistributorModel model;
    model.euinCode = dict::string(dictValues, "euinCode");
    model.euinName = dict::string(dictValues, "euinName");
    model.arnNumber = dict::string(dictValues, "brokerCode");
    model.euinOpted = dict::string(dictValues, "euinOpted");
    model.subBrokerARN = dict::string(dictValues, "subBrokerArn");
    model.subBrokerCode = dict::string(dictValues, "subBrokerCode");
    return model;
}

bool goesThroughDistributor(std::optional<DistributorModel> const& distributor)
{
    // Exactly "N" means direct. A missing part, an empty euinOpted, "Y" or a lower-case "n" all
    // give true.
    return !(distributor && distributor->euinOpted == std::optional<std::string>("N"));
}

}
