/*
 * Turns parameters into form or query text and back. Encoding flattens a nested value into key and
 * value pairs, escapes both sides, then joins them with "&" and "="; decoding splits on those
 * separators first and unescapes afterwards. That order on both sides lets a value hold an escaped
 * "&" or "=" without being cut apart.
 */
#include "platform/net/URLEncoding.h"

#include "platform/json/Dict.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace net {

static bool isUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes; `allowed` decides
// which bytes pass unchanged.
template<class Allowed>
static std::string percentEncode(std::string_view text, Allowed allowed)
{
    static char const hex[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (char ch : text) {
        // Where char is signed, bytes from 0x80 up are negative and would index outside the hex
        // table. As unsigned, 0xE9 gives digits 14 and 9, so "%E9".
        auto c = static_cast<unsigned char>(ch);
        if (allowed(c)) {
            result += ch;
            continue;
        }
        result += '%';
        result += hex[c >> 4];
        result += hex[c & 0xF];
    }
    return result;
}

std::string percentEncodeQueryComponent(std::string_view text)
{
    return percentEncode(text, [](unsigned char c) { return isUnreserved(c) || c == '/' || c == '?'; });
}

std::string percentEncodePathSegment(std::string_view text)
{
    return percentEncode(text, isUnreserved);
}

static std::string scalarText(Dict const& value)
{
    switch (value.type()) {
    case Dict::value_t::boolean:
        return value.get<bool>() ? "1" : "0";
    case Dict::value_t::string:
        return value.get_ref<std::string const&>();
    case Dict::value_t::number_integer:
        return std::to_string(value.get<long long>());
    case Dict::value_t::number_unsigned:
        return std::to_string(value.get<unsigned long long>());
    case Dict::value_t::number_float: {
        double number = value.get<double>();
        // The bound keeps the cast to long long in range and the text free of an exponent: 5000.0
        // gives "5000", while 0.5 fails the trunc test and goes to to_chars.
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15)
            return std::to_string(static_cast<long long>(number));
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
        return error == std::errc() ? std::string(buffer, end) : std::string();
    }
    // Null ends up here and becomes an empty value, so its key is still sent as "key=".
    default:
        return {};
    }
}

// Recurses until it meets a scalar, growing the key on the way down: {"a":{"b":[1,2]}} yields
// "a[b][]" twice, with 1 and 2. The key is escaped only at the leaf, once, so its brackets come
// out as %5B and %5D. An empty object or array adds no pair at all.
static void collect(std::string const& key, Dict const& value, std::vector<std::pair<std::string, std::string>>& out)
{
    if (value.is_object()) {
        for (auto const& [nestedKey, nested] : value.items())
            collect(key + "[" + nestedKey + "]", nested, out);
    } else if (value.is_array()) {
        for (auto const& element : value)
            collect(key + "[]", element, out);
    } else {
        out.emplace_back(percentEncodeQueryComponent(key), percentEncodeQueryComponent(scalarText(value)));
    }
}

std::string formEncode(Dict const& parameters)
{
    if (!parameters.is_object())
        return {};
    // nlohmann keeps object members sorted by key, so iteration order is the sorted order.
    std::vector<std::pair<std::string, std::string>> components;
    for (auto const& [key, value] : parameters.items())
        collect(key, value, components);
    std::string result;
    for (auto const& [key, value] : components) {
        if (!result.empty())
            result += '&';
        result += key;
        result += '=';
        result += value;
    }
    return result;
}

std::string appendingQuery(std::string_view url, std::string_view query)
{
    if (query.empty())
        return std::string(url);
    // The fragment is cut off first so that a "?" inside it isn't taken for a query. For
    // "/p?x=1#top" and "y=2" the base is "/p?x=1", and the result is "/p?x=1&y=2#top". Without a
    // "#", the base is the whole URL.
    auto hash = url.find('#');
    std::string_view base = url.substr(0, hash);
    std::string_view fragment = hash == std::string_view::npos ? std::string_view() : url.substr(hash);
    std::string result(base);
    auto questionMark = base.find('?');
    if (questionMark == std::string_view::npos)
        result += '?';
    else if (!base.ends_with('?') && !base.ends_with('&'))
        result += '&';
    result += query;
    result += fragment;
    return result;
}

// Returns -1 for anything but a hex digit, which percentDecode uses to tell real escapes from a
// stray "%".
static int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string percentDecode(std::string_view text, bool plusIsSpace)
{
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+' && plusIsSpace) {
            result += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            // For "%2F" this is 2 * 16 + 15 = 47, the byte "/". The two digits are then skipped,
            // so decoded output is never decoded a second time.
            result += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            result += c;
        }
    }
    return result;
}

std::vector<std::pair<std::string, std::string>> formDecode(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> fields;
    size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('&', start);
        if (end == std::string_view::npos)
            end = text.size();
        auto field = text.substr(start, end - start);
        if (!field.empty()) {
            // Only the first "=" separates: "a=b=c" gives the name "a" and the value "b=c".
            auto equals = field.find('=');
            if (equals == std::string_view::npos)
                fields.emplace_back(percentDecode(field, true), "");
            else
                fields.emplace_back(percentDecode(field.substr(0, equals), true), percentDecode(field.substr(equals + 1), true));
        }
        // After the last field this lies past the end of the text, which ends the loop.
        start = end + 1;
    }
    return fields;
}

}
