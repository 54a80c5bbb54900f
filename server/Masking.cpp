// Masking.cpp - secret names, PANs, and how each kind of body is masked.
#include "server/Masking.h"

#include "platform/json/Dict.h"
#include "platform/net/URLEncoding.h"
#include "server/HttpExchange.h"

#include <algorithm>
#include <cctype>

namespace server {

static std::string lowercase(std::string_view text)
{
    std::string result(text);
    // The lambda takes unsigned char because std::tolower is undefined for a negative int, which a
    // plain char above 127 can become.
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

static bool isLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

static bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Compares in lower case, so "accessToken" and "ACCESS_TOKEN" both match on "token". The long
// words count anywhere in the name.
bool isSecretName(std::string_view name)
{
    auto lower = lowercase(name);
    for (std::string_view word : { "password", "passwd", "token", "secret", "authorization", "credential", "cookie" }) {
        if (lower.find(word) != std::string::npos)
            return true;
    }
    // Short words only at either end, so that "mapping" or "shipping" stay readable.
    for (std::string_view word : { "otp", "pin" }) {
        if (lower.starts_with(word) || lower.ends_with(word))
            return true;
    }
    // These two must match the whole name, so a longer name that merely contains "encrypted" stays
    // readable.
    return lower == "encrypted" || lower == "encrypteddata";
}

bool isPanName(std::string_view name)
{
    // Words split at punctuation and at a change of case: "panNumber", "PAN_NO", "PANNumber",
    // "investorPan".
    size_t start = 0;
    // Runs one step past the last character, so that the end of the name closes the last word too.
    for (size_t i = 0; i <= name.size(); ++i) {
        bool ends = i == name.size() || !std::isalnum(static_cast<unsigned char>(name[i]));
        // Looks at the change of case only inside a word. With i above start, name[i - 1] exists
        // and belongs to the same word.
        if (!ends && i > start) {
            bool lowerBefore = std::islower(static_cast<unsigned char>(name[i - 1])) != 0;
            bool upperHere = std::isupper(static_cast<unsigned char>(name[i])) != 0;
            // The last capital of a run belongs to the next word when a small letter follows. In
            // "PANNumber" the split comes at index 3, before "Nu", and leaves "PAN".
            bool acronymEnds = upperHere && std::isupper(static_cast<unsigned char>(name[i - 1]))
                && i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]));
            ends = (lowerBefore && upperHere) || acronymEnds;
        }
        if (!ends)
            continue;
        if (lowercase(name.substr(start, i - start)) == "pan")
            return true;
        // A separator is skipped, while a capital that opened a new word is kept as its first
        // letter. For "PAN_NO" start becomes 4, for "panNumber" 3.
        start = i < name.size() && !std::isalnum(static_cast<unsigned char>(name[i])) ? i + 1 : i;
    }
    return false;
}

// Tells whether a whole PAN starts at this index, as "ABCDE1234F" does at 0. Text with fewer than
// ten characters left is turned down first, so the loop never reads past the end.
static bool isPanAt(std::string_view text, size_t at)
{
    if (at + 10 > text.size())
        return false;
    for (size_t i = 0; i < 10; ++i) {
        char c = text[at + i];
        // Positions 0 to 4 and 9 must be letters, 5 to 8 digits.
        if ((i < 5 || i == 9) ? !isLetter(c) : !isDigit(c))
            return false;
    }
    // A letter or digit on either side makes the run part of a longer word: "XABCDE1234F" does not
    // match, "id:ABCDE1234F" does.
    bool startsWord = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
    bool endsWord = at + 10 == text.size() || !std::isalnum(static_cast<unsigned char>(text[at + 10]));
    return startsWord && endsWord;
}

std::string maskPans(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // The test reads the original text, not the result, so a mask just written cannot change
        // what counts as a neighbour.
        if (isPanAt(text, i)) {
            result += maskedValue;
            i += 10;
        } else {
            result += text[i++];
        }
    }
    return result;
}

static bool isMaskedName(std::string_view name)
{
    return isSecretName(name) || isPanName(name);
}

