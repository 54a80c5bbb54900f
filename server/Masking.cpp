// Masking.cpp - secret names and how each kind of body is masked.
#include "server/Masking.h"

#include "platform/json/Dict.h"

#include <algorithm>
#include <cctype>

namespace server {

static std::string lowercase(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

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
    return lower == "encrypted" || lower == "encrypteddata";
}

std::vector<std::pair<std::string, std::string>> maskHeaders(std::vector<std::pair<std::string, std::string>> headers)
{
    for (auto& [name, value] : headers) {
        if (lowercase(name) == "authorization" || lowercase(name) == "proxy-authorization") {
            auto space = value.find(' ');
            value = space == std::string::npos ? std::string(maskedValue)
                                               : value.substr(0, space + 1) + std::string(maskedValue);
        } else if (isSecretName(name)) {
            value = maskedValue;
        }
    }
    return headers;
}

std::vector<std::pair<std::string, std::string>> maskItems(std::vector<std::pair<std::string, std::string>> items)
{
    for (auto& [name, value] : items) {
        if (isSecretName(name))
            value = maskedValue;
    }
    return items;
}

static void maskJson(Dict& value)
{
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            if (isSecretName(key) && !member.is_object() && !member.is_array())
                member = maskedValue;
            else
                maskJson(member);
        }
    } else if (value.is_array()) {
        for (auto& element : value)
            maskJson(element);
    }
}

static std::string maskForm(std::string const& body)
{
    std::string result;
    size_t start = 0;
    while (start <= body.size()) {
        auto end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        auto field = body.substr(start, end - start);
        auto equals = field.find('=');
        // Form names are percent-encoded; the names we look for are plain letters, so the
        // encoded name matches as well as the decoded one.
        if (equals != std::string::npos && isSecretName(field.substr(0, equals)))
            field = field.substr(0, equals + 1) + std::string(maskedValue);
        if (start > 0)
            result += '&';
        result += field;
        start = end + 1;
    }
    return result;
}

std::string maskBody(std::string const& body, std::string_view contentType)
{
    if (body.empty())
        return body;
    auto type = lowercase(contentType);
    if (type.starts_with("application/x-www-form-urlencoded"))
        return maskForm(body);
    if (type.starts_with("multipart/"))
        return "<multipart body of " + std::to_string(body.size()) + " bytes>";
    if (auto json = dict::parse(body)) {
        maskJson(*json);
        return json->dump();
    }
    if (type.starts_with("text/") && body.find('=') == std::string::npos)
        return body;
    return "<body of " + std::to_string(body.size()) + " bytes>";
}

}
