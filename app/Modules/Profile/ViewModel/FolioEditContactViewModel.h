// FolioEditContactViewModel.h - a new e-mail address or mobile number for one folio.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <string>

namespace plenwick {

class FolioDetail;
class ValidationService;

/// Checks each typed value and sends the latest one of a field at its Save tap, naming the folio
/// held by `folioNumber` then. Both requests count on one in-flight flag, so while either runs
/// neither Save nor back can be tapped. Replies arrive on the main thread; a newer tap replaces
/// a request of its field in flight. No output errors.
class FolioEditContactViewModel {
public:
    struct Input {
        rx::Observable<std::string> email;
        rx::Observable<std::string> phone;
        rx::Observable<rx::Unit> emailSubmitTaps;
        rx::Observable<rx::Unit> mobileSubmitTaps;
        rx::Variable<std::string> folioNumber;
    };
    struct Dependency {
        std::shared_ptr<FolioDetail> API;
        ValidationService const& validation;
    };

    FolioEditContactViewModel(Input const& input, Dependency const& dependency);

    /// The rules' verdicts on each text; the last one replayed.
    rx::Observable<ValidationResult> validatedEmail;
    rx::Observable<ValidationResult> validatedPhone;
    /// A valid value and no request in flight; repeats dropped.
    rx::Observable<bool> emailSubmitEnabled;
    rx::Observable<bool> mobileSubmitEnabled;
    /// No request in flight; repeats dropped.
    rx::Observable<bool> otherBtnEnabled;
    /// One reply per request; subscribe once each.
    rx::Observable<Reply<Dict>> emailSubmited;
    rx::Observable<Reply<Dict>> mobileSubmited;
    /// True while a request is in flight.
    rx::Observable<bool> submiting;
};

}
