// UpdateIFSCCodeViewModel.h - a new IFSC code for one payout bank of a folio.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <string>

namespace plenwick {

class FolioDetail;
class ValidationService;

/// The reply to an IFSC update; on success its payload is the code that was sent, which the
/// bank entry then takes (the field may have changed while the request ran).
using IFSCUpdateReply = Reply<std::string>;

/// Checks each typed code as typed (no trimming, no capitals) and sends the latest one at each
/// tap with the holder type, folio and account read from their variables then. Replies arrive
/// on the main thread; a newer tap replaces a request in flight. No output errors.
class UpdateIFSCCodeViewModel {
public:
    struct Input {
        rx::Observable<std::string> ifscCode;
        rx::Observable<rx::Unit> submitTaps;
        rx::Variable<std::string> bankHolderType;
        rx::Variable<std::string> folioNumber;
        rx::Variable<std::string> bankAccountNumber;
    };
    struct Dependency {
        std::shared_ptr<FolioDetail> API;
        ValidationService const& validationService;
    };

    UpdateIFSCCodeViewModel(Input const& input, Dependency const& dependency);

    /// The IFSC rule's verdict on each text; the last one replayed.
    rx::Observable<ValidationResult> validatedIFSCCode;
    /// A valid code and no request in flight; repeats dropped.
    rx::Observable<bool> submitEnabled;
    /// One reply per request; subscribe once.
    rx::Observable<IFSCUpdateReply> submited;
    /// True while a request is in flight.
    rx::Observable<bool> submiting;
    /// No request in flight; repeats dropped.
    rx::Observable<bool> otherBtnEnabled;
};

}
