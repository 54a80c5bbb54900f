/*
 * Keeps header fields as a plain list searched from the front, so order and duplicates survive,
 * and supplies the case-blind comparison and trimming that the HTTP parsing relies on.
 */
#include "tools/httpstream/HttpHeaders.h"

#include <algorithm>
#include <cctype>

namespace httpstream {

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal() would otherwise read past a shorter `b`.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view trimmedField(std::string_view text)
{
    auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // The result points into `text` and must not outlive it. "\t a b " has its ends at 2 and 4,
    // giving the 3 characters "a b".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

HttpHeaders::HttpHeaders(std::initializer_list<std::pair<std::string, std::string>> fields)
    : fields_(fields)
{
}

void HttpHeaders::add(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }

void HttpHeaders::set(std::string name, std::string value)
{
    for (auto& field : fields_) {
        // The field keeps its place and its name's spelling; later duplicates stay.
        if (sameIgnoringCase(field.first, name)) {
            field.second = std::move(value);
            return;
        }
    }
    add(std::move(name), std::move(value));
}

bool HttpHeaders::contains(std::string_view name) const
{
    return std::any_of(fields_.begin(), fields_.end(), [&](auto const& field) { return sameIgnoringCase(field.first, name); });
}

std::string HttpHeaders::value(std::string_view name) const
{
    for (auto const& [key, value] : fields_) {
        if (sameIgnoringCase(key, name))
            return value;
    }
    return {};
}

}
