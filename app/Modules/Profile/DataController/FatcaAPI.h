// FatcaAPI.h - removal of one of the investor's tax residencies.
#pragma once

#include "app/Helper/Reply.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

namespace plenwick {

class FatcaAPI {
public:
    virtual ~FatcaAPI();
    /// Sends `parameters` ("panNumber", "taxIdNumber") as they are; the reply's data on success.
    virtual rx::Observable<Reply<Dict>> deleteFatca(Dict const& parameters) = 0;
};

}
