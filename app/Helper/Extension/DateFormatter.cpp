#include "app/Helper/Extension/DateFormatter.h"

#include "app/Helper/Extension/IcuTime.h"

#include "platform/dispatch/MainQueue.h"

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/uchar.h>

namespace plenwick {

namespace {

// The time type starts within 1677 and ends within 2262, so these are the first and last years it
// holds whole.
constexpr int firstReadableYear = 1678;
constexpr int lastReadableYear = 2261;

}

struct DateFormatter::Cache {
    std::unique_ptr<icu::SimpleDateFormat> format;
    std::string pattern;
    std::string zone;
};

DateFormatter::DateFormatter(std::string dateFormat)
    : dateFormat_(std::move(dateFormat))
{
}

// Copies the pattern alone; the copy builds its own formatter when it is first used.
DateFormatter::DateFormatter(DateFormatter const& other)
    : dateFormat_(other.dateFormat_)
{
}

DateFormatter& DateFormatter::operator=(DateFormatter const& other)
{
    // The old cache can stay: if the pattern differs, the next `cache()` call notices and rebuilds
    // it.
    dateFormat_ = other.dateFormat_;
    return *this;
}

DateFormatter::~DateFormatter() = default;

void DateFormatter::setDateFormat(std::string dateFormat) { dateFormat_ = std::move(dateFormat); }

DateFormatter::Cache& DateFormatter::cache() const
{
    if (!cache_)
        cache_ = std::make_unique<Cache>();
    auto const& zone = dispatch::MainQueue::main().clock().timeZone();
    // A refused pattern has a null format, so it fails this test and is tried again at each call.
    if (cache_->format && cache_->pattern == dateFormat_ && cache_->zone == zone)
        return *cache_;

    UErrorCode status = U_ZERO_ERROR;
    icu::Locale posix("en_US_POSIX");
    auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(dateFormat_), posix, status);
    if (U_SUCCESS(status)) {
        // Ownership passes down: the formatter adopts the calendar, which adopts the zone that
        // `deviceTimeZone` created.
        format->adoptCalendar(new icu::GregorianCalendar(deviceTimeZone(), posix, status));
        // Must follow `adoptCalendar`, because the calendar keeps its own lenient flag and a new
        // one starts lenient, which would let "31-Feb-2024" roll over to 2 March.
        format->setLenient(false);
    }
    cache_->format = U_SUCCESS(status) ? std::move(format) : nullptr;
    cache_->pattern = dateFormat_;
    cache_->zone = zone;
    return *cache_;
}

std::string DateFormatter::stringFrom(dispatch::Time date) const
{
    auto const* format = cache().format.get();
    if (!format)
        return {};
    icu::UnicodeString text;
    format->format(toUDate(date).milliseconds, text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

std::optional<dispatch::Time> DateFormatter::dateFrom(std::string_view text) const
{
    auto const* format = cache().format.get();
    if (!format || text.empty())
        return std::nullopt;
    auto source = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // ICU skips blanks before the first field even when strict; the platform does not.
    if (u_isUWhiteSpace(source.char32At(0)))
        return std::nullopt;
    icu::ParsePosition position(0);
    UDate date = format->parse(source, position);
    // Text left over is a mismatch too: under "dd-MMM-yyyy", "05-Jan-2024x" stops at index 11 of
    // 12.
    if (position.getErrorIndex() >= 0 || position.getIndex() != source.length())
        return std::nullopt;
    // Only the years the time type holds whole in every zone, with room for calendar
    // arithmetic around them: "31-Dec-9999", the usual open end, is no date.
    std::unique_ptr<icu::Calendar> calendar(format->getCalendar()->clone());
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(date, status);
    // The extended year goes on through zero to negative numbers, so a BC date falls below the
    // lower bound; UCAL_YEAR would give a positive year of its era.
    int year = calendar->get(UCAL_EXTENDED_YEAR, status);
    if (U_FAILURE(status) || year < firstReadableYear || year > lastReadableYear)
        return std::nullopt;
    return fromUDate(date);
}

}
