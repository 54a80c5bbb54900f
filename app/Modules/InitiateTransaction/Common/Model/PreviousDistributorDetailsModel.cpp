/*
 * Reads the flag from the top level first, then steps into the nested object for the broker fields
 * and the EUIN list, so a reply without that object still yields the flag.
 */
#include "app/Modules/InitiateTransaction/Common/Model/PreviousDistributorDetailsModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

PreviousDistributorDetailsModel PreviousDistributorDetailsModel::fromDict(Dict const& dictValues)
{
    PreviousDistributorDetailsModel model;
    model.investThroughDistributor = dict::boolean(dictValues, "investThroughDistributor");
    auto const* details = dict::member(dictValues, "previousDistributorDetails");
    if (!details || !details->is_object())
        return model;
    model.brokerCode = dict::string(*details, "brokerCode");
    model.subBrokerArn = dict::string(*details, "subBrokerArn");
    model.subBrokerCode = dict::string(*details, "subBrokerCode");
    model.brokerName = dict::string(*details, "brokerName");
    if (auto const* list = dict::member(*details, "euinDetailList"); list && list->is_array()) {
        std::vector<std::string> texts;
        for (auto const& item : *list) {
            // One element that is not text drops the whole list: ["E1", 5] returns here before the
            // assignment below, while the broker fields already read are kept. An empty array
            // gives a present but empty list.
            if (!item.is_string())
                return model;
            texts.push_back(item.get<std::string>());
        }
        model.euinDetailList = std::move(texts);
    }
    return model;
}

}
