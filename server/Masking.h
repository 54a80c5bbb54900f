// Masking.h - hides secrets and PANs before a request enters the log.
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
/// Whether a name is about a PAN: "pan", "panNumber", "PAN_NO", "investorPan" (the word "pan"
/// in any spelling), but not "company" or "panel".
bool isPanName(std::string_view name);
/// The text with every PAN-shaped run (five letters, four digits, a letter, either case, not
/// part of a longer word) replaced by the mask.
std::string maskPans(std::string_view text);

/// "Authorization" keeps only its scheme ("Bearer ***"); other secret headers become "***".
/// PAN headers and PAN-shaped values are masked too.
std::vector<std::pair<std::string, std::string>> maskHeaders(std::vector<std::pair<std::string, std::string>> headers);
/// Masks secret and PAN items of a query or a form, and PAN-shaped values of any item.
std::vector<std::pair<std::string, std::string>> maskItems(std::vector<std::pair<std::string, std::string>> items);
/// A body with the values of secret and PAN fields masked, and PAN-shaped texts anywhere in it:
/// JSON members at any depth, form fields, or plain text. A multipart or other body is
/// summarised by its size, since it may hold anything.
std::string maskBody(std::string const& body, std::string_view contentType);

}
