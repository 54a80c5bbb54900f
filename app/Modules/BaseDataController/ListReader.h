// ListReader.h - readers of a reply's data: the data as an object, a list of records under one key.
#pragma once

#include "platform/json/Dict.h"

#include <optional>
#include <vector>

namespace plenwick {

/// The data as received, when it is an object.
inline std::optional<Dict> readObject(Dict const& data)
{
    if (!data.is_object())
        return std::nullopt;
    return data;
}

/// The list under `key` of `data`, each element read by `Model::fromDict`; nothing when the key
/// is missing, holds no array, or any element is no object. Pure: readers run on the HTTP
/// client's worker.
template<class Model>
std::optional<std::vector<Model>> readListUnder(Dict const& data, char const* key)
{
    auto const* items = dict::member(data, key);
    if (!items || !items->is_array())
        return std::nullopt;
    std::vector<Model> models;
    models.reserve(items->size());
    for (auto const& item : *items) {
        if (!item.is_object())
            return std::nullopt;
        models.push_back(Model::fromDict(item));
    }
    return models;
}

}
