// MyFolioAPI.h - the reads of the investor's folios and holdings.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/MyFolio/Model/MyFolioListModel.h"
#include "app/Modules/MyFolio/Model/PortfolioListModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

namespace plenwick {

/// Success flag, message, and the model when the reply carried a data object.
using MyFolioListReply = Reply<MyFolioListModel>;
using PortfolioListReply = Reply<PortfolioListModel>;

class MyFolioAPI {
public:
    virtual ~MyFolioAPI();
    /// The folio numbers; one reply, then completion; never an error.
    virtual rx::Observable<MyFolioListReply> myFoliosList(Dict const& parameters) = 0;
    /// One page of holdings; `parameters` is the JSON body. One reply, then completion.
    virtual rx::Observable<PortfolioListReply> portfoliosListAPI(Dict const& parameters) = 0;
};

}
