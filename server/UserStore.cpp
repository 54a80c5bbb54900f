/*
 * Holds the investors in a list under one plain mutex and searches it from the front, by exact
 * user ID or by PAN in any case. Lookups hand out copies, so a lasting change has to go through
 * `add`, `mapFolio` or `update`. The mutex is not recursive: `contains` and `setFirstSignIn` leave
 * the locking to the methods they call.
 */
#include "server/UserStore.h"

#include <algorithm>
#include <cctype>

namespace server {

std::string upperCased(std::string text)
{
    // `std::toupper` is undefined for negative values, hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string profileName(Dict const& profile)
{
    std::string name;
    for (auto const* key : { "firstName", "middleName", "lastName" }) {
        auto part = dict::string(profile, key).value_or("");
        // A part that is missing, empty or all spaces is skipped, so it leaves no double space in
        // the name.
        auto first = part.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        // For " Ann " the first letter is at 1 and the last at 3, so 3 - 1 + 1 = 3 characters are
        // kept.
        part = part.substr(first, part.find_last_not_of(' ') - first + 1);
        name += name.empty() ? part : " " + part;
    }
    return name;
}

void UserStore::seed(Dict const& investor, Dict const& profiles)
{
    std::lock_guard lock(mutex_);
    // Seeding starts over: users added by registration are dropped too.
    users_.clear();
    auto investors = dict::object(profiles, "investors");
    for (auto const& [userId, entry] : investors.items()) {
        User user;
        user.userId = userId;
        user.profile = dict::object(entry, "profile");
        user.folioMap = dict::object(entry, "folioMap");
        // The PAN comes from inside the profile, while password, email and mobile stand beside it
        // in the entry.
        user.pan = dict::string(user.profile, "panNumber").value_or("");
        user.password = dict::string(entry, "password").value_or("");
        user.email = dict::string(entry, "email").value_or("");
        user.mobile = dict::string(entry, "mobile").value_or("");
        users_.push_back(std::move(user));
    }
    auto demoId = dict::string(investor, "userId").value_or("");
    if (demoId.empty())
        return;
    auto found = std::find_if(users_.begin(), users_.end(), [&](User const& user) { return user.userId == demoId; });
    // The demo investor may already be among the profiles; then the sign-in details are laid over
    // that user, whose profile and folios stay.
    if (found == users_.end()) {
        users_.push_back({ .userId = demoId });
        // `push_back` may move the list's storage, so the iterator is taken again.
        found = users_.end() - 1;
    }
    found->password = dict::string(investor, "password").value_or("");
    // Only the PAN falls back to the profile's; the other three become empty when `investor` lacks
    // them.
    found->pan = dict::string(investor, "pan").value_or(found->pan);
    found->email = dict::string(investor, "email").value_or("");
    found->mobile = dict::string(investor, "mobile").value_or("");
}

std::optional<User> UserStore::find(std::string const& userId) const
{
    std::lock_guard lock(mutex_);
    auto found = std::find_if(users_.begin(), users_.end(), [&](User const& user) { return user.userId == userId; });
    if (userId.empty() || found == users_.end())
        return std::nullopt;
    return *found;
}

std::optional<User> UserStore::findByPan(std::string const& pan) const
{
    std::lock_guard lock(mutex_);
    auto wanted = upperCased(pan);
    auto found = std::find_if(users_.begin(), users_.end(), [&](User const& user) { return upperCased(user.pan) == wanted; });
    // Users without a PAN hold an empty one, which an empty search would match; the check rules
    // that out.
    if (pan.empty() || found == users_.end())
        return std::nullopt;
    return *found;
}

bool UserStore::contains(std::string const& userId) const
{
    return find(userId).has_value();
}

bool UserStore::add(User user)
{
    std::lock_guard lock(mutex_);
    if (user.userId.empty())
        return false;
    if (std::any_of(users_.begin(), users_.end(), [&](User const& known) { return known.userId == user.userId; }))
        return false;
    users_.push_back(std::move(user));
    return true;
}

bool UserStore::mapFolio(std::string const& userId, std::string const& folioNumber)
{
    std::lock_guard lock(mutex_);
    auto found = std::find_if(users_.begin(), users_.end(), [&](User const& user) { return user.userId == userId; });
    if (userId.empty() || found == users_.end())
        return false;
    if (!found->folioMap.is_object())
        found->folioMap = Dict::object();
    // The folio number is both key and value, so mapping it twice changes nothing.
    found->folioMap[folioNumber] = folioNumber;
    return true;
}

bool UserStore::update(std::string const& userId, std::function<void(User&)> const& change)
{
    std::lock_guard lock(mutex_);
    auto found = std::find_if(users_.begin(), users_.end(), [&](User const& user) { return user.userId == userId; });
    if (userId.empty() || found == users_.end())
        return false;
    // `change` works on the stored user itself with the lock held, so it must not call the store:
    // that would lock the mutex twice.
    change(*found);
    return true;
}

bool UserStore::setFirstSignIn(std::string const& userId, bool first)
{
    // `update` is true for any known user, even one without a profile, so the lambda reports
    // separately whether it set the flag.
    bool changed = false;
    update(userId, [&](User& user) {
        if (!user.profile.is_object() || user.profile.empty())
            return;
        user.profile["firstTimeLogin"] = first;
        user.mappedFoliosShown = false;
        changed = true;
    });
    return changed;
}

}
