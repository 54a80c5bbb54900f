// TransactionSummaryViewModel.h - a transaction summary as the detail screen shows it.
#pragma once

#include "app/Modules/Transactions/Model/TransactionSummaryModel.h"
#include "platform/ui/Color.h"

#include <string>

namespace plenwick {

struct TransactionSummaryViewModel {
    TransactionSummaryModel summaryModel;

    /// The option, or for "Dividend" (exactly) the dividend option; "" for none.
    std::string investmentType() const;
    ui::Color getStatusColor() const;
};

}
