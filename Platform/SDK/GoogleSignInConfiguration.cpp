/*
 * Holds the sign-in settings made at launch and decides whether an opened URL belongs to this
 * client. The client identifier is turned into its redirect scheme at the time of each claim, so
 * setClientID must run before the URL arrives. A mutex guards the shared state.
 */
#include "Platform/SDK/GoogleSignInConfiguration.h"

#include "Platform/Foundation/StringUtils.h"

namespace platform {

namespace {

constexpr std::string_view kGoogleClientSuffix = ".apps.googleusercontent.com";
constexpr std::string_view kGoogleRedirectPrefix = "com.googleusercontent.apps.";

} // namespace

std::shared_ptr<GoogleSignInConfiguration> GoogleSignInConfiguration::shared() {
    static const auto instance = std::make_shared<GoogleSignInConfiguration>();
    return instance;
}

std::optional<QVError> GoogleSignInConfiguration::configureServicesContext() {
    std::lock_guard lock(mutex_);
    // The scripted error is not used up: calls keep failing until it is replaced by none or reset.
    // A context configured earlier stays configured.
    if (scriptedError_) return scriptedError_;
    configured_ = true;
    return std::nullopt;
}

bool GoogleSignInConfiguration::isServicesContextConfigured() const {
    std::lock_guard lock(mutex_);
    return configured_;
}

void GoogleSignInConfiguration::scriptServicesContextError(std::optional<QVError> error) {
    std::lock_guard lock(mutex_);
    scriptedError_ = std::move(error);
}

void GoogleSignInConfiguration::setClientID(std::string clientID) {
    std::lock_guard lock(mutex_);
    clientID_ = std::move(clientID);
}

std::string GoogleSignInConfiguration::clientID() const {
    std::lock_guard lock(mutex_);
    return clientID_;
}

std::string GoogleSignInConfiguration::redirectSchemeForClientID(const std::string& clientID) {
    // The size test also turns away the bare suffix, which has no identifier in front.
    if (clientID.size() <= kGoogleClientSuffix.size() || !clientID.ends_with(kGoogleClientSuffix))
        return {};
    // "12-Ab.apps.googleusercontent.com" gives "com.googleusercontent.apps.12-ab". Schemes ignore
    // case, so both sides of the later comparison are put in lower case.
    return lowercaseString(std::string(kGoogleRedirectPrefix) +
                           clientID.substr(0, clientID.size() - kGoogleClientSuffix.size()));
}

bool GoogleSignInConfiguration::handleURLSourceApplicationAnnotation(const URL& url,
                                                                     const std::string&,
                                                                     const std::any&) {
    std::lock_guard lock(mutex_);
    // Reads the field directly, since clientID() would lock the same mutex again.
    const std::string scheme = redirectSchemeForClientID(clientID_);
    // Without the empty test, a URL with an empty scheme would match a client that was never set.
    if (scheme.empty() || lowercaseString(url.scheme()) != scheme) return false;
    claimedURLs_.push_back(url);
    return true;
}

std::vector<URL> GoogleSignInConfiguration::claimedURLs() const {
    std::lock_guard lock(mutex_);
    return claimedURLs_;
}

void GoogleSignInConfiguration::reset() {
    std::lock_guard lock(mutex_);
    configured_ = false;
    scriptedError_.reset();
    clientID_.clear();
    claimedURLs_.clear();
}

} // namespace platform
