// STPTargetSchemeViewModel.h - the STP target page's state: the scheme, its limits, and the
// dividend option they allow.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TargetSchemeCheck.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TargetSchemeSelection.h"
#include "app/Modules/InitiateTransaction/STP/DataController/MakeSTPTransactionAPI.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPTargetSchemeModel.h"
#include "platform/rx/ActivityIndicator.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

/// What `schemeValidations` delivers: the limits wrapped, so a page tells them from any other
/// payload.
using STPSchemeValidationViewReply = Reply<STPSchemeValidationViewModel>;

/// A scheme taken from the list is checked against its STP limits, which decide the investment
/// option and, for a dividend scheme, the default dividend option; the limits then go to the
/// transfer-option rules.
class STPTargetSchemeViewModel : public TargetSchemeSelection<STPTargetSchemeModel> {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    /// An empty target part when none is given.
    explicit STPTargetSchemeViewModel(std::optional<STPTargetSchemeModel> model);

    rx::Variable<bool> isReinvestObservable { false };
    rx::Variable<bool> dividendPayoutApplicable { true };
    rx::Variable<bool> dividendReinvestmentApplicable { true };
    /// The scheme's limits; none until a validation succeeds for the current scheme.
    std::optional<STPSchemeValidationModel> schemeValidationModel;

    /// The limits of the earlier scheme are dropped with it. `chosenNow`: the investor took it, so
    /// the dividend option starts at the limits' default; a reopened target found again keeps the
    /// option saved with it.
    void updateSchemeData(SchemeModel const& schemeModel, bool chosenNow = true);
    /// The current scheme's limits as a target of the source scheme `sourceSchemeCode`, taken in
    /// on the main queue before delivery; Next waits for them. Without a scheme code (false, "")
    /// and nothing is sent.
    rx::Observable<STPSchemeValidationViewReply> schemeValidations(std::shared_ptr<MakeSTPTransactionAPI> const& API,
        TransactType transactionType, std::string const& schemeCode, std::string const& folioNumber,
        std::optional<std::string> const& sourceSchemeCode);
    /// Whether a named target's limits must be asked again as the page shows again, with the
    /// request's folio and source now (`TargetSchemeCheck`).
    bool needsCheckAgain(std::optional<std::string> const& folioNumber, std::optional<std::string> const& sourceSchemeCode) const;
    /// The dividend-option rule (`applyDividendOptionRule`): a "DIVIDEND" scheme shows the choice
    /// and keeps the option chosen while allowed, else reinvest where allowed, else payout, else
    /// nothing; any other scheme hides it and sets "Z".
    void validate(std::optional<STPSchemeValidationViewModel> const& schemeValidation);

private:
    TargetSchemeCheck check_;
};

}
