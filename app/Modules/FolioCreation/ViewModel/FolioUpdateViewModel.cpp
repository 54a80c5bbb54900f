#include "app/Modules/FolioCreation/ViewModel/FolioUpdateViewModel.h"

#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

rx::Observable<SavedFolioReply> FolioUpdateViewModel::savedFolioOfInvestor(UpdateFolioAPI& API)
{
    // The server expects one pair whose name and value are both empty.
    return API.savedFolioDetail(Dict { { "", "" } }).observeOn(rx::MainScheduler::instance);
}

}
