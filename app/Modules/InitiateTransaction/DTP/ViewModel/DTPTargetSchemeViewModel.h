// DTPTargetSchemeViewModel.h - the DTP target page's state: the scheme, its DTP properties and
// the dividend option they allow.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/Model/TargetSchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TargetSchemeSelection.h"
#include "app/Modules/InitiateTransaction/DTP/DataController/MakeDTPTransactionAPI.h"
#include "platform/rx/ActivityIndicator.h"

#include <memory>
#include <optional>

namespace plenwick {

/// What `schemeValidations` delivers: the properties wrapped, so a page tells them from any
/// other payload.
using DTPSchemeValidationViewReply = Reply<DTPSchemeValidationViewModel>;

/// A dividend target defaults to reinvest, a closed-ended one takes payout only, an ELSS one
/// payout (sent as "N"); any other target is "Z".
class DTPTargetSchemeViewModel : public TargetSchemeSelection<TargetSchemeModel> {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    /// An empty target part when none is given.
    explicit DTPTargetSchemeViewModel(std::optional<TargetSchemeModel> model);

    /// An ELSS target: reinvest is not offered.
    rx::Variable<bool> elssObserverable { false };
    std::optional<DTPSchemeValidationModel> schemeValidationModel;

    /// The properties of the earlier scheme are dropped with it.
    void updateSchemeData(SchemeModel const& schemeModel);
    /// The current scheme's properties on the main queue; stores nothing. Without a scheme code
    /// (false, "") and nothing is sent.
    rx::Observable<DTPSchemeValidationViewReply> schemeValidations(std::shared_ptr<MakeDTPTransactionAPI> const& API,
        TransactType transactionType);
    /// The dividend-option rule.
    void validate(std::optional<DTPSchemeValidationViewModel> const& schemeValidation);
};

}
