// ApiPaths.h - where the stand-in server serves the data API and the token API.
#pragma once

#include <string>
#include <string_view>

namespace server {

/// The base paths of the investor API, the same pieces the app joins into its URLs.
struct ApiPaths {
    std::string baseEndPoint = "/api";
    std::string loginEndPoint = "/auth";
    std::string apiVersion = "/v1";

    /// A data-API path: base path, version, endpoint ("/api/v1/profile").
    std::string data(std::string_view endpoint) const { return baseEndPoint + apiVersion + std::string(endpoint); }
    /// A token-API path: login base path, version, endpoint ("/auth/v1/oauth/token").
    std::string token(std::string_view endpoint) const { return loginEndPoint + apiVersion + std::string(endpoint); }
    /// A sign-in path without the version ("/auth/investor/first/login").
    std::string login(std::string_view endpoint) const { return loginEndPoint + std::string(endpoint); }
};

}
