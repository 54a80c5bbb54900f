// BaseModelProtocol.h - the shape every model built from server data follows.
#pragma once

#include "platform/json/DictFwd.h"

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace plenwick {

/// A model is a copyable value type built from the server's dictionary by one of:
///   static std::optional<Model> fromDict(Dict const&);  // may refuse a record
///   static Model fromDict(Dict const&);                 // always yields a model
///   explicit Model(Dict const&);                        // always yields a model
/// Reading is lenient: a missing key, or a value of another JSON type, leaves the field
/// empty (`std::optional`) or at its stated default; nothing throws, indexes past an end
/// or divides by a server value. Use the `dict::` readers of platform/json/Dict.h.
template<class Model>
concept BaseModelProtocol = std::copy_constructible<Model> && (requires(Dict const& dictValues) {
    { Model::fromDict(dictValues) } -> std::same_as<std::optional<Model>>;
} || requires(Dict const& dictValues) {
    { Model::fromDict(dictValues) } -> std::same_as<Model>;
} || std::constructible_from<Model, Dict const&>);

/// Builds a model whichever way it is made; nothing when the model refuses the record.
template<BaseModelProtocol Model>
std::optional<Model> makeModel(Dict const& dictValues)
{
    if constexpr (requires { { Model::fromDict(dictValues) } -> std::same_as<std::optional<Model>>; })
        return Model::fromDict(dictValues);
    else if constexpr (requires { { Model::fromDict(dictValues) } -> std::same_as<Model>; })
        return Model::fromDict(dictValues);
    else
        return Model(dictValues);
}

/// The models of a list of records, in order; records the model refuses are left out.
template<BaseModelProtocol Model, class Records>
std::vector<Model> makeModels(Records const& records)
{
    std::vector<Model> models;
    for (Dict const& record : records) {
        if (auto model = makeModel<Model>(record))
            models.push_back(std::move(*model));
    }
    return models;
}

}
