/*
 * Returns a fixed list, built anew for each call, whose element order is the order callers
 * receive.
 */
#include "app/Modules/SystematicCorner/ViewModel/SCTransactionTypeListViewModel.h"

namespace plenwick {

std::vector<TransactType> SCTransactionTypeListViewModel::sysCornerTransTypeList()
{
    return { TransactType::sip, TransactType::swp, TransactType::stp, TransactType::dtp, TransactType::flexSTP, TransactType::flexIndex };
}

}
