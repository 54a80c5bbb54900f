// FolioDraftStore.h - the investors' drafted folios: the stand-in server's one record of the new
// folios saved and not yet submitted.
#pragma once

#include "platform/json/Dict.h"
#include "server/ServerDay.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace server {

class PictureStore;
struct KeptPicture;

/// One drafted folio: the body it was last saved with (its "id" set) and when.
struct DraftFolio {
    std::string id;
    std::string userId;
    Dict folio;
    /// The day it was last saved.
    std::chrono::sys_days day {};
    /// Later saves count higher, so that a day's newest comes first.
    unsigned long long sequence = 0;
};

/// A folio made from a submitted draft: the draft as last saved, with what the submission carried
/// over it.
struct CreatedFolio {
    std::string folioNumber;
    std::string userId;
    /// The draft it was made from.
    std::string draftId;
    Dict folio;
};

/// The folios an investor keeps here: drafts saved, and folios made of them.
struct FolioCount {
    std::size_t saved = 0;
    std::size_t made = 0;
};

/// What a save kept: the draft's id, or, for a draft submitted already (nothing kept), its id
/// and the number of the folio it became; or, when a new draft had no room, what holds it.
struct KeptDraft {
    std::string id;
    std::optional<std::string> folioNumber;
    std::optional<FolioCount> full;
};

/// Issues folio ids ("NF1", "NF2"…) and keeps each investor's drafted folios, and the folio each
/// submitted draft became; the fixtures' drafts are records here too, under their own ids. A draft
/// belongs to the investor who saved it: another investor's id reads as unknown. Each draft holds
/// the pictures its body names in `pictures`, and a draft that goes lets go of them and of the
/// upload made for it; a folio holds its cheque leaf alone, for good, outside the investor's
/// picture bound. An investor keeps at most `foliosPerInvestor` drafts and folios together, so
/// that what made folios hold is bounded too: a save that would start one more keeps nothing.
/// Safe from any thread.
class FolioDraftStore {
public:
    /// Saves are dated by `day`, which outlives the store, as `pictures` does.
    FolioDraftStore(PictureStore& pictures, std::size_t foliosPerInvestor, ServerDay const& day);

    /// The picture store's slot of the picture last uploaded for draft `id`, saved in it or not.
    static std::string uploadSlot(std::string const& id);

    /// A save: a body whose "id" names one of the investor's drafts replaces it, today; any other
    /// body is kept as a new draft under a new id, unless a save under the same `saveKey` (the
    /// app's key for one folio) kept a draft that is still there: that draft is replaced. When the
    /// id or the key names a draft submitted already, nothing is kept (a save must not copy it
    /// into a second folio) and the answer carries the folio it became. A new draft past the
    /// investor's room keeps nothing, and the answer says what holds the room (`full`).
    KeptDraft keep(std::string const& userId, Dict folio, std::string const& saveKey = {});
    /// A submission of the investor's draft `id`: the draft leaves the drafts and becomes the folio
    /// whose number `create` gives, kept with `submitted`'s members over the draft's; a draft
    /// submitted already gives the number of the folio it became, and `create` does not run. The
    /// lookup, `create` and the note are one step under the store's lock, so submissions of one
    /// draft at once make one folio. Nothing for an id that names neither.
    std::optional<std::string> submit(std::string const& userId, std::string const& id,
        std::function<std::string()> const& create, Dict const& submitted = Dict::object());
    /// Keeps `bytes` (a picture of `type`, named with `prefix`) as the picture last uploaded for
    /// the investor's draft `id` (`PictureStore::keep` in its `uploadSlot`), in the step that finds
    /// the draft, so that no upload outlives a draft deleted or submitted meanwhile. Nothing for an
    /// id that names no draft of the investor.
    std::optional<KeptPicture> keepUpload(std::string const& userId, std::string const& id, std::string const& prefix, std::string bytes,
        std::string type);
    /// Adds a draft of the fixtures under its own id (an id already kept is left as it is).
    void seed(DraftFolio draft);
    std::optional<DraftFolio> find(std::string const& userId, std::string const& id) const;
    /// Drops one of the investor's drafts (deleted), and the save keys that found it; false for
    /// any other id.
    bool remove(std::string const& userId, std::string const& id);
    /// The investor's drafts, newest first.
    std::vector<DraftFolio> drafts(std::string const& userId) const;
    /// The folio of that number made here, with the investor it belongs to; none for any other.
    std::optional<CreatedFolio> created(std::string const& folioNumber) const;

private:
    // The draft leaves the drafts; what it and its upload held is let go.
    void drop(std::map<std::string, DraftFolio>::iterator draft);
    FolioCount countOf(std::string const& userId) const;

    PictureStore& pictures_;
    std::size_t foliosPerInvestor_;
    ServerDay const& day_;
    mutable std::mutex mutex_;
    unsigned long long nextId_ = 1;
    unsigned long long sequence_ = 0;
    std::map<std::string, DraftFolio> drafts_;
    std::map<std::pair<std::string, std::string>, std::string> keys_; // (user ID, save key) -> id
    std::map<std::pair<std::string, std::string>, std::string> submitted_; // (user ID, draft id) -> folio number
    std::map<std::string, CreatedFolio> created_; // by folio number
};

}
