// Pictures.h - what an uploaded picture must be, and how a kept one is served.
#pragma once

#include "server/Router.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The largest picture an upload may carry.
inline constexpr std::size_t maxPictureBytes = 5 * 1024 * 1024;

/// "image/jpeg" or "image/png", told by the first bytes whatever the uploader claimed;
/// nothing for anything else (HTML, SVG, a renamed file).
std::optional<std::string> pictureType(std::string_view bytes);
/// The file name extension of a picture type: ".jpeg" or ".png".
std::string pictureExtension(std::string_view type);

/// The refusal of an upload that is too large (413) or no JPEG or PNG picture (415), with the
/// message in a failed envelope; nothing when the picture is acceptable.
std::optional<Response> refusedPicture(std::string_view bytes);

/// A kept picture with its own type, which browsers must not second-guess.
Response pictureReply(std::string bytes, std::string type);

}
