// SchemeFilterViewModel.h - the scheme types the filter offers.
#pragma once

#include "app/Helper/Reply.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <memory>
#include <string>
#include <vector>

namespace plenwick {

class MakeTransactionAPI;

struct SchemeFilterViewModel {
    /// The types in the server's order; empty until a list arrives.
    rx::Variable<std::vector<std::string>> schemeList { {} };
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;

    /// Asks for the types: the reply on the main queue, shared with a replay of the latest; a
    /// successful reply with a list stores it in `schemeList` first, one without keeps the old
    /// list. Never an error.
    rx::Observable<StatusReply> schemeFilter(std::shared_ptr<MakeTransactionAPI> const& API) const;
};

}
