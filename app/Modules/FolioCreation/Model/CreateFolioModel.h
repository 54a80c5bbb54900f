// CreateFolioModel.h - a new folio being created, step by step.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// A saved folio creation is rebuilt from its record; an empty record gives a new one.
struct CreateFolioModel {
    /// The saved creation's id ("id"), as text.
    std::optional<std::string> id;

    /// Always a model.
    static CreateFolioModel fromDict(Dict const& dictValues);

    bool operator==(CreateFolioModel const&) const = default;
};

}
