// Masking.h - hides secrets before a request enters the log.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

/// The mask written in place of a secret.
inline constexpr std::string_view maskedValue = "***";

/// Whether a header, form field or JSON member of this name carries a secret: passwords,
/// one-time passwords, PINs, tokens, secrets and credentials.
bool isSecretName(std::string_view name);

/// "Authorization" keeps only its scheme ("Bearer ***"); other secret headers become "***".
std::vector<std::pair<std::string, std::string>> maskHeaders(std::vector<std::pair<std::string, std::string>> headers);
/// Masks secret items of a query or a form.
std::vector<std::pair<std::string, std::string>> maskItems(std::vector<std::pair<std::string, std::string>> items);
/// A body with the values of secret fields masked: JSON members at any depth, or form fields.
/// A multipart or other body is summarised by its size, since it may hold anything.
std::string maskBody(std::string const& body, std::string_view contentType);

}
