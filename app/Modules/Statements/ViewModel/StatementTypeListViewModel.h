// StatementTypeListViewModel.h - the statements on offer.
#pragma once

#include "app/Helper/Enums/StatementsTypeEnum.h"

#include <vector>

namespace plenwick {

struct StatementTypeListViewModel {
    /// The five kinds, account statement first, exit load last.
    std::vector<StatementsTypeEnum> createStatementsArray() const;
};

}
