// Pictures.h - what an uploaded picture must be, and how a kept one is served.
#pragma once

#include "server/Router.h"

#include <cstddef>
#include <map>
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

/// Makes a block of a megabyte or more go back to the system when freed. A body is read on one
/// of many workers, each with a heap of its own that would otherwise keep the megabytes of every
/// picture it once read. Once per process; the server calls it when it is made.
void returnLargeBlocksWhenFreed();

/// Uploaded pictures, one to a slot (an investor's profile picture, a drafted folio's cheque
/// leaf): a picture that replaces another frees it, so replacing one holds no more memory. Each is
/// served only to its owner. Not locked: its routes run under the router's lock.
class PictureStore {
public:
    /// Keeps `bytes` (a picture of `type`) as the one of `slot`, owned by `owner`, and gives its
    /// new name: `prefix` ("logo-", "leaf-"), a number and the type's extension. The slot's
    /// picture before it is gone.
    std::string keep(std::string const& prefix, std::string const& slot, std::string const& owner, std::string bytes, std::string type);
    /// The name of the slot's picture; nothing when it has none.
    std::optional<std::string> nameOf(std::string const& slot) const;
    /// The picture of that name as its owner gets it; nothing for an unknown name or another user.
    std::optional<Response> reply(std::string const& name, std::string const& userId) const;
    /// The bytes of every picture held.
    std::size_t bytesHeld() const;

private:
    struct Picture {
        std::string owner;
        std::string type;
        std::string bytes;
    };
    long long next_ = 1;
    std::map<std::string, Picture> byName_;
    std::map<std::string, std::string> nameBySlot_;
};

}
