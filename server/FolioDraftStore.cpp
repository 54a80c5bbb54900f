/*
 * Keeps drafts from first save to submission, and the folios they become. keep stores or replaces
 * a draft, and submit moves it from drafts_ to created_ and notes the pair in submitted_, which
 * later saves and submissions of the same draft consult first. Every public method that reads or
 * changes the maps takes mutex_ for its whole run; countOf and drop rely on the caller holding it.
 * Pictures are held under names built from the draft id or folio number, so each step that adds or
 * ends a draft also names or releases them.
 */
#include "server/FolioDraftStore.h"

#include "server/Pictures.h"

#include <algorithm>

namespace server {

namespace {

std::string draftHolder(std::string const& id)
{
    return "draft " + id;
}

}

FolioDraftStore::FolioDraftStore(PictureStore& pictures, std::size_t foliosPerInvestor, ServerDay const& day)
    : pictures_(pictures)
    , foliosPerInvestor_(foliosPerInvestor)
    , day_(day)
{
}

FolioCount FolioDraftStore::countOf(std::string const& userId) const
{
    FolioCount count;
    // A submitted draft moves from one count to the other, so submitting frees no room: three
    // saved become two saved and one made.
    for (auto const& [id, draft] : drafts_)
        count.saved += draft.userId == userId ? 1 : 0;
    for (auto const& [number, folio] : created_)
        count.made += folio.userId == userId ? 1 : 0;
    return count;
}

std::string FolioDraftStore::uploadSlot(std::string const& id)
{
    return "upload for draft " + id;
}

void FolioDraftStore::drop(std::map<std::string, DraftFolio>::iterator draft)
{
    // Both releases read the id from the entry, so the erase comes last; the iterator is dead
    // afterwards.
    pictures_.release(draftHolder(draft->first));
    pictures_.release(uploadSlot(draft->first));
    drafts_.erase(draft);
}

KeptDraft FolioDraftStore::keep(std::string const& userId, Dict folio, std::string const& saveKey)
{
    std::lock_guard lock(mutex_);
    if (!folio.is_object())
        folio = Dict::object();
    auto mine = [&](std::string const& id) {
        auto found = drafts_.find(id);
        return found != drafts_.end() && found->second.userId == userId;
    };
    auto submitted = [&](std::string const& id) -> std::optional<KeptDraft> {
        auto made = submitted_.find({ userId, id });
        if (made == submitted_.end())
            return std::nullopt;
        return KeptDraft { id, made->second };
    };
    auto full = [&]() -> std::optional<KeptDraft> {
        auto count = countOf(userId);
        // Reaching the limit is enough to refuse: with room for five, three saved and two made
        // leave none.
        if (count.saved + count.made < foliosPerInvestor_)
            return std::nullopt;
        return KeptDraft { {}, std::nullopt, count };
    };
    auto id = dict::string(folio, "id").value_or("");
    // Asked before mine, since a submitted draft is no longer in drafts_ and its id would
    // otherwise start a new draft.
    if (auto made = submitted(id))
        return *made;
    if (!mine(id) && !saveKey.empty()) {
        // A save whose answer was lost and is sent again names no id yet: its key finds the draft.
        auto keyed = keys_.find({ userId, saveKey });
        if (keyed != keys_.end()) {
            if (auto made = submitted(keyed->second))
                return *made;
        }
        if (keyed == keys_.end() || !mine(keyed->second)) {
            // Room is checked before the key is noted, so a refused save leaves no key behind and
            // can succeed later.
            if (auto refused = full())
                return *refused;
            keyed = keys_.insert_or_assign({ userId, saveKey }, "NF" + std::to_string(nextId_++)).first;
        }
        id = keyed->second;
    } else if (!mine(id)) {
        if (auto refused = full())
            return *refused;
        id = "NF" + std::to_string(nextId_++);
    }
    folio["id"] = id;
    // The pictures are named from the body before the next line moves it away.
    pictures_.name(draftHolder(id), userId, folio);
    drafts_[id] = { id, userId, std::move(folio), day_.today(), ++sequence_ };
    return { id, std::nullopt };
}

std::optional<std::string> FolioDraftStore::submit(std::string const& userId, std::string const& id,
    std::function<std::string()> const& create, Dict const& submitted)
{
    std::lock_guard lock(mutex_);
    if (auto made = submitted_.find({ userId, id }); made != submitted_.end())
        return made->second;
    auto found = drafts_.find(id);
    if (found == drafts_.end() || found->second.userId != userId)
        return std::nullopt;
    // create runs under the lock, so it must not call this store. Nothing has changed yet: if it
    // throws, the draft is still there to submit again.
    auto folioNumber = create();
    auto folio = std::move(found->second.folio);
    if (submitted.is_object())
        folio.update(submitted);
    // The submission's members may have carried another id over the draft's.
    folio["id"] = id;
    // The folio holds its leaf before the draft lets go, so that a picture both name stays; it
    // holds nothing else its body may name, so that a folio holds one picture at most.
    auto leaf = dict::string(dict::object(folio, "bankDetails"), "chequeLeaf").value_or("");
    pictures_.name("folio " + folioNumber, userId, Dict(leaf), true);
    drop(found);
    submitted_[{ userId, id }] = folioNumber;
    created_[folioNumber] = { folioNumber, userId, id, std::move(folio) };
    return folioNumber;
}

std::optional<CreatedFolio> FolioDraftStore::created(std::string const& folioNumber) const
{
    std::lock_guard lock(mutex_);
    auto found = created_.find(folioNumber);
    if (found == created_.end())
        return std::nullopt;
    // The investor is not checked here; a caller tells whose folio it is from userId.
    return found->second;
}

std::optional<KeptPicture> FolioDraftStore::keepUpload(std::string const& userId, std::string const& id, std::string const& prefix,
    std::string bytes, std::string type)
{
    std::lock_guard lock(mutex_);
    auto found = drafts_.find(id);
    if (found == drafts_.end() || found->second.userId != userId)
        return std::nullopt;
    return pictures_.keep(prefix, uploadSlot(id), userId, std::move(bytes), std::move(type));
}

void FolioDraftStore::seed(DraftFolio draft)
{
    std::lock_guard lock(mutex_);
    draft.sequence = ++sequence_;
    draft.folio["id"] = draft.id;
    // Copied first, because try_emplace may move the draft away; it is not moved when the id is
    // already kept.
    auto id = draft.id;
    auto userId = draft.userId;
    auto [seeded, added] = drafts_.try_emplace(std::move(id), std::move(draft));
    if (added)
        pictures_.name(draftHolder(seeded->first), userId, seeded->second.folio);
}

std::optional<DraftFolio> FolioDraftStore::find(std::string const& userId, std::string const& id) const
{
    std::lock_guard lock(mutex_);
    auto found = drafts_.find(id);
    if (found == drafts_.end() || found->second.userId != userId)
        return std::nullopt;
    return found->second;
}

bool FolioDraftStore::remove(std::string const& userId, std::string const& id)
{
    std::lock_guard lock(mutex_);
    auto found = drafts_.find(id);
    if (found == drafts_.end() || found->second.userId != userId)
        return false;
    drop(found);
    // A deleted draft's keys start a new draft, so nothing need remember them.
    std::erase_if(keys_, [&](auto const& keyed) { return keyed.first.first == userId && keyed.second == id; });
    return true;
}

std::vector<DraftFolio> FolioDraftStore::drafts(std::string const& userId) const
{
    std::lock_guard lock(mutex_);
    std::vector<DraftFolio> result;
    for (auto const& [id, draft] : drafts_) {
        if (draft.userId == userId)
            result.push_back(draft);
    }
    // The day goes first because seeded drafts carry their own day: one seeded after another may
    // still be older.
    std::ranges::sort(result, [](DraftFolio const& a, DraftFolio const& b) {
        return a.day != b.day ? a.day > b.day : a.sequence > b.sequence;
    });
    return result;
}

}
