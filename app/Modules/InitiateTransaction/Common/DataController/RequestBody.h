// RequestBody.h - writing a flow's request parts into its save and approve body.
#pragma once

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"
#include "platform/json/Dict.h"

#include <optional>
#include <string>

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

/// A JSON POST of `body` to the endpoint, as the save, approve and validation requests are sent.
inline APIRequest jsonPost(EndPointUrl endPoint, Dict body)
{
    return { .endPoint = endPoint, .method = RequestMethod::post, .parameters = std::move(body),
        .encoding = RequestEncoding::JSONEncoding, .extraHeaders = {}, .pathSegments = {} };
}

/// The member of an approve body that carries its review's approval key: an extra member, which a
/// server that knows no such key ignores.
inline constexpr char const* approvalKeyMember = "idempotencyKey";

/// An approve: a JSON POST of `body` with the approval key, whose failure without the server's
/// answer says the outcome is not known.
inline APIRequest approvalPost(EndPointUrl endPoint, Dict body, std::optional<std::string> const& approvalKey)
{
    putIfPresent(body, approvalKeyMember, approvalKey);
    auto request = jsonPost(endPoint, std::move(body));
    request.movesMoney = true;
    return request;
}

/// An approval's reference: the text under "data" inside the reply's data.
inline std::optional<std::string> readTransactionReference(Dict const& data)
{
    return dict::string(data, "data");
}

}
