// SipSchemeViewModel.h - the SIP wizard's scheme page: the scheme and its options, fixed by the
// scheme's SIP rules.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/Model/TargetSchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeOptionsViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/MakeSIPTransactionAPI.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipSchemeValidationModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

/// Owns the request's scheme part. A chosen scheme waits for the server's SIP rules, which fix
/// the investment option and, for a dividend option, the default dividend choice (reinvestment
/// when allowed).
class SipSchemeViewModel : public SchemeOptionsViewModel<TargetSchemeModel> {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    struct Input {
        /// Replaces `schemeName`.
        rx::Variable<std::string> schemeName { "" };
        rx::Observable<rx::Unit> reinvestTape;
        rx::Observable<rx::Unit> payoutTaps;
    };

    explicit SipSchemeViewModel(std::optional<TargetSchemeModel> model);

    /// Name, code and an applied validation; repeats dropped.
    std::optional<rx::Observable<bool>> allFieldValid;
    /// The last successful validation of the chosen scheme.
    std::optional<SipSchemeValidationModel> schemeValidationModel;
    /// The request's scheme part under the page's own name.
    TargetSchemeModel& schemeModel = scheme_;

    void bind(Input const& input);
    /// Posts {"schemeCode"}; a successful reply is applied on the main queue before delivery.
    /// The folio is not sent.
    rx::Observable<SipSchemeValidationReply> schemeValidations(std::shared_ptr<MakeSIPTransactionAPI> const& API,
        TransactType transactionType, std::string const& folioNumber);
    /// Applies the option rules of `schemeValidationModel`.
    void validate();
};

}
