#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/SDK/CrashReporter.h"
#include "Platform/Storage/Keychain.h"
#include "Platform/Storage/ManagedObjectStore.h"
#include "tests/EndToEnd/MemberInTheBrowser.h"
#include "tests/support/MainLoop.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <set>
#include <string>
#include <vector>

using endtoend::BrowserMember;
using endtoend::MemberInTheBrowser;

namespace {

constexpr const char* kNewEmail = "wren.okafor@newcomers.example";
constexpr const char* kNewPassword = "analytical-1";

// The client as a device where nobody is signed in: an earlier test of the program may have left
// its member's session and screens.
void forgetTheClient() {
    EXPECT_FALSE(platform::Keychain::defaultKeychain()->removeAll());
    qvtest::runMainQueueUntilEmpty();
    platform::Application::shared()->reset();
    QVApplicationContainer::reset();
    platform::StoryboardRegistry::shared().removeAll();
    platform::CrashReporter::shared()->reset();
    platform::ManagedObjectStore::cleanUp();
    QVReachability::stopMonitoring();
}

// The new member's tags as the server keeps them, read by a sign-in of the test's own.
std::set<std::string> storedTags(const std::string& apiBaseURL) {
    const std::string base = apiBaseURL.substr(0, apiBaseURL.find('/', 7));
    httplib::Client client(base);
    client.set_read_timeout(30, 0);
    auto signedIn = client.Post(apiBaseURL.substr(base.size()) + "auth/",
                                httplib::Params{{"email", kNewEmail}, {"password", kNewPassword}});
    if (!signedIn) return {};
    const auto session = nlohmann::json::parse(signedIn->body, nullptr, false);
    std::set<std::string> slugs;
    if (!session.is_object() || !session.contains("profile")) return slugs;
    for (const auto& tag : session["profile"].value("tags", nlohmann::json::array()))
        if (tag.is_object() && tag.contains("slug") && tag["slug"].is_string())
            slugs.insert(tag["slug"].get<std::string>());
    return slugs;
}

// Landing, a new address, the name step, then Experienced, SKIP on the business step, a type
// that has no types under it, three tags and SKIP on the picture: the wizard ends in the tab bar.
// Each page is waited for by its title before its buttons are touched, so a tap never lands on the
// page that is leaving.
std::string signUpThroughTheWizard(BrowserMember& member) {
    std::string tabBar;
    return BrowserMember::takeInTurn({
        [&] { return member.openThePage(); },
        [&] { return member.tap("JOIN WITH EMAIL"); },
        [&] { return member.waitToSee("Enter email address to login or signup"); },
        [&] { return member.tapTheTextField(); },
        [&] { return member.type(kNewEmail); },
        [&] { return member.pressReturn(); },
        [&] { return member.waitToSee("New on Quovana?"); },
        [&] { return member.tap("First name"); },
        [&] { return member.type("Wren"); },
        [&] { return member.pressReturn(); },
        [&] { return member.type("Okafor"); },
        [&] { return member.pressReturn(); },
        [&] { return member.type(kNewPassword); },
        [&] { return member.tap("SIGN UP"); },
        [&] { return member.tap("Experienced institutional investor or manager"); },
        [&] { return member.waitToSee("Select country"); },
        [&] { return member.tap("SKIP"); },
        [&] { return member.waitToSee("What's your investor type?"); },
        [&] { return member.tap("Asset owner"); },
        [&] { return member.tap("Pension fund"); },
        [&] { return member.waitToSee("What's your interests?"); },
        [&] { return member.tap("Private equity"); },
        [&] { return member.tap("Venture capital"); },
        [&] { return member.tap("Real estate"); },
        [&] { return member.tap("NEXT"); },
        [&] { return member.waitToSee("Profile image"); },
        [&] { return member.tap("SKIP"); },
        [&] {
            return member.waitToSeeAnyOf({"ENABLE NOTIFICATIONS", "Home"}, &tabBar);
        },
    });
}

} // namespace

TEST_F(MemberInTheBrowser, SignsUpThroughTheWizard) {
    forgetTheClient();
    ASSERT_NO_FATAL_FAILURE(start("end-to-end-sign-up"));

    const auto problem = walk([&] { return signUpThroughTheWizard(*member); });
    ASSERT_TRUE(problem) << "the road did not end";
    EXPECT_EQ(*problem, "");
    if (!problem->empty()) {
        const auto dump = browser->evaluate("document.getElementById('dump').textContent");
        ADD_FAILURE() << "the screen at the end:\n" << (dump ? dump->dump() : "none");
    }
    EXPECT_EQ(storedTags(world->apiBaseURL()),
              (std::set<std::string>{"private-equity", "venture-capital", "real-estate"}));
    world.reset();
    forgetTheClient();
}
