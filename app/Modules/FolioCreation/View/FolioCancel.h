// FolioCancel.h - Cancel on the folio wizard and its review.
#pragma once

#include "app/Modules/FolioCreation/DataController/UpdateFolioAPI.h"
#include "platform/rx/Disposable.h"

#include <functional>

namespace ui {
class ViewController;
}

namespace plenwick {

struct FolioSubmission;

/// Cancel on a page of folio creation. A folio that exists is not offered for cancelling: while
/// a submission's outcome is unknown the draft may be one already, so `check` (a save of the
/// draft, which the server answers with the folio's number when it is one) runs under the
/// overlay first, and such a folio goes on to its first investment over `screen`. Any other
/// answer, and every Cancel before an unknown outcome, runs `ask`; a failed check shows its
/// message and stays. Returns the check's subscription (an empty one when none ran).
rx::Disposable cancelFolioCreation(ui::ViewController& screen, FolioSubmission const& submission,
    std::function<rx::Observable<SaveFolioReply>()> const& check, std::function<void()> const& ask);

}
