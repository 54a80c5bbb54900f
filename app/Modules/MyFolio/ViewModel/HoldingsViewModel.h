// HoldingsViewModel.h - the state both holdings screens share: the scheme type in force, the
// pages of holdings, and the header texts.
#pragma once

#include "app/Modules/MyFolio/ViewModel/HoldingsList.h"
#include "platform/rx/Subjects.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class HoldingsViewModel {
public:
    struct Input {
        rx::Observable<rx::Unit> lastRowShown;
        rx::Observable<rx::Unit> retry;
    };

    virtual ~HoldingsViewModel();

    /// Starts the list: page 0 of "ALL" is asked for at once.
    void bind(Input const& input, std::shared_ptr<MyFolioAPI> API);
    /// A new scheme type: the rows go and its page 0 is asked for.
    void applySchemeType(std::string schemeType);

    std::string schemeType() const { return schemeType_.value(); }
    /// The server's count, "0" before any page.
    std::string totalCountValue() const;
    /// "₹ " and the totals with two decimals, "₹ 0.00" without.
    std::string totalCurrentValue() const;
    std::string totalPurchaseValue() const;

    /// Null until bound.
    HoldingsPages* pages() { return list_ ? &list_->pages() : nullptr; }

protected:
    /// Which holdings: one folio's (sent, "" when empty) or, with none, all folios'.
    virtual std::optional<std::string> requestedFolio() const = 0;

private:
    rx::BehaviorSubject<std::string> schemeType_ { "ALL" };
    std::optional<HoldingsList> list_;
};

}
