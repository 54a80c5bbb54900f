/*
 * Replaces year placeholders in fixture texts with real years, so that the dates move with the
 * server's day. fillInYears takes the year of that day and walks the fixture in place through
 * fill, which hands each string holding a placeholder to withYears. There findOpening locates
 * candidates loosely, in any case, and offsetOf then judges them strictly, so a misspelt
 * placeholder throws and does not slip through as plain text. The functions share no state.
 */
#include "server/FixtureYears.h"

#include "platform/json/Dict.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

namespace server {

namespace {

constexpr std::string_view opening = "{year";
constexpr int firstYear = 1900;
constexpr int lastYear = 9999;

// Where "{year" starts in any case, from `from` on.
size_t findOpening(std::string_view text, size_t from)
{
    // The text's letters are lowered and the opening's are not, so the opening must stay in lower
    // case. Clamping from keeps the start within the text.
    auto const found = std::search(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())), text.end(), opening.begin(),
        opening.end(), [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    return found == text.end() ? std::string_view::npos : static_cast<size_t>(found - text.begin());
}

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The years a whole token ("{year}", "{year+3}", "{year-11}") counts on; none for any other.
// Past ten thousand the count stops growing: such a year is out of range all the same.
std::optional<long long> offsetOf(std::string_view token)
{
    // Case counts here, so "{YEAR}" is found by findOpening but refused by the caller.
    if (!token.starts_with(opening) || !token.ends_with('}'))
        return std::nullopt;
    auto offset = token.substr(opening.size(), token.size() - opening.size() - 1);
    if (offset.empty())
        return 0;
    if (offset.size() < 2 || (offset.front() != '+' && offset.front() != '-') || !std::ranges::all_of(offset.substr(1), isDecimalDigit))
        return std::nullopt;
    long long years = 0;
    // Capping at each digit keeps a long run of digits from overflowing the number.
    for (char digit : offset.substr(1))
        years = std::min(years * 10 + (digit - '0'), 100000LL);
    return offset.front() == '-' ? -years : years;
}

std::runtime_error refusal(std::string_view text, std::string_view token, std::string const& why)
{
    return std::runtime_error("in \"" + std::string(text) + "\", \"" + std::string(token) + "\" " + why);
}

void fill(Dict& fixture, std::chrono::year year)
{
    // Arrays and objects are walked by value, so member names are never filled in.
    if (fixture.is_structured()) {
        for (auto& member : fixture)
            fill(member, year);
    } else if (fixture.is_string() && findOpening(fixture.get_ref<std::string const&>(), 0) != std::string::npos) {
        fixture = withYears(fixture.get<std::string>(), year);
    }
}

}

std::string withYears(std::string const& text, std::chrono::year year)
{
    std::string filled;
    size_t from = 0;
    for (auto at = findOpening(text, 0); at != std::string::npos; at = findOpening(text, from)) {
        auto const close = text.find('}', at);
        // Without a closing brace the token runs to the end of the text, and offsetOf then refuses
        // it.
        auto const token = std::string_view(text).substr(at, close == std::string::npos ? std::string::npos : close + 1 - at);
        auto const offset = offsetOf(token);
        if (!offset)
            throw refusal(text, token, "is not {year}, {year+N} or {year-N}");
        auto const years = static_cast<int>(year) + *offset;
        if (years < firstYear || years > lastYear)
            throw refusal(text, token, "makes the year " + std::to_string(years) + ", outside " + std::to_string(firstYear) + "-"
                    + std::to_string(lastYear));
        auto const yearText = std::to_string(years);
        // A day and month written before the year ("29-Feb-") must be a day of that year.
        if (at >= 7 && isDecimalDigit(text[at - 7]) && isDecimalDigit(text[at - 6]) && text[at - 5] == '-' && text[at - 1] == '-') {
            auto const date = text.substr(at - 7, 7) + yearText;
            if (!parseDate(date))
                throw refusal(text, token, "makes " + date + ", which is no day of the calendar");
        }
        filled.append(text, from, at - from);
        filled += yearText;
        // The search resumes after the token in the original text, so offsets stay right though
        // filled has another length.
        from = at + token.size();
    }
    filled.append(text, from);
    return filled;
}

void fillInYears(Dict& fixture, std::chrono::sys_days today, std::string const& fixtureName)
{
    try {
        // Filling is in place: when a text is refused, those before it keep their new years.
        fill(fixture, std::chrono::year_month_day(today).year());
    } catch (std::runtime_error const& error) {
        throw std::runtime_error("the fixture " + fixtureName + " cannot be read: " + error.what());
    }
}

}
