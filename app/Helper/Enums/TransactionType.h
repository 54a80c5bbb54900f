// TransactionType.h - the type filter of the transaction history.
#pragma once

namespace plenwick {

enum class TransactionType {
    transactionAll,
    transactionSip,
    transactionStp,
    transactionSwp,
    transactionDtp,
    transactionRedemption,
    transactionPurchase,
    transactionSwitch,
    none,
};

}
