// FolioUpdateViewModel.h - the entry's fetch of the investor's unfinished folio.
#pragma once

#include "app/Modules/FolioCreation/DataController/UpdateFolioAPI.h"
#include "platform/rx/Observable.h"

namespace plenwick {

class FolioUpdateViewModel {
public:
    /// The unfinished folio saved on the server; one reply on the main thread.
    rx::Observable<SavedFolioReply> savedFolioOfInvestor(UpdateFolioAPI& API);
};

}
