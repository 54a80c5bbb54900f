// STPTargetSchemeViewModel.h - the STP target page's state: the scheme, its limits, and the
// dividend option they allow.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/STP/DataController/MakeSTPTransactionAPI.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPTargetSchemeModel.h"
#include "platform/rx/DisposeBag.h"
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

/// What `schemeValidations` delivers: the limits wrapped, so a page tells them from any other
/// payload.
using STPSchemeValidationViewReply = Reply<STPSchemeValidationViewModel>;

/// Owns the request's target part. A scheme is taken from the list; its limits decide the
/// investment option and, for a dividend scheme, the default dividend option. Every change of
/// the target part is written to `schemeName`, then `schemeCode`.
class STPTargetSchemeViewModel {
public:
    struct Input {
        /// Replaces `schemeName`.
        rx::Variable<std::string> schemeName { "" };
        rx::Observable<rx::Unit> reinvestTape;
        rx::Observable<rx::Unit> payoutTaps;
    };

    /// An empty target part when none is given.
    explicit STPTargetSchemeViewModel(std::optional<STPTargetSchemeModel> model);
    STPTargetSchemeViewModel(STPTargetSchemeViewModel const&) = delete;
    STPTargetSchemeViewModel& operator=(STPTargetSchemeViewModel const&) = delete;

    rx::Variable<std::string> schemeName { "" };
    rx::Variable<std::string> schemeCode { "" };
    /// Name and code present and limits taken; repeats dropped. Made by `bind`.
    std::optional<rx::Observable<bool>> allFieldValid;
    /// True after each payout tap, which sets "N". Made by `bind`.
    std::optional<rx::Observable<bool>> payoutObserverable;
    /// True after each reinvest tap, which sets "Y". Made by `bind`.
    std::optional<rx::Observable<bool>> reinvestObserverable;
    rx::Variable<bool> dividendViewShowObservable { false };
    rx::Variable<bool> isPayoutObservable { false };
    rx::Variable<bool> isValidationModelValid { false };
    rx::Variable<bool> isReinvestObservable { false };
    rx::Variable<bool> dividendPayoutApplicable { true };
    rx::Variable<bool> dividendReinvestmentApplicable { true };

    STPTargetSchemeModel const& targetSchemeModel() const { return targetSchemeModel_; }
    /// The scheme's limits; none until a validation succeeds for the current scheme.
    std::optional<STPSchemeValidationModel> schemeValidationModel;

    void bind(Input const& input);
    /// Takes a list entry's name, code and type; the limits of the earlier scheme are dropped
    /// and Next waits for the new ones. The options stay until they arrive.
    void updateSchemeData(SchemeModel const& schemeModel);
    static std::optional<SchemeModel> filterSchemeWithSchemeCode(std::vector<SchemeCellViewModel> const& schemeCellVMs,
        std::string const& schemeCode);
    /// The current scheme's limits, taken in on the main queue before delivery; without a
    /// scheme code (false, "") and nothing is sent.
    rx::Observable<STPSchemeValidationViewReply> schemeValidations(std::shared_ptr<MakeSTPTransactionAPI> const& API,
        TransactType transactionType, std::string const& schemeCode, std::string const& folioNumber);
    /// The dividend-option rule: a "DIVIDEND" scheme shows the choice and defaults to reinvest
    /// where allowed, else payout, else nothing; any other scheme hides it and sets "Z".
    void validate(std::optional<STPSchemeValidationViewModel> const& schemeValidation);

private:
    void targetSchemeModelChanged();

    STPTargetSchemeModel targetSchemeModel_;
};

}
