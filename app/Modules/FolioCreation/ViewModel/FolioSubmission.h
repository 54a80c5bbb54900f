// FolioSubmission.h - what the wizard and its reviews know of the draft's submission.
#pragma once

namespace plenwick {

/// Made with the wizard and handed to each review it opens, so that a Cancel on either page
/// knows what a submission on the review left unknown.
struct FolioSubmission {
    /// A submission went out and its answer never came: the draft may be a folio already.
    bool outcomeUnknown = false;
    /// The investor's first folio: there are no Saved Items to look in until it exists.
    bool firstFolio = false;
};

}
