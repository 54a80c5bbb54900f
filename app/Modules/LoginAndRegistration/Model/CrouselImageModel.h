// CrouselImageModel.h - one picture of the sign-in screens' carousel, as the server lists it.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// `image` is "imageUrl" when that is text; otherwise (missing, or another kind) it stays empty.
struct CrouselImageModel {
    std::optional<std::string> image;

    /// Always a model, whatever the dictionary holds.
    static CrouselImageModel fromDict(Dict const& dictValues);

    bool operator==(CrouselImageModel const&) const = default;
};

}
