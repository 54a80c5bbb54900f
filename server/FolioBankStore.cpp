/*
 * Answers which payout banks a folio has and shapes a bank record for the routes. A lookup takes
 * the folio's changed list if there is one, then the fixture's, then asks the source for created
 * folios; unchanged does the last two. update copies the list into changed_ on a folio's first
 * change, and from then on that copy is the answer. One mutex guards all three sources and stays
 * held while callbacks run, so neither the source nor a change may call back into the same store.
 */
#include "server/FolioBankStore.h"

#include "server/UserStore.h"

#include <algorithm>

namespace server {

void FolioBankStore::seed(Dict const& fixture)
{
    std::lock_guard lock(mutex_);
    // Lists in changed_ are left alone and still win over the new fixture.
    fixtureFolios_ = dict::object(fixture, "folios");
}

void FolioBankStore::setCreatedFolioBanks(CreatedFolioBanks source)
{
    std::lock_guard lock(mutex_);
    created_ = std::move(source);
}

std::vector<Dict> FolioBankStore::unchanged(std::string const& folioNumber) const
{
    std::vector<Dict> banks;
    // A folio the fixture names never reaches the source, even when its list is empty.
    if (dict::member(fixtureFolios_, folioNumber))
        banks = dict::array(fixtureFolios_, folioNumber);
    else if (created_ && !folioNumber.empty()) {
        auto listed = created_(folioNumber);
        if (listed.is_array())
            banks.assign(listed.begin(), listed.end());
    }
    std::erase_if(banks, [](Dict const& bank) { return !bank.is_object(); });
    // The default bank leads, as the flows preselect the first.
    std::ranges::stable_partition(banks, [](Dict const& bank) { return dict::boolean(bank, "defaultBank").value_or(false); });
    return banks;
}

std::vector<Dict> FolioBankStore::banks(std::string const& folioNumber) const
{
    std::lock_guard lock(mutex_);
    if (auto found = changed_.find(folioNumber); found != changed_.end())
        return found->second;
    return unchanged(folioNumber);
}

bool FolioBankStore::update(std::string const& folioNumber, std::string const& accountNumber, std::function<void(Dict&)> const& change)
{
    std::lock_guard lock(mutex_);
    auto found = changed_.find(folioNumber);
    auto banks = found != changed_.end() ? found->second : unchanged(folioNumber);
    // An empty account number finds nothing, even a record whose own number is empty.
    auto bank = std::ranges::find_if(banks, [&](Dict const& each) { return !accountNumber.empty() && dict::string(each, "accountNumber") == accountNumber; });
    if (bank == banks.end())
        return false;
    // The change works on a copy, so one that throws leaves the kept list as it was.
    change(*bank);
    changed_[folioNumber] = std::move(banks);
    return true;
}

namespace {

std::string maskedAccount(std::string const& number)
{
    constexpr size_t shown = 4;
    // Returning early also keeps the subtraction below from wrapping; "123456789" becomes
    // "XXXXX6789".
    if (number.size() <= shown)
        return number;
    return std::string(number.size() - shown, 'X') + number.substr(number.size() - shown);
}

}

Dict payoutBank(Dict const& bank)
{
    auto text = [&bank](char const* key) { return dict::string(bank, key).value_or(""); };
    return Dict { { "bankName", text("bankName") }, { "bankAcNo", maskedAccount(text("accountNumber")) },
        { "bankAcType", upperCased(text("accountType")) }, { "bankBranch", text("branchName") }, { "bankCity", text("branchCity") },
        { "ifscCode", text("ifscCode") }, { "payoutId", text("payoutId") }, { "payoutDescription", text("payoutMethod") },
        { "bankEligible", dict::string(bank, "bankEligible").value_or("Y") }, { "bankInfo", text("bankInfo") },
        { "primaryFlag", dict::boolean(bank, "defaultBank").value_or(false) } };
}

Dict profileBank(Dict const& bank)
{
    auto text = [&bank](char const* key) { return dict::string(bank, key).value_or(""); };
    return Dict { { "bankName", text("bankName") }, { "accountNumber", text("accountNumber") }, { "accountType", text("accountType") },
        { "branchName", text("branchName") }, { "branchCity", text("branchCity") }, { "ifscCode", text("ifscCode") },
        { "micrNumber", text("micrNumber") }, { "payoutMethod", text("payoutMethod") },
        { "defaultBank", dict::boolean(bank, "defaultBank").value_or(false) } };
}

}
