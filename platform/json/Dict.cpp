/*
 * Reads typed values from JSON: each reader finds the key through member, checks the stored type
 * and only then converts. Absent and mistyped keys look the same to the caller, an empty optional
 * from the scalar readers and an empty container from object and array. Text enters through parse,
 * which measures nesting before it builds a value.
 */
#include "platform/json/Dict.h"

#include <cmath>
#include <limits>

namespace dict {

Dict const* member(Dict const& value, std::string_view key)
{
    if (!value.is_object())
        return nullptr;
    auto it = value.find(key);
    // Points into value, so it must not outlive it.
    return it == value.end() ? nullptr : &*it;
}

std::optional<std::string> string(Dict const& value, std::string_view key)
{
    auto const* found = member(value, key);
    if (!found || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

std::optional<double> number(Dict const& value, std::string_view key)
{
    auto const* found = member(value, key);
    if (!found || !found->is_number())
        return std::nullopt;
    return found->get<double>();
}

std::optional<long long> integer(Dict const& value, std::string_view key)
{
    auto const* found = member(value, key);
    if (!found)
        return std::nullopt;
    if (found->is_number_integer())
        return found->get<long long>();
    if (found->is_number_float()) {
        double number = found->get<double>();
        // 3.0 reads as 3, while 3.5, NaN and infinity give nothing; the bound lies just below
        // 2^63, beyond which the cast would be undefined.
        if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 9.2e18)
            return static_cast<long long>(number);
    }
    return std::nullopt;
}

std::optional<int> smallInteger(Dict const& value, std::string_view key)
{
    auto number = integer(value, key);
    // Checked before narrowing: 3000000000 gives nothing, not a wrapped negative number.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<bool> boolean(Dict const& value, std::string_view key)
{
    auto const* found = member(value, key);
    // No coercion: neither the number 1 nor the text "true" counts.
    if (!found || !found->is_boolean())
        return std::nullopt;
    return found->get<bool>();
}

Dict object(Dict const& value, std::string_view key)
{
    auto const* found = member(value, key);
    if (!found || !found->is_object())
        return Dict::object();
    return *found;
}

std::vector<Dict> array(Dict const& value, std::string_view key)
{
    auto const* found = member(value, key);
    if (!found || !found->is_array())
        return {};
    return std::vector<Dict>(found->begin(), found->end());
}

// Copying or printing a value recurses once per level of nesting, so a text nested thousands deep
// (from any sender) would overflow the stack later; such a text is taken as malformed.
constexpr int maxNesting = 100;

static bool nestsWithin(std::string_view text, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        // Brackets inside a string do not nest, and an escaped quote does not end the string.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 100, the 101st open bracket fails.
            if (++depth > limit)
                return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Bracket kinds are not matched here, as the parser rejects mismatches; a stray closer
            // at depth 0 is ignored, so the count never goes negative.
            --depth;
        }
    }
    return true;
}

std::optional<Dict> parse(std::string_view text)
{
    if (!nestsWithin(text, maxNesting))
        return std::nullopt;
    auto parsed = Dict::parse(text, nullptr, /*allow_exceptions=*/false);
    // Marks a syntax error only; the text null parses to a null value, which is returned.
    if (parsed.is_discarded())
        return std::nullopt;
    return parsed;
}

}
