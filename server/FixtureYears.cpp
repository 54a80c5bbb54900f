#include "server/FixtureYears.h"

#include "platform/json/Dict.h"

#include <charconv>
#include <string_view>

namespace server {

std::string withYears(std::string text, std::chrono::year year)
{
    constexpr std::string_view opening = "{year";
    for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
        auto const close = text.find('}', at);
        if (close == std::string::npos)
            break;
        std::string_view offset(text.data() + at + opening.size(), close - at - opening.size());
        int years = 0;
        if (!offset.empty()) {
            bool const back = offset.front() == '-';
            if (!back && offset.front() != '+')
                continue;
            auto const digits = offset.substr(1);
            auto const [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), years);
            if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
                continue;
            years = back ? -years : years;
        }
        auto const filled = std::to_string(static_cast<int>(year + std::chrono::years(years)));
        text.replace(at, close + 1 - at, filled);
        at += filled.size() - 1;
    }
    return text;
}

void fillInYears(Dict& fixture, std::chrono::sys_days today)
{
    if (fixture.is_structured()) {
        for (auto& member : fixture)
            fillInYears(member, today);
    } else if (fixture.is_string() && fixture.get_ref<std::string const&>().find("{year") != std::string::npos) {
        fixture = withYears(fixture.get<std::string>(), std::chrono::year_month_day(today).year());
    }
}

}
