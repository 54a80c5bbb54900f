// ForgetFolioViewModel.h - the forgot-folio form: the folio-level e-mail address.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class ForgetFolioAPI;
class ValidationService;

/// Replies arrive on the main thread; a newer tap replaces the delivery of a request still in
/// flight; Submit rests while one runs. No output errors.
class ForgetFolioViewModel {
public:
    struct Input {
        rx::Observable<std::string> email;
        rx::Observable<rx::Unit> submitTaps;
    };
    struct Dependency {
        std::shared_ptr<ForgetFolioAPI> API;
        ValidationService const& validationService;
    };

    ForgetFolioViewModel(Input const& input, Dependency const& dependency);

    rx::Observable<ValidationResult> validatedEmailId;
    rx::Observable<bool> submitEnabled;
    rx::Observable<bool> otherBtnEnabled;
    /// The payload is the request's "requestId".
    rx::Observable<Reply<std::string>> submited;
    rx::Observable<bool> submiting;
};

}
