// RecoveryOtpViewModels.h - the OTP step of the password reset, the unlock and the forgot-folio
// request: one template, three members.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <functional>
#include <memory>
#include <string>

namespace plenwick {

class ForgetFolioAPI;
class ForgotAPI;
class UnlockUserAPI;
class ValidationService;

/// Verifies the typed OTP and asks for a new one. Replies arrive on the main thread; a newer tap
/// of the same button replaces the delivery of its request still in flight. Resend stays usable
/// during a resend (its new request wins); only a verification rests it. No output errors.
class RecoveryOtpViewModel {
public:
    rx::Observable<ValidationResult> validatedOtp;
    rx::Observable<bool> submitEnabled;
    /// Resend: usable while no verification runs.
    rx::Observable<bool> otherBtnEnabled;
    rx::Observable<StatusReply> submited;
    rx::Observable<bool> submiting;
    rx::Observable<StatusReply> resent;
    rx::Observable<bool> resending;

protected:
    using Verify = std::function<rx::Observable<StatusReply>(std::string const& otp)>;
    using Resend = std::function<rx::Observable<StatusReply>()>;

    RecoveryOtpViewModel(rx::Observable<std::string> const& otp, rx::Observable<rx::Unit> const& submitTaps,
        rx::Observable<rx::Unit> const& resendTaps, ValidationService const& rules, Verify verify, Resend resend);
};

class ResetPasswordOtpViewModel : public RecoveryOtpViewModel {
public:
    struct Input {
        rx::Observable<std::string> otp;
        rx::Variable<std::string> secretKey;
        rx::Variable<std::string> userId;
        rx::Observable<rx::Unit> submitTaps;
        rx::Observable<rx::Unit> resendTaps;
    };
    struct Dependency {
        std::shared_ptr<ForgotAPI> API;
        ValidationService const& validationService;
    };
    ResetPasswordOtpViewModel(Input const& input, Dependency const& dependency);
};

class UnlockUserIdOtpViewModel : public RecoveryOtpViewModel {
public:
    struct Input {
        rx::Observable<std::string> otp;
        rx::Variable<std::string> id;
        rx::Observable<rx::Unit> submitTaps;
        rx::Observable<rx::Unit> resendTaps;
    };
    struct Dependency {
        std::shared_ptr<UnlockUserAPI> API;
        ValidationService const& validationService;
    };
    UnlockUserIdOtpViewModel(Input const& input, Dependency const& dependency);
};

class ForgetFolioOtpViewModel : public RecoveryOtpViewModel {
public:
    using Input = UnlockUserIdOtpViewModel::Input;
    struct Dependency {
        std::shared_ptr<ForgetFolioAPI> API;
        ValidationService const& validationService;
    };
    ForgetFolioOtpViewModel(Input const& input, Dependency const& dependency);
};

}
