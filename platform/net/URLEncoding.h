// URLEncoding.h - percent-encoding of URL pieces and form encoding of parameters, and back.
#pragma once

#include "platform/json/DictFwd.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace net {

/// Escapes a key or value of a query string or form body: everything but letters, digits and
/// "-._~/?" becomes %XX (UTF-8 bytes, upper-case hex). A space is "%20", never "+".
std::string percentEncodeQueryComponent(std::string_view text);

/// Escapes a value placed in a URL path as one segment: everything but letters, digits and
/// "-._~" becomes %XX, so a "/", "?", "#" or "%" in the value cannot change the URL's shape.
std::string percentEncodePathSegment(std::string_view text);

/// Form-encodes an object ("a=1&b=x"): keys sorted; nested arrays as "key[]=v" for each element,
/// nested objects as "key[sub]=v"; booleans as 1 and 0; null as an empty value; whole numbers
/// without a fraction ("5000", also for 5000.0). Keys and values are escaped with
/// `percentEncodeQueryComponent` (brackets too). Anything that is no object gives "".
std::string formEncode(Dict const& parameters);

/// `url` with `query` appended: after "?", or "&" when it has a query already; before any
/// "#fragment". An empty query leaves the URL as it is.
std::string appendingQuery(std::string_view url, std::string_view query);

/// Reverses percent-encoding: "%XX" becomes its byte, and "+" a space when `plusIsSpace`
/// (form bodies and query strings). A "%" without two hex digits after it stays as it is.
std::string percentDecode(std::string_view text, bool plusIsSpace = false);

/// The fields of a form body or query string ("a=1&b=x+y"), in order, names and values decoded
/// with "+" as a space. A field without "=" has an empty value; empty fields are skipped.
std::vector<std::pair<std::string, std::string>> formDecode(std::string_view text);

}
