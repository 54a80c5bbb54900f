// RequestType.h - the servicing requests on a plan or holding.
#pragma once

namespace plenwick {

enum class RequestType {
    cancelSip,
    cancelStp,
    cancelSwp,
    changeInDividend,
    modifyBank,
};

}
