// UserStore.h - the investors the stand-in server knows, by user ID.
#pragma once

#include "platform/json/Dict.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// One investor with a user ID. `profile` is what "/profile" serves; `folioMap` the folios
/// mapped to the user ID; `basicInfo` what registration carried for the profile's Basic Info
/// ("dob", "permanentAddress", "kycStatus", "kycVerified"). A user without a password cannot
/// sign in with one.
struct User {
    std::string userId;
    std::string password;
    std::string pan;
    std::string email;
    std::string mobile;
    bool locked = false;
    Dict profile = Dict::object();
    Dict folioMap = Dict::object();
    Dict basicInfo = Dict::object();
    /// A first sign-in has shown the mapped folios; it ends with the first request from the
    /// tabbed area (their Next opens it without one), not before: a Logout there leaves it first.
    bool mappedFoliosShown = false;
};

/// Seeded from the fixtures (investor.json's investor, profiles.json's investors, some of them
/// with a password to sign in with) and grown by
/// registrations. Sign-in, the profile and registration read and write it; it takes its own
/// lock, since the token endpoint does not run under the router's.
class UserStore {
public:
    UserStore() = default;
    /// `investor` is investor.json, `profiles` profiles.json.
    void seed(Dict const& investor, Dict const& profiles);

    std::optional<User> find(std::string const& userId) const;
    /// The user whose PAN this is, in any letter case.
    std::optional<User> findByPan(std::string const& pan) const;
    bool contains(std::string const& userId) const;
    /// Adds a user; false (and nothing changes) when the user ID is taken or empty.
    bool add(User user);
    /// Maps a folio to the user ID; false for an unknown user.
    bool mapFolio(std::string const& userId, std::string const& folioNumber);
    /// Runs `change` on the user under the store's lock; false for an unknown user.
    bool update(std::string const& userId, std::function<void(User&)> const& change);
    /// Whether the profile calls the next sign-in the first one (the app then shows the mapped
    /// folios or folio creation before the tabbed area); false for an unknown user or one
    /// without a profile.
    bool setFirstSignIn(std::string const& userId, bool first);

private:
    mutable std::mutex mutex_;
    std::vector<User> users_;
};

/// The profile's first, middle and last name, each trimmed, one space apart, as headers, folio
/// lists and the Basic Info name the investor.
std::string profileName(Dict const& profile);

/// The text in upper case (PANs compare so).
std::string upperCased(std::string text);

}
