// APIRequest.h - one request of the investor API, described by its endpoint, and the readers
// that turn a reply's "data" into a model.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/BaseDataController/EndPointUrlFwd.h"
#include "app/Modules/BaseDataController/RequestEncoding.h"
#include "app/Modules/BaseDataController/RequestMethod.h"
#include "platform/json/Dict.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// A write sent under a key of the app's (an idempotency key), which the server may have acted on
/// though its answer never came: what a failure then says. A client error (4xx but 401) whose
/// failed envelope gives a message is the server's answer, as a failed 200 is: its message.
enum class KeyedWrite {
    /// No such write: a failure says only that the request failed.
    none,
    /// An approval that moves money: a failure without the server's answer (a time-out, a lost
    /// connection, a refused redirect, another status, a body that is no envelope) yields
    /// `approvalOutcomeUnknownMessage`, since the server may have acted on it; one the transport
    /// knows never reached the server (no connection made) yields `approvalNotSentMessage`; a 503,
    /// which the server did not serve, the generic failure.
    approval,
    /// A save: a failure without the server's answer yields `saveOutcomeUnknownMessage`; one that
    /// never reached the server, or a 503, the generic failure.
    save,
};

/// The URL comes from the endpoint (its base follows from the endpoint: data, token or login),
/// followed by `pathSegments`, each percent-encoded as one segment. The common headers are sent
/// with `extraHeaders` on top.
struct APIRequest {
    EndPointUrl endPoint;
    RequestMethod method = RequestMethod::post;
    std::optional<Dict> parameters;
    RequestEncoding encoding = RequestEncoding::JSONEncoding;
    HTTPHeaders extraHeaders;
    std::vector<std::string> pathSegments;
    /// Segments between the base and the endpoint's path ("/<folio>/scheme/reinvest"), each
    /// percent-encoded as one segment.
    std::vector<std::string> leadingPathSegments;
    KeyedWrite keyedWrite = KeyedWrite::none;
};

/// Readers for `BaseDataController::request`: they run on the HTTP client's worker with the
/// reply's "data" value and give no payload for a value of another JSON type.
template<class Model>
std::optional<Model> readModel(Dict const& data)
{
    if (!data.is_object())
        return std::nullopt;
    return Model::fromDict(data);
}

/// An array of models; any other JSON type gives no payload.
template<class Model>
std::optional<std::vector<Model>> readList(Dict const& data)
{
    if (!data.is_array())
        return std::nullopt;
    std::vector<Model> models;
    models.reserve(data.size());
    for (auto const& item : data)
        models.push_back(Model::fromDict(item));
    return models;
}

/// The "data" value as it stands (any JSON type but null).
inline std::optional<Dict> readData(Dict const& data)
{
    return data;
}

}
