// FolioAPI.h - the request for the folios mapped to the investor.
#pragma once

#include "app/Modules/MappedFolios/Model/MappedFoliosModel.h"
#include "platform/rx/Observable.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace plenwick {

/// Success flag, message, and the folios when the reply had a usable folio map.
using MappedFoliosReply = std::tuple<bool, std::string, std::optional<std::vector<MappedFoliosModel>>>;

class FolioAPI {
public:
    virtual ~FolioAPI();
    /// One reply, then completion; never an error.
    virtual rx::Observable<MappedFoliosReply> mappedFolios() = 0;
};

}
