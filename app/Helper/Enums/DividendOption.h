// DividendOption.h - dividend options of a scheme.
#pragma once

namespace plenwick {

enum class DividendOption {
    payout,
    reinvest,
    growth,
};

}
