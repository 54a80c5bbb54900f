// RequestBody.h - writing a flow's request parts into its save and approve body.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"
#include "platform/json/Dict.h"

#include <optional>

namespace plenwick {

/// Sets `key` only when the value is present: an absent value is left out, never sent as null.
template<class T>
void putIfPresent(Dict& body, char const* key, std::optional<T> const& value)
{
    if (value)
        body[key] = *value;
}

/// The distributor page's keys of every transaction body, each when present ("brokerCode"
/// carries the ARN).
inline void putDistributor(Dict& body, DistributorModel const& distributor)
{
    putIfPresent(body, "euinName", distributor.euinName);
    putIfPresent(body, "euinCode", distributor.euinCode);
    putIfPresent(body, "brokerCode", distributor.arnNumber);
    putIfPresent(body, "euinOpted", distributor.euinOpted);
    putIfPresent(body, "subBrokerArn", distributor.subBrokerARN);
    putIfPresent(body, "subBrokerCode", distributor.subBrokerCode);
}

}
