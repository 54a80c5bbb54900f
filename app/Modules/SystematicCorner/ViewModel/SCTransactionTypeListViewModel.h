// SCTransactionTypeListViewModel.h - the kinds of systematic plan.
#pragma once

#include "app/Helper/Enums/TransactType.h"

#include <vector>

namespace plenwick {

struct SCTransactionTypeListViewModel {
    /// SIP, SWP, STP, DTP, flex STP and flex index, in this order.
    static std::vector<TransactType> sysCornerTransTypeList();
};

}
