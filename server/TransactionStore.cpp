/*
 * Keeps transactions in one map by id and lets an investor reach only records that carry their
 * user id. Public methods take the recursive mutex, directly or through `all`, while `mine`,
 * `touch`, `add` and `replace` expect it to be held already. New, replaced and newly approved
 * records pass through `touch`, which restamps them from a counter shared with the favourites'
 * order. The lists start from the copies `all` makes, then filter and sort those without touching
 * the store. Two further maps, keyed by investor and key, let a repeated save or approve find what
 * the first one left.
 */
#include "server/TransactionStore.h"

#include <algorithm>

namespace server {

namespace {

// The kind a flow's body names: its "formType", told apart where one form serves two flows.
std::string kindOf(Dict const& body)
{
    // A body without a "formType" gives an empty kind, which `touch` takes to mean that the type
    // stays as it is. An "STP" with "stpType" "T" becomes "FLEXSTP"; with another "stpType" it
    // stays "STP".
    auto form = dict::string(body, "formType").value_or("");
    if (form == "STP" && dict::string(body, "stpType") == "T")
        form = "FLEXSTP";
    else if (form == "REDEMPTION" && dict::boolean(body, "isInstantRedemption").value_or(false))
        form = "INSTANTREDEMPTION";
    return form;
}

// Newest first: the later day, and on one day the later save or approval.
void newestFirst(std::vector<StoredTransaction>& list)
{
    std::ranges::sort(list, [](StoredTransaction const& a, StoredTransaction const& b) {
        // Sequence numbers are given out once each, so two records of one day never tie and the
        // order is the same on every call.
        return a.day != b.day ? a.day > b.day : a.sequence > b.sequence;
    });
}

}

TransactionStore::TransactionStore(ServerDay const& day, std::size_t savedPerInvestor)
    : day_(day)
    , savedPerInvestor_(savedPerInvestor)
{
}

bool TransactionStore::roomToSave(std::string const& userId) const
{
    std::lock_guard lock(mutex_);
    // Counts over the records of all investors, keeping this one's unapproved. With a limit of 3,
    // two saved give room and three do not; approving or removing one makes room again. Neither
    // `save` nor `keep` checks the limit, so the caller has to ask.
    auto saved = std::ranges::count_if(transactions_, [&userId](auto const& entry) {
        return entry.second.userId == userId && !entry.second.approved;
    });
    return static_cast<std::size_t>(saved) < savedPerInvestor_;
}

void TransactionStore::touch(StoredTransaction& transaction)
{
    // A replaced body can change the kind, so it is worked out afresh each time; a body that names
    // none keeps the earlier type, such as a seeded record's.
    if (auto kind = kindOf(transaction.body); !kind.empty())
        transaction.type = kind;
    transaction.day = day_.today();
    transaction.sequence = ++sequence_;
}

std::string TransactionStore::add(std::string const& userId, Dict body)
{
    // The counter only goes up, so an id freed by `removeSaved` is not issued a second time.
    auto id = "T" + std::to_string(nextId_++);
    // The fields not listed take their defaults: unapproved, no favourite, no status. `touch` then
    // fills in kind, day and sequence.
    auto& transaction = transactions_[id] = { id, userId, std::move(body) };
    touch(transaction);
    return id;
}

bool TransactionStore::replace(std::string const& userId, std::string const& id, Dict body)
{
    auto* transaction = mine(userId, id);
    // An approved body is frozen here; `reapprove` is the one way to change it.
    if (!transaction || transaction->approved)
        return false;
    transaction->body = std::move(body);
    touch(*transaction);
    return true;
}

std::string TransactionStore::save(std::string const& userId, Dict body)
{
    std::lock_guard lock(mutex_);
    return add(userId, std::move(body));
}

StoredTransaction* TransactionStore::mine(std::string const& userId, std::string const& id)
{
    auto found = transactions_.find(id);
    // An unknown id and another investor's id both give null, so callers cannot tell them apart.
    // The pointer leads into the map: it survives other insertions but not the record's removal,
    // and is for use under the lock.
    return found == transactions_.end() || found->second.userId != userId ? nullptr : &found->second;
}

std::optional<std::string> TransactionStore::keep(std::string const& userId, Dict body, std::string const& saveKey)
{
    std::lock_guard lock(mutex_);
    auto id = dict::string(body, "id");
    if (!id && !saveKey.empty()) {
        // A save whose answer was lost and is sent again names no id yet: its key finds the record.
        auto keyed = saves_.find({ userId, saveKey });
        // A key counts only while its record is still the investor's; otherwise the save goes on
        // to make a new one.
        if (keyed != saves_.end() && mine(userId, keyed->second)) {
            id = keyed->second;
            // The stored body then names its record, as a body sent with its own id does.
            if (body.is_object())
                body["id"] = *id;
        }
    }
    // Once an id is known, from the body or by the key, no new record is made. A keyed save
    // repeated after its record was approved therefore gives nothing, since `replace` refuses it.
    if (id)
        return replace(userId, *id, std::move(body)) ? id : std::nullopt;
    auto made = add(userId, std::move(body));
    // An empty key is not noted, or unrelated saves without a key would all lead to one record.
    if (!saveKey.empty())
        saves_[{ userId, saveKey }] = made;
    return made;
}

bool TransactionStore::update(std::string const& userId, std::string const& id, Dict body)
{
    std::lock_guard lock(mutex_);
    return replace(userId, id, std::move(body));
}

bool TransactionStore::approve(std::string const& userId, std::string const& id)
{
    std::lock_guard lock(mutex_);
    auto* transaction = mine(userId, id);
    if (transaction) {
        transaction->approved = true;
        transaction->status = "PENDING";
        // Approval dates the record anew, so it enters the history by the day it was approved, not
        // the day it was saved.
        touch(*transaction);
    }
    return transaction != nullptr;
}

bool TransactionStore::reapprove(std::string const& userId, std::string const& id, Dict body)
{
    std::lock_guard lock(mutex_);
    auto* transaction = mine(userId, id);
    if (transaction) {
        // There is no `touch` here: day, sequence, type and status stay, and the record keeps its
        // place in the history.
        transaction->body = std::move(body);
        transaction->approved = true;
    }
    return transaction != nullptr;
}

bool TransactionStore::markFavourite(std::string const& userId, std::string const& id)
{
    std::lock_guard lock(mutex_);
    auto* transaction = mine(userId, id);
    if (transaction) {
        transaction->favourite = true;
        // Marking a favourite again moves it to the front. The save sequence is left alone, so a
        // mark does not reorder the saved list or the history.
        transaction->favouredSequence = ++sequence_;
    }
    return transaction != nullptr;
}

bool TransactionStore::unmarkFavourite(std::string const& userId, std::string const& id)
{
    std::lock_guard lock(mutex_);
    auto* transaction = mine(userId, id);
    if (!transaction || !transaction->favourite)
        return false;
    transaction->favourite = false;
    return true;
}

bool TransactionStore::removeSaved(std::string const& userId, std::string const& id)
{
    std::lock_guard lock(mutex_);
    auto* transaction = mine(userId, id);
    if (!transaction || transaction->approved)
        return false;
    // `transaction` points at the erased record, so nothing may read it after this.
    transactions_.erase(id);
    // A key whose record is gone starts a new one, so nothing need remember it.
    std::erase_if(saves_, [&](auto const& keyed) { return keyed.first.first == userId && keyed.second == id; });
    return true;
}

bool TransactionStore::cancelPlan(std::string const& userId, std::string const& planId)
{
    std::lock_guard lock(mutex_);
    // The set's insert reports whether the pair was new, which makes a second cancel of the same
    // plan false. The plan id is not looked up among the transactions.
    return cancelledPlans_.emplace(userId, planId).second;
}

bool TransactionStore::isPlanCancelled(std::string const& userId, std::string const& planId) const
{
    std::lock_guard lock(mutex_);
    return cancelledPlans_.contains({ userId, planId });
}

void TransactionStore::seed(StoredTransaction record)
{
    std::lock_guard lock(mutex_);
    // Seeded records take numbers in the order they are seeded but keep their own day, type and
    // status, which `touch` would overwrite.
    record.sequence = ++sequence_;
    // The id is copied out first because the record it sits in is moved in the same call.
    auto id = record.id;
    transactions_.try_emplace(std::move(id), std::move(record));
}

std::optional<StoredTransaction> TransactionStore::find(std::string const& userId, std::string const& id) const
{
    std::lock_guard lock(mutex_);
    auto found = transactions_.find(id);
    if (found == transactions_.end() || found->second.userId != userId)
        return std::nullopt;
    // A copy, so the caller can read it after the lock is released; changes to it do not reach the
    // store.
    return found->second;
}

std::vector<StoredTransaction> TransactionStore::favourites(std::string const& userId) const
{
    auto result = all(userId);
    std::erase_if(result, [](StoredTransaction const& each) { return !each.favourite; });
    std::ranges::sort(result, std::ranges::greater {}, &StoredTransaction::favouredSequence);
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
    // Ids are not in issue order as text ("T10" before "T9"; the fixtures' own ids).
    std::ranges::sort(result, {}, &StoredTransaction::sequence);
    return result;
}

std::vector<StoredTransaction> TransactionStore::saved(std::string const& userId) const
{
    auto result = all(userId);
    std::erase_if(result, [](StoredTransaction const& each) { return each.approved; });
    newestFirst(result);
    return result;
}

std::vector<StoredTransaction> TransactionStore::approved(std::string const& userId) const
{
    auto result = all(userId);
    std::erase_if(result, [](StoredTransaction const& each) { return !each.approved; });
    newestFirst(result);
    return result;
}

std::optional<Dict> TransactionStore::approveOnce(std::string const& userId, std::string const& key,
    std::function<std::optional<Dict>()> const& approve)
{
    // The lock stays held while `approve` runs. Its calls into the store lock again on the same
    // thread, which the recursive mutex allows; waiting there for another thread that needs the
    // store would deadlock.
    std::lock_guard lock(mutex_);
    if (auto found = approvals_.find({ userId, key }); found != approvals_.end())
        return found->second;
    // The run that does the work also returns nothing, whether approved or refused, so the caller
    // learns its outcome from its own `approve`. Only a later call under the key gets the noted
    // answer. If `approve` throws, nothing is noted.
    if (auto given = approve())
        approvals_.emplace(std::pair { userId, key }, std::move(*given));
    return std::nullopt;
}

std::size_t TransactionStore::saveKeyCount() const
{
    std::lock_guard lock(mutex_);
    return saves_.size();
}

std::optional<std::string> TransactionStore::savedUnder(std::string const& userId, std::string const& key) const
{
    std::lock_guard lock(mutex_);
    auto found = saves_.find({ userId, key });
    if (found == saves_.end())
        return std::nullopt;
    auto record = transactions_.find(found->second);
    // Approval does not matter here: a key can still name a record that `keep` would refuse to
    // replace.
    if (record == transactions_.end() || record->second.userId != userId)
        return std::nullopt;
    return found->second;
}

}