std::vector<std::pair<std::string, std::string>> maskHeaders(std::vector<std::pair<std::string, std::string>> headers)
{
    for (auto& [name, value] : headers) {
        // Must come before the general test, which also matches "authorization" and would drop the
        // scheme.
        if (lowercase(name) == "authorization" || lowercase(name) == "proxy-authorization") {
            auto space = value.find(' ');
            // "Basic abc" becomes "Basic ***". With no space the scheme can't be told from the
            // secret, so the whole value goes.
            value = space == std::string::npos ? std::string(maskedValue)
                                               : value.substr(0, space + 1) + std::string(maskedValue);
        } else if (isMaskedName(name)) {
            value = maskedValue;
        } else {
            value = maskPans(value);
        }
    }
    return headers;
}

std::vector<std::pair<std::string, std::string>> maskItems(std::vector<std::pair<std::string, std::string>> items)
{
    // The name decides first. Only a value under a harmless name is searched for PANs, so the rest
    // of it stays readable.
    for (auto& [name, value] : items)
        value = isMaskedName(name) ? std::string(maskedValue) : maskPans(value);
    return items;
}

// Walks the value with a list of its own instead of recursing: a body nests as deep as its
// sender likes.
static void maskJson(Dict& root)
{
    // The pointers stay valid because the walk replaces values in place and never adds or removes
    // members.
    std::vector<Dict*> pending { &root };
    // Strings are masked on the spot and containers queued for later. Numbers, booleans and null
    // stay as they are.
    auto visit = [&pending](Dict& value) {
        if (value.is_string())
            value = maskPans(value.get_ref<std::string const&>());
        else if (value.is_structured())
            pending.push_back(&value);
    };
    while (!pending.empty()) {
        Dict& value = *pending.back();
        pending.pop_back();
        if (value.is_object()) {
            for (auto& [key, member] : value.items()) {
                // A number under such a name is replaced as well, so {"otp": 1234} becomes {"otp":
                // "***"}.
                if (isMaskedName(key) && !member.is_structured())
                    member = maskedValue;
                else
                    visit(member);
            }
        } else if (value.is_array()) {
            for (auto& element : value)
                visit(element);
        }
    }
}

static std::string maskForm(std::string const& body)
{
    std::string result;
    size_t start = 0;
    // The bound includes body.size(), so that a body ending in '&' gives one last empty field and
    // keeps its '&'.
    while (start <= body.size()) {
        auto end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        auto field = body.substr(start, end - start);
        auto equals = field.find('=');
        // Form names are percent-encoded; the names we look for are plain letters, so the
        // encoded name matches as well as the decoded one.
        if (equals != std::string::npos && isMaskedName(field.substr(0, equals))) {
            field = field.substr(0, equals + 1) + std::string(maskedValue);
        } else if (equals != std::string::npos) {
            // A value is looked at decoded, so that an escape next to a PAN hides nothing.
            auto value = net::percentDecode(std::string_view(field).substr(equals + 1), true);
            auto masked = maskPans(value);
            // Encoded again only when something was masked, so that other fields reach the log
            // exactly as they were sent.
            if (masked != value)
                field = field.substr(0, equals + 1) + net::percentEncodeQueryComponent(masked);
        }
        if (start > 0)
            result += '&';
        result += field;
        start = end + 1;
    }
    return result;
}

// Tries the declared type first and the content after it. What no branch recognises is told by its
// size alone, so unknown content never reaches the log.
std::string maskBody(std::string const& body, std::string_view contentType)
{
    if (body.empty())
        return body;
    // Media types ignore case, while the comparisons below are with small letters.
    auto type = lowercase(contentType);
    if (isFormType(type))
        return maskForm(body);
    if (type.starts_with("multipart/"))
        return "<multipart body of " + std::to_string(body.size()) + " bytes>";
    // Tried whatever the declared type, so JSON sent under another type is still masked by member
    // name. The log shows it written anew, not with the sender's spacing.
    if (auto json = dict::parse(body)) {
        maskJson(*json);
        return json->dump();
    }
    // Text with '=' may hold names and values, and maskPans alone would let a password through.
    // "pin=1234" sent as plain text is therefore logged as a body of 8 bytes.
    if (type.starts_with("text/") && body.find('=') == std::string::npos)
        return maskPans(body);
    return "<body of " + std::to_string(body.size()) + " bytes>";
}

}
