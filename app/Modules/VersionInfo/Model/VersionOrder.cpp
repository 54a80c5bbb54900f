/*
 * Orders version texts by walking both at once, with an index into each. Where both stand on
 * digits, whole runs are compared; elsewhere single bytes are. The first difference decides, and
 * without one the text with something left over comes later.
 */
#include "app/Modules/VersionInfo/Model/VersionOrder.h"

namespace plenwick {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The run of digits starting at `position`, without its leading zeros; `position` moves past it.
std::string_view digitRun(std::string_view text, size_t& position)
{
    size_t start = position;
    while (position < text.size() && isDigit(text[position]))
        ++position;
    auto run = text.substr(start, position - start);
    // Stops at one digit, so "000" becomes "0" rather than an empty run.
    while (run.size() > 1 && run.front() == '0')
        run.remove_prefix(1);
    return run;
}

}

int compareVersions(std::string_view left, std::string_view right)
{
    size_t i = 0;
    size_t j = 0;
    while (i < left.size() && j < right.size()) {
        if (isDigit(left[i]) && isDigit(right[j])) {
            // Compared as numbers of any length: the longer run (without leading zeros) is larger.
            auto a = digitRun(left, i);
            auto b = digitRun(right, j);
            if (a.size() != b.size())
                return a.size() < b.size() ? -1 : 1;
            // With equal lengths and no leading zeros, text order is numeric order.
            if (int order = a.compare(b); order != 0)
                return order < 0 ? -1 : 1;
            continue;
        }
        auto a = static_cast<unsigned char>(left[i]);
        auto b = static_cast<unsigned char>(right[j]);
        if (a != b)
            return a < b ? -1 : 1;
        ++i;
        ++j;
    }
    // At least one text is used up here, so equal flags mean both are; "2.0" against "2.0.1"
    // leaves only the right unfinished, giving -1.
    bool leftLeft = i < left.size();
    bool rightLeft = j < right.size();
    if (leftLeft == rightLeft)
        return 0;
    return leftLeft ? 1 : -1;
}

bool isNewerVersion(std::string_view storeVersion, std::string_view appVersion)
{
    return compareVersions(storeVersion, appVersion) > 0;
}

}
