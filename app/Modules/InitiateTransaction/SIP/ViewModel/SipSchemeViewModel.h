// SipSchemeViewModel.h - the SIP wizard's scheme page: the scheme and its options, fixed by the
// scheme's SIP rules.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/Model/TargetSchemeModel.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/MakeSIPTransactionAPI.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipSchemeValidationModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class SchemeCellViewModel;
struct SchemeModel;

/// Owns the request's scheme part. A chosen scheme waits for the server's SIP rules, which fix
/// the investment option and, for a dividend option, the default dividend choice (reinvestment
/// when allowed). Every change of the scheme part is written to `schemeName` and `schemeCode`.
class SipSchemeViewModel {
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
    SipSchemeViewModel(SipSchemeViewModel const&) = delete;
    SipSchemeViewModel& operator=(SipSchemeViewModel const&) = delete;

    rx::Variable<std::string> schemeName { "" };
    rx::Variable<std::string> schemeCode { "" };
    /// Name, code and an applied validation; repeats dropped.
    std::optional<rx::Observable<bool>> allFieldValid;
    std::optional<rx::Observable<bool>> payoutObserverable;
    std::optional<rx::Observable<bool>> reinvestObserverable;
    rx::Variable<bool> dividendViewShowObservable { false };
    rx::Variable<bool> isValidationModelValid { false };
    rx::Variable<bool> dividendPayoutApplicable { true };
    rx::Variable<bool> dividendReinvestmentApplicable { true };
    rx::Variable<bool> isPayoutObservable { false };
    rx::Variable<bool> isReinvestObservable { false };
    /// The last successful validation of the chosen scheme.
    std::optional<SipSchemeValidationModel> schemeValidationModel;
    TargetSchemeModel schemeModel;

    void bind(Input const& input);
    /// Takes a list entry's name, code and type; the scheme waits for its validation.
    void updateSchemeData(SchemeModel const& schemeModel);
    /// Posts {"schemeCode"}; a successful reply is applied on the main queue before delivery.
    /// The folio is not sent.
    rx::Observable<SipSchemeValidationReply> schemeValidations(std::shared_ptr<MakeSIPTransactionAPI> const& API,
        TransactType transactionType, std::string const& folioNumber);
    /// Applies the option rules of `schemeValidationModel`.
    void validate();
    static std::optional<SchemeModel> filterSchemeWithSchemeCode(std::vector<SchemeCellViewModel> const& schemeCellVMs,
        std::string const& schemeCode);

private:
    void schemeModelChanged();
};

}
