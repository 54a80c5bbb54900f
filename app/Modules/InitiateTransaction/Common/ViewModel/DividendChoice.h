// DividendChoice.h - a target scheme's options as its validation reply fixes them.
#pragma once

#include <optional>
#include <string>

namespace plenwick {

/// A growth option ("GROWTH", dividend "Z", no choice shown), or a dividend option ("DIVIDEND")
/// whose reinvestment ("Y") is chosen when allowed, else payout ("N"), else nothing.
struct DividendChoice {
    std::string investmentOption;
    std::string dividendOption;
    bool isDividend = false;
    bool payoutAllowed = true;
    bool reinvestAllowed = true;
    bool payoutChosen = false;
    bool reinvestChosen = false;

    /// Only true makes a growth option; an absent permission counts as allowed.
    static DividendChoice from(std::optional<bool> isGrowth, std::optional<bool> dividendPayoutApplicable,
        std::optional<bool> dividendReinvestmentApplicable);
};

}
