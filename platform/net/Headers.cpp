/*
 * Keeps header fields in a plain vector and searches it linearly with sameName, so order and
 * repeated fields survive. Lookups see the first match, while set and remove act on all fields of
 * the name.
 */
#include "platform/net/Headers.h"

#include <algorithm>

namespace net {

Headers::Headers(std::initializer_list<Field> fields)
{
    for (auto const& [name, value] : fields)
        set(name, value);
}

bool Headers::sameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Folds ASCII letters only, independent of the locale: "ETag" equals "etag".
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

void Headers::set(std::string name, std::string value)
{
    auto first = std::find_if(fields_.begin(), fields_.end(), [&](Field const& field) { return sameName(field.first, name); });
    if (first == fields_.end()) {
        fields_.emplace_back(std::move(name), std::move(value));
        return;
    }
    // The first match is overwritten in place to keep its position, then later ones go: A=1, B=2,
    // a=3 after set("a", "9") is a=9, B=2.
    first->first = std::move(name);
    first->second = std::move(value);
    fields_.erase(std::remove_if(first + 1, fields_.end(), [&](Field const& field) { return sameName(field.first, first->first); }),
                  fields_.end());
}

void Headers::add(std::string name, std::string value)
{
    fields_.emplace_back(std::move(name), std::move(value));
}

void Headers::remove(std::string_view name)
{
    std::erase_if(fields_, [&](Field const& field) { return sameName(field.first, name); });
}

std::optional<std::string> Headers::value(std::string_view name) const
{
    for (auto const& [fieldName, value] : fields_) {
        if (sameName(fieldName, name))
            return value;
    }
    return std::nullopt;
}

bool Headers::contains(std::string_view name) const
{
    return value(name).has_value();
}

void Headers::addMissing(Headers const& other)
{
    for (auto const& [name, value] : other) {
        // Fields added here count as well, so of a name repeated in the other list only the first
        // is taken.
        if (!contains(name))
            fields_.emplace_back(name, value);
    }
}

}
