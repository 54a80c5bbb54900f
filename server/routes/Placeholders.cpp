/*
 * Fills named places in one pass from left to right: it copies the text before the earliest match,
 * appends the value, then continues behind the match.
 */
#include "server/routes/Placeholders.h"

namespace server {

std::string filled(std::string_view text, std::initializer_list<std::pair<std::string_view, std::string_view>> values)
{
    std::string result;
    while (!text.empty()) {
        auto next = text.size();
        std::pair<std::string_view, std::string_view> const* found = nullptr;
        for (auto const& value : values) {
            auto at = text.find(value.first);
            // An empty placeholder would match at 0 and consume nothing, so the loop would never
            // end.
            if (!value.first.empty() && at < next) {
                next = at;
                found = &value;
            }
        }
        result += text.substr(0, next);
        if (!found)
            break;
        result += found->second;
        text.remove_prefix(next + found->first.size());
    }
    return result;
}

}
