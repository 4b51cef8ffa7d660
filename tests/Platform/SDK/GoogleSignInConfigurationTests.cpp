/*
 * Checks which return URLs Google sign-in claims, how the redirect scheme is derived from the
 * client identifier, and how a scripted failure of the services context behaves. A client
 * identifier has to be set before any URL is claimed.
 */
#include "Platform/SDK/GoogleSignInConfiguration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(GoogleSignInConfiguration, OnlyItsOwnClientsReturnURLsAreClaimed) {
    auto google = std::make_shared<platform::GoogleSignInConfiguration>();
    EXPECT_FALSE(google->handleURLSourceApplicationAnnotation(
        *platform::URL::parse("com.googleusercontent.apps.abc:/oauth2callback"), "", {}))
        << "nothing is claimed before a client is set";
    google->setClientID("abc.apps.googleusercontent.com");
    struct Case {
        const char* url;
        bool claimed;
    };
    // Schemes are compared without regard to case but as a whole: "...apps.abcd" begins with the
    // client's scheme, so a prefix match would claim it wrongly.
    const std::vector<Case> cases = {
        {"com.googleusercontent.apps.abc:/oauth2callback?code=1", true},
        {"COM.GOOGLEUSERCONTENT.APPS.ABC:/oauth2callback", true},
        {"com.googleusercontent.apps.abcd:/oauth2callback", false},
        {"https://accounts.google.com/o/oauth2/auth", false},
        {"quovana:///PROFILE/p-1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(google->handleURLSourceApplicationAnnotation(*platform::URL::parse(c.url),
                                                               "com.apple.mobilesafari", {}),
                  c.claimed);
    }
    // Only the two claimed cases are kept, not the refused ones or the URL tried before a client
    // was set.
    EXPECT_EQ(google->claimedURLs().size(), 2u);
}

TEST(GoogleSignInConfiguration, TheRedirectSchemeNeedsAClientIdentifierOfGooglesForm) {
    using G = platform::GoogleSignInConfiguration;
    // The ending is taken off, the rest is put in lower case and set behind the reversed domain:
    // "Ab-1" gives "com.googleusercontent.apps.ab-1".
    EXPECT_EQ(G::redirectSchemeForClientID("Ab-1.apps.googleusercontent.com"),
              "com.googleusercontent.apps.ab-1");
    // With nothing before the ending there is no client to name, so the scheme is empty.
    EXPECT_EQ(G::redirectSchemeForClientID(".apps.googleusercontent.com"), "");
    EXPECT_EQ(G::redirectSchemeForClientID("abc"), "");
    EXPECT_EQ(G::redirectSchemeForClientID(""), "");
}

TEST(GoogleSignInConfiguration, AScriptedFailureLeavesTheContextUnconfigured) {
    platform::GoogleSignInConfiguration google;
    google.scriptServicesContextError(QVError{platform::kGoogleServicesErrorDomain, -1, {}});
    // The call returns the error, so true here means that it failed.
    EXPECT_TRUE(google.configureServicesContext());
    EXPECT_FALSE(google.isServicesContextConfigured());
    // Drops the scripted error, so the next call returns none and the context counts as
    // configured.
    google.reset();
    EXPECT_FALSE(google.configureServicesContext());
    EXPECT_TRUE(google.isServicesContextConfigured());
}

} // namespace
