// Pictures.h - what an uploaded picture must be, how long a kept one lives, and how it is served.
#pragma once

#include "server/Router.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <set>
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

/// A kept picture's name, or the refusal of one its owner has no room for.
struct KeptPicture {
    std::string name;
    std::optional<Response> refusal;
};

/// Uploaded pictures, each kept while anything names it: a slot that holds an upload (an
/// investor's profile picture; the upload for a drafted folio, saved in it or not yet), or a
/// record that names the picture's address (a saved draft, a folio made of one). The last holder
/// to let go frees it. What each investor can free (the pictures no lasting record holds) stays
/// within a byte bound together; a lasting record (a folio made) holds its pictures outside it,
/// since no delete lets them go. A picture is served only to its owner. Safe from any thread.
class PictureStore {
public:
    /// `bytesPerOwner`: what one owner's pictures may take together.
    explicit PictureStore(std::size_t bytesPerOwner);

    /// Keeps `bytes` (a picture of `type`) as the one `slot` holds, owned by `owner`, with a new
    /// name: `prefix` ("logo-", "leaf-"), a number and the type's extension. What the slot held
    /// before it lets go. Refused (413, a failed envelope) when what the owner can free would pass
    /// the bound, counting what the slot lets go; nothing is then kept or let go.
    KeptPicture keep(std::string const& prefix, std::string const& slot, std::string const& owner, std::string bytes, std::string type);
    /// `holder` (a record) holds the pictures of `owner` whose names end any of `record`'s strings
    /// (their addresses), in place of what it held before. A `lasting` holder's pictures no longer
    /// count against the owner's bound.
    void name(std::string const& holder, std::string const& owner, Dict const& record, bool lasting = false);
    /// `holder` (a slot or a record) holds nothing any more.
    void release(std::string const& holder);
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
        std::size_t holders = 0;
        /// Of `holders`, the lasting ones.
        std::size_t lastingHolders = 0;
    };
    struct Held {
        std::set<std::string> names;
        bool lasting = false;
    };
    // What `holder` holds becomes `names`; a picture no holder is left with is freed.
    void hold(std::string const& holder, std::set<std::string> names, bool lasting = false);
    // What the owner can free: the bytes of their pictures that no lasting holder holds.
    std::size_t bytesOf(std::string const& owner) const;

    mutable std::mutex mutex_;
    std::size_t bytesPerOwner_;
    long long next_ = 1;
    std::map<std::string, Picture> byName_;
    std::map<std::string, Held> held_;
};

}
