// Pictures.cpp - pictures told by their magic bytes.
#include "server/Pictures.h"

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

void returnLargeBlocksWhenFreed()
{
#if defined(__GLIBC__)
    // A fixed threshold also stops the allocator from raising it after each large block it frees.
    static bool const once = mallopt(M_MMAP_THRESHOLD, 1024 * 1024) == 1;
    (void)once;
#endif
}

std::string PictureStore::keep(std::string const& prefix, std::string const& slot, std::string const& owner, std::string bytes,
    std::string type)
{
    auto name = prefix + std::to_string(next_++) + pictureExtension(type);
    if (auto replaced = nameBySlot_.find(slot); replaced != nameBySlot_.end())
        byName_.erase(replaced->second);
    byName_[name] = { owner, std::move(type), std::move(bytes) };
    nameBySlot_[slot] = name;
    return name;
}

std::optional<std::string> PictureStore::nameOf(std::string const& slot) const
{
    auto found = nameBySlot_.find(slot);
    return found == nameBySlot_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Response> PictureStore::reply(std::string const& name, std::string const& userId) const
{
    auto found = byName_.find(name);
    if (found == byName_.end() || found->second.owner != userId)
        return std::nullopt;
    return pictureReply(found->second.bytes, found->second.type);
}

std::size_t PictureStore::bytesHeld() const
{
    std::size_t total = 0;
    for (auto const& [name, picture] : byName_)
        total += picture.bytes.size();
    return total;
}

}
