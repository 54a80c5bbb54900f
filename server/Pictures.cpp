// Pictures.cpp - pictures told by their magic bytes, kept while named.
#include "server/Pictures.h"

#include "server/Envelope.h"

#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace server {

std::optional<std::string> pictureType(std::string_view bytes)
{
    // Goes by the leading bytes alone, so neither a file name nor a claimed type counts. Input
    // shorter than a signature simply doesn't match.
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return "image/jpeg";
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"))
        return "image/png";
    return std::nullopt;
}

std::string pictureExtension(std::string_view type)
{
    // Everything but PNG gets ".jpeg", so the type should be one that pictureType returned.
    return type == "image/png" ? ".png" : ".jpeg";
}

std::optional<Response> refusedPicture(std::string_view bytes)
{
    // An empty result means the picture is accepted. A picture of exactly the maximum size passes.
    if (bytes.size() > maxPictureBytes)
        return failureWithStatus(413, "The picture is larger than 5 MB. Please choose a smaller one.");
    if (!pictureType(bytes))
        return failureWithStatus(415, "Only JPEG or PNG pictures can be uploaded.");
    return std::nullopt;
}

Response pictureReply(std::string bytes, std::string type)
{
    auto response = Response::text(200, std::move(bytes), std::move(type));
    // Keeps a browser to the declared type instead of guessing another from the bytes.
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

PictureStore::PictureStore(std::size_t bytesPerOwner)
    : bytesPerOwner_(bytesPerOwner)
{
}

// Stores a picture under a new name and makes it the slot's only one. On refusal nothing has
// changed yet, so the slot keeps its former picture.
KeptPicture PictureStore::keep(std::string const& prefix, std::string const& slot, std::string const& owner, std::string bytes,
    std::string type)
{
    std::lock_guard lock(mutex_);
    // What the slot lets go makes room, unless something else still names it.
    std::size_t freed = 0;
    if (auto held = held_.find(slot); held != held_.end()) {
        for (auto const& name : held->second.names) {
            auto picture = byName_.find(name);
            // Counts just what bytesOf counts too, so the subtraction below can't wrap below zero.
            if (picture != byName_.end() && picture->second.owner == owner && picture->second.holders == 1 && !held->second.lasting)
                freed += picture->second.bytes.size();
        }
    }
    // With a limit of 50 MB, 48 in use and 5 of them freed by the slot, a new picture of 6 MB
    // fits, since 48 - 5 + 6 = 49.
    if (bytesOf(owner) - freed + bytes.size() > bytesPerOwner_) {
        auto megabytes = std::to_string(bytesPerOwner_ / (1024 * 1024));
        return { {}, failureWithStatus(413, "Your pictures have reached their limit of " + megabytes
                    + " MB. Please delete a saved folio you no longer need, or choose a smaller picture.") };
    }
    auto name = prefix + std::to_string(next_++) + pictureExtension(type);
    // Starts with no holders; the hold that follows counts the slot as the first.
    byName_[name] = { owner, std::move(type), std::move(bytes), 0, 0 };
    hold(slot, { name });
    return { name, std::nullopt };
}

// The strings of a record, at any depth: where its addresses are.
static void collectStrings(Dict const& value, std::vector<std::string_view>& into)
{
    if (value.is_string()) {
        into.push_back(value.get_ref<std::string const&>());
    } else if (value.is_object() || value.is_array()) {
        for (auto const& element : value)
            collectStrings(element, into);
    }
}

// Makes the holder keep exactly the owner's pictures that the record mentions now. Those it
// mentioned before and no longer does are let go.
void PictureStore::name(std::string const& holder, std::string const& owner, Dict const& record, bool lasting)
{
    std::vector<std::string_view> strings;
    // Done before locking, as it touches only the record. The views point into the record's
    // strings, so it must not change meanwhile.
    collectStrings(record, strings);
    std::lock_guard lock(mutex_);
    std::set<std::string> names;
    for (auto text : strings) {
        // Takes what follows the last slash, "/x/7.png" giving "7.png". Without a slash, npos + 1
        // is 0 and the whole string is tried.
        auto name = std::string(text.substr(text.rfind('/') + 1));
        // Unknown names and other owners' pictures are ignored, so a record can't keep someone
        // else's picture alive.
        if (auto picture = byName_.find(name); picture != byName_.end() && picture->second.owner == owner)
            names.insert(std::move(name));
    }
    hold(holder, std::move(names), lasting);
}

void PictureStore::release(std::string const& holder)
{
    std::lock_guard lock(mutex_);
    hold(holder, {});
}

// Replaces the holder's set of names and erases pictures nobody holds any more. The caller must
// have locked mutex_, and each new name must be in byName_, or at() throws.
void PictureStore::hold(std::string const& holder, std::set<std::string> names, bool lasting)
{
    // New names are counted before old ones are let go. A picture in both sets goes from 1 to 2
    // and back to 1; the other way round it would reach 0 and be erased.
    for (auto const& name : names) {
        auto& picture = byName_.at(name);
        ++picture.holders;
        picture.lastingHolders += lasting ? 1 : 0;
    }
    auto held = held_.find(holder);
    if (held != held_.end()) {
        for (auto const& name : held->second.names) {
            auto picture = byName_.find(name);
            if (picture == byName_.end())
                continue;
            // Undone with the old entry's flag, not the new one, so a holder that changes between
            // lasting and not keeps the count right.
            picture->second.lastingHolders -= held->second.lasting ? 1 : 0;
            if (--picture->second.holders == 0)
                byName_.erase(picture);
        }
    }
    // A holder without names gets no entry, so held_ doesn't fill up with empty ones.
    if (names.empty()) {
        if (held != held_.end())
            held_.erase(held);
    } else {
        held_[holder] = { std::move(names), lasting };
    }
}

// Pictures with a lasting holder don't count towards the limit. Takes no lock itself: keep calls
// it with mutex_ already locked.
std::size_t PictureStore::bytesOf(std::string const& owner) const
{
    std::size_t total = 0;
    for (auto const& [name, picture] : byName_) {
        if (picture.owner == owner && picture.lastingHolders == 0)
            total += picture.bytes.size();
    }
    return total;
}

std::optional<std::string> PictureStore::nameOf(std::string const& slot) const
{
    std::lock_guard lock(mutex_);
    auto held = held_.find(slot);
    if (held == held_.end() || held->second.names.empty())
        return std::nullopt;
    return *held->second.names.begin();
}

std::optional<Response> PictureStore::reply(std::string const& name, std::string const& userId) const
{
    std::lock_guard lock(mutex_);
    auto found = byName_.find(name);
    // A picture of another owner gets the same answer as one that doesn't exist, so the caller
    // can't tell them apart.
    if (found == byName_.end() || found->second.owner != userId)
        return std::nullopt;
    // The bytes are copied while the lock is held, so the reply stays whole even if the picture is
    // released right after.
    return pictureReply(found->second.bytes, found->second.type);
}

// Unlike bytesOf, this adds up the pictures of all owners, lasting ones included.
std::size_t PictureStore::bytesHeld() const
{
    std::lock_guard lock(mutex_);
    std::size_t total = 0;
    for (auto const& [name, picture] : byName_)
        total += picture.bytes.size();
    return total;
}

}
