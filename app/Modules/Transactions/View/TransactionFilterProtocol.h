// TransactionFilterProtocol.h - how the filter sheet hands its filter back.
#pragma once

namespace plenwick {

struct TransactionFilterModel;

class TransactionFilterProtocol {
public:
    virtual ~TransactionFilterProtocol() = default;
    virtual void applyFilter(TransactionFilterModel const& filterModel) = 0;
};

}
