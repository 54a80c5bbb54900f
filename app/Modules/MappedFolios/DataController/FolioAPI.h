// FolioAPI.h - the request for the folios mapped to the investor.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/MappedFolios/Model/MappedFoliosModel.h"
#include "platform/rx/Observable.h"

#include <vector>

namespace plenwick {

/// Success flag, message, and the folios when the reply had a usable folio map.
using MappedFoliosReply = Reply<std::vector<MappedFoliosModel>>;

class FolioAPI {
public:
    virtual ~FolioAPI();
    /// One reply, then completion; never an error.
    virtual rx::Observable<MappedFoliosReply> mappedFolios() = 0;
};

}
