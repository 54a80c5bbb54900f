// TransactionCellProtocol.h - what a history row reports to its list.
#pragma once

namespace plenwick {

class TransactionCellProtocol {
public:
    virtual ~TransactionCellProtocol() = default;
    /// The row's "View Detail"; `index` is the row.
    virtual void didTappedAction(int index) = 0;
};

}
