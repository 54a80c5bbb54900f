// FolioDraftStore.h - the investors' drafted folios: the stand-in server's one record of the new
// folios saved and not yet submitted.
#pragma once

#include "platform/json/Dict.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace server {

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

/// Issues folio ids ("NF1", "NF2"…) and keeps each investor's drafted folios; the fixtures' drafts
/// are records here too, under their own ids. A draft belongs to the investor who saved it:
/// another investor's id reads as unknown. Safe from any thread.
class FolioDraftStore {
public:
    /// A save: a body whose "id" names one of the investor's drafts replaces it, today; any other
    /// body is kept as a new draft under a new id, unless a save under the same `saveKey` (the
    /// app's key for one folio) kept a draft that is still there: that draft is replaced. Returns
    /// the id.
    std::string keep(std::string const& userId, Dict folio, std::string const& saveKey = {});
    /// Adds a draft of the fixtures under its own id (an id already kept is left as it is).
    void seed(DraftFolio draft);
    std::optional<DraftFolio> find(std::string const& userId, std::string const& id) const;
    /// Drops one of the investor's drafts (deleted, or submitted); false for any other id.
    bool remove(std::string const& userId, std::string const& id);
    /// The investor's drafts, newest first.
    std::vector<DraftFolio> drafts(std::string const& userId) const;

private:
    mutable std::mutex mutex_;
    unsigned long long nextId_ = 1;
    unsigned long long sequence_ = 0;
    std::map<std::string, DraftFolio> drafts_;
    std::map<std::pair<std::string, std::string>, std::string> keys_; // (user ID, save key) -> id
};

}
