// TransactionStore.h - the investors' transactions the stand-in server has issued ids for.
#pragma once

#include "platform/json/Dict.h"

#include <map>
#include <mutex>
#include <optional>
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
};

/// Issues transaction ids ("T1", "T2"…) and keeps each transaction's saved body, approval and
/// favourite flag, per investor. An id belongs to the investor it was issued to: another
/// investor's id reads as unknown. Safe from any thread.
class TransactionStore {
public:
    /// Keeps a new transaction and returns its id.
    std::string save(std::string const& userId, Dict body);
    /// Replaces the saved body of one of the investor's transactions; false for an unknown id.
    bool update(std::string const& userId, std::string const& id, Dict body);
    /// A flow's save: a body without "id" is kept under a new id; one with "id" replaces that
    /// record (none for an unknown id). Returns the id.
    std::optional<std::string> keep(std::string const& userId, Dict const& body);
    bool approve(std::string const& userId, std::string const& id);
    bool markFavourite(std::string const& userId, std::string const& id);
    std::optional<StoredTransaction> find(std::string const& userId, std::string const& id) const;
    /// The investor's favourites, oldest first.
    std::vector<StoredTransaction> favourites(std::string const& userId) const;
    /// Every transaction of the investor, oldest first.
    std::vector<StoredTransaction> all(std::string const& userId) const;

    /// The answer the investor's first successful approve under `key` got; nothing before one.
    std::optional<Dict> firstApproval(std::string const& userId, std::string const& key) const;
    /// Keeps the answer of a successful approve under `key`; a key already kept keeps its first.
    void rememberApproval(std::string const& userId, std::string const& key, Dict answer);

private:
    StoredTransaction* mine(std::string const& userId, std::string const& id);

    mutable std::mutex mutex_;
    unsigned long long nextId_ = 1;
    std::map<std::string, StoredTransaction> transactions_;
    std::map<std::pair<std::string, std::string>, Dict> approvals_; // (user ID, key) -> first answer
};

}
