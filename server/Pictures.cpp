// Pictures.cpp - pictures told by their magic bytes.
#include "server/Pictures.h"

namespace server {

std::optional<std::string> pictureType(std::string_view bytes)
{
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return "image/jpeg";
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"))
        return "image/png";
    return std::nullopt;
}

std::string pictureExtension(std::string_view type)
{
    return type == "image/png" ? ".png" : ".jpeg";
}

static Response refusal(int status, std::string const& message)
{
    return Response::json(status, Dict { { "status", false }, { "message", message } });
}

std::optional<Response> refusedPicture(std::string_view bytes)
{
    if (bytes.size() > maxPictureBytes)
        return refusal(413, "The picture is larger than 5 MB. Please choose a smaller one.");
    if (!pictureType(bytes))
        return refusal(415, "Only JPEG or PNG pictures can be uploaded.");
    return std::nullopt;
}

Response pictureReply(std::string bytes, std::string type)
{
    auto response = Response::text(200, std::move(bytes), std::move(type));
    response.headers.emplace_back("X-Content-Type-Options", "nosniff");
    return response;
}

}
