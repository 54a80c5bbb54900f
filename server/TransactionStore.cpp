#include "server/TransactionStore.h"

#include <algorithm>

namespace server {

std::string TransactionStore::save(std::string const& userId, Dict body)
{
    std::lock_guard lock(mutex_);
    auto id = "T" + std::to_string(nextId_++);
    transactions_[id] = { id, userId, std::move(body) };
    return id;
}

StoredTransaction* TransactionStore::mine(std::string const& userId, std::string const& id)
{
    auto found = transactions_.find(id);
    return found == transactions_.end() || found->second.userId != userId ? nullptr : &found->second;
}

std::optional<std::string> TransactionStore::keep(std::string const& userId, Dict const& body)
{
    if (auto id = dict::string(body, "id")) {
        if (!update(userId, *id, body))
            return std::nullopt;
        return id;
    }
    return save(userId, body);
}

bool TransactionStore::update(std::string const& userId, std::string const& id, Dict body)
{
    std::lock_guard lock(mutex_);
    auto* transaction = mine(userId, id);
    if (transaction)
        transaction->body = std::move(body);
    return transaction != nullptr;
}

bool TransactionStore::approve(std::string const& userId, std::string const& id)
{
    std::lock_guard lock(mutex_);
    auto* transaction = mine(userId, id);
    if (transaction)
        transaction->approved = true;
    return transaction != nullptr;
}

bool TransactionStore::markFavourite(std::string const& userId, std::string const& id)
{
    std::lock_guard lock(mutex_);
    auto* transaction = mine(userId, id);
    if (transaction)
        transaction->favourite = true;
    return transaction != nullptr;
}

std::optional<StoredTransaction> TransactionStore::find(std::string const& userId, std::string const& id) const
{
    std::lock_guard lock(mutex_);
    auto found = transactions_.find(id);
    if (found == transactions_.end() || found->second.userId != userId)
        return std::nullopt;
    return found->second;
}

std::vector<StoredTransaction> TransactionStore::favourites(std::string const& userId) const
{
    auto result = all(userId);
    std::erase_if(result, [](StoredTransaction const& each) { return !each.favourite; });
    return result;
}

std::vector<StoredTransaction> TransactionStore::all(std::string const& userId) const
{
    std::lock_guard lock(mutex_);
    std::vector<StoredTransaction> result;
    for (auto const& [id, transaction] : transactions_) {
        if (transaction.userId == userId)
            result.push_back(transaction);
    }
    // Ids count up, so the issue order is the number's, not the text's ("T10" after "T9").
    std::ranges::sort(result, {}, [](StoredTransaction const& each) { return std::stoull(each.id.substr(1)); });
    return result;
}

std::optional<Dict> TransactionStore::firstApproval(std::string const& userId, std::string const& key) const
{
    std::lock_guard lock(mutex_);
    auto found = approvals_.find({ userId, key });
    return found == approvals_.end() ? std::nullopt : std::optional(found->second);
}

void TransactionStore::rememberApproval(std::string const& userId, std::string const& key, Dict answer)
{
    std::lock_guard lock(mutex_);
    approvals_.try_emplace({ userId, key }, std::move(answer));
}

}
