// SavedSchemeLookup.h - how a target scheme page finds the scheme a reopened request names.
#pragma once

#include "app/Helper/Enums/TransactType.h"

#include <functional>
#include <memory>
#include <string>

namespace rx {
class ActivityIndicator;
class DisposeBag;
}

namespace ui {
class ViewController;
}

namespace plenwick {

class MakeTransactionAPI;
struct SchemeModel;

/// Asks for the flow's list of direct schemes, counted in `activity` (the screen's overlay), and
/// hands the entry whose code is `schemeCode` to `found` (nothing when no entry has it). A failed
/// list, or an error, shows its message as a toast on `screen`. The subscription lives in `bag`.
void lookUpSavedScheme(ui::ViewController& screen, rx::DisposeBag& bag, rx::ActivityIndicator const& activity,
    std::shared_ptr<MakeTransactionAPI> const& API,
    TransactType transactionType, std::string const& schemeCode, std::function<void(SchemeModel const&)> found);

}
