#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/Foundation/URL.h"

#include <any>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kGoogleServicesErrorDomain = "com.google.services";

// Stands in for what the Google sign-in kit is told at launch and asked about opened URLs: the
// services context (configured once; a test may script its failure), the client identifier, and
// the claim of a URL that returns from the sign-in pages, recognised by the client identifier's
// reversed form as its scheme. Records the URLs it claims. Thread-safe.
class GoogleSignInConfiguration {
public:
    static std::shared_ptr<GoogleSignInConfiguration> shared();

    // The error of a failed configuration; none when it worked.
    std::optional<QVError> configureServicesContext();
    bool isServicesContextConfigured() const;
    void scriptServicesContextError(std::optional<QVError> error);

    void setClientID(std::string clientID);
    std::string clientID() const;

    // True when the URL comes back from the sign-in pages of this client.
    bool handleURLSourceApplicationAnnotation(const URL& url, const std::string& sourceApplication,
                                              const std::any& annotation);
    std::vector<URL> claimedURLs() const;

    // "com.googleusercontent.apps.<id>" for "<id>.apps.googleusercontent.com"; empty for any
    // other form.
    static std::string redirectSchemeForClientID(const std::string& clientID);

    // Not configured, no client, nothing scripted or claimed.
    void reset();

private:
    mutable std::mutex mutex_;
    bool configured_ = false;
    std::optional<QVError> scriptedError_;
    std::string clientID_;
    std::vector<URL> claimedURLs_;
};

} // namespace platform
