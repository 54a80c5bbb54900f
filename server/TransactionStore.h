// TransactionStore.h - the investors' transactions: the stand-in server's one record of what is
// saved, approved and marked.
#pragma once

#include "platform/json/Dict.h"
#include "server/ServerDay.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace server {

/// One transaction as the server keeps it: the body it was saved with and its state.
struct StoredTransaction {
    std::string id;
    std::string userId;
    Dict body;
    bool approved = false;
    bool favourite = false;
    /// The kind the lists name it by ("REDEMPTION", "FLEXSTP"…): the fixture's, or what the saved
    /// body's "formType" says; empty when it says nothing.
    std::string type;
    /// The history's status of an approved transaction ("PENDING" until processed).
    std::string status;
    /// The day it was last saved, or approved.
    std::chrono::sys_days day {};
    /// Later saves and approvals count higher, so that a day's newest comes first.
    unsigned long long sequence = 0;
    /// When it was last marked a favourite, on the same count: the favourites' order.
    unsigned long long favouredSequence = 0;
};

/// Issues transaction ids ("T1", "T2"…) and keeps each transaction's saved body, kind, approval,
/// day and favourite flag, per investor; the fixtures' saved items and history are records here
/// too, under their own ids. An id belongs to the investor it was issued to: another investor's
/// id reads as unknown. Safe from any thread.
class TransactionStore {
public:
    /// Saves and approvals are dated by `day`, which outlives the store. An investor keeps at
    /// most `savedPerInvestor` saved transactions (`roomToSave`).
    TransactionStore(ServerDay const& day, std::size_t savedPerInvestor);

    /// Keeps a new transaction and returns its id.
    std::string save(std::string const& userId, Dict body);
    /// Replaces the saved body of one of the investor's transactions; false for an unknown id and
    /// for an approved one, whose body stays as approved.
    bool update(std::string const& userId, std::string const& id, Dict body);
    /// A flow's save: a body with "id" replaces that record (none for an unknown or approved id);
    /// any other body is kept under a new id, unless a save under the same `saveKey` (the app's key
    /// for one transaction) kept a record that is still there: that record is replaced. The key's
    /// lookup, the new record and the key's note are one step, so saves under one key at once
    /// make one record. Returns the id.
    std::optional<std::string> keep(std::string const& userId, Dict body, std::string const& saveKey = {});
    /// Marks the transaction approved, today, with the status "PENDING".
    bool approve(std::string const& userId, std::string const& id);
    /// Approves an approved transaction again with a new body: only for a purchase whose payment
    /// did not complete and that is paid another way. False for an unknown id.
    bool reapprove(std::string const& userId, std::string const& id, Dict body);
    bool markFavourite(std::string const& userId, std::string const& id);
    /// Takes the mark off one of the investor's favourites (the transaction stays); false for an
    /// id that is not one.
    bool unmarkFavourite(std::string const& userId, std::string const& id);
    /// Whether the investor may keep one more saved transaction: fewer than `savedPerInvestor`
    /// not yet approved. A save that would start a record asks it first; an approval's record is
    /// approved in the same step and counts for nothing here.
    bool roomToSave(std::string const& userId) const;
    /// Drops one of the investor's saved (unapproved) transactions, and the save keys that found
    /// it; false for any other id.
    bool removeSaved(std::string const& userId, std::string const& id);
    /// Notes one of the investor's systematic plans cancelled, a fixture's or one approved here;
    /// false when it already was.
    bool cancelPlan(std::string const& userId, std::string const& planId);
    bool isPlanCancelled(std::string const& userId, std::string const& planId) const;
    /// Adds a record of the fixtures under its own id (an id already kept is left as it is).
    void seed(StoredTransaction record);
    std::optional<StoredTransaction> find(std::string const& userId, std::string const& id) const;
    /// The investor's favourites, the last marked first.
    std::vector<StoredTransaction> favourites(std::string const& userId) const;
    /// Every transaction of the investor, the least recently saved or approved first (the
    /// fixtures' records before any the app made).
    std::vector<StoredTransaction> all(std::string const& userId) const;
    /// The investor's saved transactions not yet approved, newest first.
    std::vector<StoredTransaction> saved(std::string const& userId) const;
    /// The investor's approved transactions, newest first: the history.
    std::vector<StoredTransaction> approved(std::string const& userId) const;

    /// An approve of the investor under `key`, run once: gives what the first successful approve
    /// under the key noted, and runs nothing; before one, runs `approve` and notes what it gives
    /// (nothing for a refusal, which leaves the key free). The lookup, `approve` and the note are
    /// one step under the store's lock, so approves under one key at once run `approve` once;
    /// `approve` may use the store.
    std::optional<Dict> approveOnce(std::string const& userId, std::string const& key,
        std::function<std::optional<Dict>()> const& approve);
    /// The id of the investor's record that a save under `key` kept, while that record exists.
    std::optional<std::string> savedUnder(std::string const& userId, std::string const& key) const;
    /// How many save keys the store remembers, of every investor: one for each record a keyed
    /// save made, while the record is there.
    std::size_t saveKeyCount() const;

private:
    // These run under `mutex_`.
    StoredTransaction* mine(std::string const& userId, std::string const& id);
    void touch(StoredTransaction& transaction);
    std::string add(std::string const& userId, Dict body);
    bool replace(std::string const& userId, std::string const& id, Dict body);

    // Recursive: an approve run by `approveOnce` keeps it and uses the store.
    ServerDay const& day_;
    std::size_t savedPerInvestor_;
    mutable std::recursive_mutex mutex_;
    unsigned long long nextId_ = 1;
    unsigned long long sequence_ = 0;
    std::map<std::string, StoredTransaction> transactions_;
    std::map<std::pair<std::string, std::string>, Dict> approvals_; // (user ID, key) -> what the first approve gave
    std::map<std::pair<std::string, std::string>, std::string> saves_; // (user ID, key) -> id
    std::set<std::pair<std::string, std::string>> cancelledPlans_; // (user ID, plan id)
};

}
