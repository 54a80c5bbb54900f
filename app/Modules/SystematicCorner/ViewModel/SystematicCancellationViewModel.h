// SystematicCancellationViewModel.h - one plan's cancellation summary and its cancellation.
#pragma once

#include "app/Modules/SystematicCorner/DataController/SystematicCornerAPI.h"
#include "platform/rx/ActivityIndicator.h"

#include <optional>
#include <string>
#include <utility>

namespace plenwick {

struct SystematicCancellationViewModel {
    /// The plan's id; "" until set.
    std::string transactionId;
    /// The plan's type as the list's reply gives it ("SIP"); "" until set.
    std::string transactionType;
    std::optional<SystematicTransactionSummaryModel> transactionSummaryModel;
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;

    /// Asks for the summary with { "transactionId", "transactionType" }; the reply on the main
    /// queue. A plan without an id sends nothing and fails with the generic message.
    rx::Observable<SystematicSummaryReply> transactionSummary(SystematicCornerAPI& API) const;
    /// Cancels the plan with the same body; the same rule for a plan without an id.
    rx::Observable<CancelTransactionReply> cancelActiveTransactionAPI(SystematicCornerAPI& API) const;

    static constexpr int numberOfRows = 11;
    /// Title and detail of summary row `index` (0 to 10); ("", "") outside.
    std::pair<std::string, std::string> cellContent(int index) const;
};

}
