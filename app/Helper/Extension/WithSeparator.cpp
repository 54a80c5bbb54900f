/*
 * Writes numbers with grouping commas through a formatter built on a thread's first call and
 * reused after that; if building fails, that thread gets empty text each time.
 */
#include "app/Helper/Extension/WithSeparator.h"

#include <unicode/decimfmt.h>
#include <unicode/numfmt.h>

#include <cmath>
#include <memory>

namespace plenwick {

static icu::NumberFormat const* sharedFormatter()
{
    // Formatting is not safe from two threads at once; only the main thread asks, but keep
    // one per thread anyway.
    thread_local std::unique_ptr<icu::NumberFormat> formatter = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::NumberFormat> made(
            icu::NumberFormat::createInstance(icu::Locale("en_US"), UNUM_DECIMAL, status));
        if (U_FAILURE(status))
            return std::unique_ptr<icu::NumberFormat>();
        // Symbols can be set only on a DecimalFormat; another kind of format would be used as it
        // comes.
        if (auto* decimal = dynamic_cast<icu::DecimalFormat*>(made.get())) {
            // A copy, because the getter gives a const object the formatter owns.
            auto symbols = *decimal->getDecimalFormatSymbols();
            symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, u",");
            decimal->setDecimalFormatSymbols(symbols);
            decimal->setGroupingUsed(true);
            // Ties go to the even digit: 0.0625 gives "0.062", 0.1875 gives "0.188".
            decimal->setRoundingMode(icu::DecimalFormat::kRoundHalfEven);
            decimal->setMaximumFractionDigits(3);
        }
        return made;
    }();
    return formatter.get();
}

std::string withSeparator(double value)
{
    auto const* formatter = sharedFormatter();
    if (!formatter || !std::isfinite(value))
        return {};
    icu::UnicodeString text;
    formatter->format(value, text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

}
