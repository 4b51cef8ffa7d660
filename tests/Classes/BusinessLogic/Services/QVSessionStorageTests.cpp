/*
 * Checks how the session storage saves a login, restores it in a later launch, forgets it and
 * turns it into request headers. The fixture works on real keychain and user defaults files in a
 * folder of its own, and launch() builds a new storage over those files, as a restart would. Saved
 * data does not become a session by itself: a new launch reads it with cachedSessionData and
 * passes it to restoreSessionWithData. The plain tests at the end cover the display class, the
 * user agent text and the persistent storage.
 */
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Requests/Headers/QVBaseRequestHeaders.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorageImplementation.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Storage/Keychain.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using nlohmann::json;

namespace {

const json kLogin = {{"token", "secret-token"},
                     {"profile", {{"first_name", "Ada"}, {"unique_id", "u-1"}}}};

class QVSessionStorageTest : public testing::Test {
protected:
    // The folder is named after the running test, so tests do not see each other's files. It is
    // emptied before the first launch because files left by an earlier run would look like a saved
    // login.
    QVSessionStorageTest() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = qvtest::TestEnvironment::home() / "session" / test->name();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        storage = launch();
    }
    // The application info is shared by the whole process, so versions set in one test would leak
    // into the next. The destructor also runs when an assertion ends a test early.
    ~QVSessionStorageTest() override { platform::ApplicationInfo::shared()->reset(); }

    // A session storage as a new launch of the application builds it, over the same keychain and
    // user defaults.
    std::shared_ptr<QVSessionStorageImplementation> launch() {
        auto keychainService = std::make_shared<QVKeychainServiceImplementation>();
        keychainService->keychain = std::make_shared<platform::Keychain>(keychainFile());
        keychainService->userDefaults =
            std::make_shared<platform::UserDefaults>(folder_ / "defaults.json");
        auto launched = std::make_shared<QVSessionStorageImplementation>();
        launched->keychainService = keychainService;
        return launched;
    }

    // The keychain has a subfolder to itself, so blocking it leaves defaults.json beside it
    // writable.
    std::filesystem::path keychainFile() const { return folder_ / "keychain" / "keychain.json"; }

    // Until the scope ends, the keychain's folder is a plain file, so no keychain change can be
    // written; then the folder is back as it was, as for the next launch.
    class UnwritableKeychain {
    public:
        // The folder must already exist, because renaming a path that is not there throws. The
        // temporary stream closes the blocking file at the end of its statement.
        explicit UnwritableKeychain(std::filesystem::path folder) : folder_(std::move(folder)) {
            std::filesystem::rename(folder_, aside());
            std::ofstream(folder_) << "in the way";
        }
        // The plain file has to go first, since a folder cannot be renamed onto an existing file.
        ~UnwritableKeychain() {
            std::filesystem::remove(folder_);
            std::filesystem::rename(aside(), folder_);
        }
        // A copy would undo the renames a second time, when the folder is already back.
        UnwritableKeychain(const UnwritableKeychain&) = delete;
        UnwritableKeychain& operator=(const UnwritableKeychain&) = delete;

    private:
        // A sibling path, for example "keychain" beside "keychain.aside", so the rename stays
        // within one parent folder.
        std::filesystem::path aside() const { return folder_.string() + ".aside"; }
        std::filesystem::path folder_;
    };

    // Asks the storage again on each call, so a test sees the effect of a reset or version change
    // made just before.
    json headers() { return storage->defaultHeaders()->dictionaryRepresentation(); }

    std::filesystem::path folder_;
    std::shared_ptr<QVSessionStorageImplementation> storage;
};

TEST_F(QVSessionStorageTest, TheSessionAndTheDeviceIDSurviveARestart) {
    // The storage methods return an optional error, so false means success here and in the tests
    // below.
    ASSERT_FALSE(storage->createCurrentSessionFromResponse(kLogin));
    std::string deviceID = storage->deviceID();
    EXPECT_EQ(storage->deviceID(), deviceID);

    auto relaunched = launch();
    // The login is on disk at this point but not active: a new launch has no session until the
    // saved data is restored.
    EXPECT_FALSE(relaunched->session());
    auto data = relaunched->cachedSessionData();
    ASSERT_TRUE(data);
    ASSERT_FALSE(relaunched->restoreSessionWithData(*data));
    ASSERT_TRUE(relaunched->session());
    EXPECT_EQ(relaunched->session()->token, "secret-token");
    EXPECT_TRUE(relaunched->session()->isEqual(*storage->session()));
    EXPECT_EQ(relaunched->deviceID(), deviceID);

    // Signing out removes the session but not the device ID, which a third launch must still read
    // unchanged.
    EXPECT_FALSE(relaunched->resetCurrentSession());
    EXPECT_EQ(launch()->deviceID(), deviceID);
}

TEST_F(QVSessionStorageTest, ResetsForgetTheSessionHereOrEverywhere) {
    ASSERT_FALSE(storage->createCurrentSessionFromResponse(kLogin));
    // The soft reset clears only the session in memory. The saved data stays, so the same storage
    // can restore it below and send the Authorization header again.
    storage->softResetCurrentSession();
    EXPECT_FALSE(storage->session());
    EXPECT_TRUE(storage->cachedSessionData());
    EXPECT_FALSE(headers().contains("Authorization"));

    ASSERT_FALSE(storage->restoreSessionWithData(*storage->cachedSessionData()));
    EXPECT_EQ(headers()["Authorization"], "Token secret-token");
    EXPECT_FALSE(storage->resetCurrentSession());
    EXPECT_FALSE(storage->session());
    EXPECT_FALSE(storage->cachedSessionData());
    // A new launch sees only what is on disk, which shows that the full reset erased the saved
    // copy as well.
    EXPECT_FALSE(launch()->cachedSessionData());
}

TEST_F(QVSessionStorageTest, ASignOutTheKeychainCouldNotWriteIsReportedAndNeverRestored) {
    ASSERT_FALSE(storage->createCurrentSessionFromResponse(kLogin));
    // Read while the keychain can still be written, to be compared with the ID after the relaunch.
    const std::string deviceID = storage->deviceID();
    {
        UnwritableKeychain unwritable(keychainFile().parent_path());
        // The keychain refuses the change, so the error is returned, yet the storage must behave
        // as signed out at once: neither the session nor its saved data may be offered again.
        auto error = storage->resetCurrentSession();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->domain, platform::kKeychainErrorDomain);
        EXPECT_FALSE(storage->session());
        EXPECT_FALSE(storage->cachedSessionData());
    }
    // The old keychain file is back in place, with the token it held when it was moved aside. The
    // new launch has to learn of the sign-out from elsewhere, and the user defaults are the other
    // store both launches share.
    auto relaunched = launch();
    EXPECT_FALSE(relaunched->cachedSessionData());
    // Opens the file through a keychain of its own, after the relaunched storage was asked for its
    // data, to see that the token is gone from disk and not merely hidden.
    EXPECT_FALSE(platform::Keychain(keychainFile())
                     .string(QVKeychainServiceImplementation::kKeychainServiceName,
                             QVSessionStorageImplementation::kSessionKey))
        << "the token is erased once the keychain can be written";
    EXPECT_EQ(relaunched->deviceID(), deviceID);

    // A new sign-in must end the effect of the failed sign-out, or the next launch would withhold
    // a valid login.
    ASSERT_FALSE(relaunched->createCurrentSessionFromResponse(kLogin));
    EXPECT_TRUE(launch()->cachedSessionData());
}

// A sign-in whose session the keychain refuses fails, and no request carries its token.
TEST_F(QVSessionStorageTest, AKeychainThatRefusesWritesFailsTheSignInAndTheProcessGoesOn) {
    // Nothing has been saved yet, so the folder may not exist, and the helper needs one to rename.
    std::filesystem::create_directories(keychainFile().parent_path());
    UnwritableKeychain unwritable(keychainFile().parent_path());
    auto error = storage->createCurrentSessionFromResponse(kLogin);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->domain, platform::kKeychainErrorDomain);
    EXPECT_FALSE(storage->session());
    EXPECT_FALSE(headers().contains("Authorization"));
    // The ID cannot be saved here, yet it must stay the same within the process, and the headers
    // must carry that same value.
    const std::string deviceID = storage->deviceID();
    EXPECT_EQ(storage->deviceID(), deviceID);
    EXPECT_EQ(headers()["QV-DeviceId"], deviceID);
}

TEST_F(QVSessionStorageTest, MalformedSessionDataIsRefused) {
    // A valid session is set up first, so that each refusal can also be shown to leave it
    // untouched.
    ASSERT_FALSE(storage->createCurrentSessionFromResponse(kLogin));
    // The inputs go from data that is no object at all, through an object without a class, to one
    // with an unknown class and one whose class is not accepted as a session.
    for (const json& data : {json(nullptr), json("session"), json::object(),
                             json{{"class", "QVUnknown"}, {"dictionaryRepresentation", {}}},
                             json{{"class", "BaseObject"}, {"dictionaryRepresentation", {}}}}) {
        auto error = storage->restoreSessionWithData(data);
        ASSERT_TRUE(error) << data.dump();
        EXPECT_TRUE(error->is(kQVSessionStorageErrorDomain, kQVSessionStorageNotASessionError));
        EXPECT_EQ(storage->session()->token, "secret-token");
    }
    EXPECT_TRUE(storage->createCurrentSessionFromResponse(json::array()));
    EXPECT_EQ(storage->session()->token, "secret-token");
}

TEST_F(QVSessionStorageTest, ALoginWithoutATokenSendsNoAuthorization) {
    // The login succeeds without a token, and the header is then left out altogether instead of
    // being sent with an empty value.
    ASSERT_FALSE(storage->createCurrentSessionFromResponse({{"profile", {{"unique_id", "u-1"}}}}));
    ASSERT_TRUE(storage->session());
    EXPECT_FALSE(headers().contains("Authorization"));
}

TEST_F(QVSessionStorageTest, DefaultHeadersFollowTheDeviceAndTheApplication) {
    auto info = platform::ApplicationInfo::shared();
    info->setSystemVersion("10.2");
    info->setShortVersionString("2.0");
    // The two-part system version "10.2" is filled up to "10.2.0" in the user agent, while the
    // application version "2.0" is used as it is.
    json first = headers();
    EXPECT_EQ(first["dpi"], "iphone 6");
    EXPECT_EQ(first["QV-UserAgent"], "ios 10.2.0 Quovana 2.0");
    EXPECT_EQ(first["QV-DeviceId"], storage->deviceID());
    // The request ID is made anew for each set of headers, so two calls must not agree.
    EXPECT_NE(headers()["QV-RequestId"], first["QV-RequestId"]);

    // An explicit application version takes precedence over the one in the application info, and
    // clearing it brings "2.0" back.
    storage->setAppVersion("9.9.9");
    EXPECT_EQ(headers()["QV-UserAgent"], "ios 10.2.0 Quovana 9.9.9");
    storage->setAppVersion(std::nullopt);
    EXPECT_EQ(headers()["QV-UserAgent"], "ios 10.2.0 Quovana 2.0");
}

TEST(QVSessionStorageHeaders, DisplayClassBySizeInEitherOrientation) {
    struct Case {
        double width, height;
        std::string expected;
    };
    // Width and height may come in either order: 375 by 667 and 667 by 375 give the same class.
    // Sizes that match neither of the two larger classes fall back to "iphone 5", even one as
    // large as 768 by 1024.
    for (const auto& c : std::vector<Case>{{375, 667, "iphone 6"},
                                           {667, 375, "iphone 6"},
                                           {414, 736, "iphone 6+"},
                                           {736, 414, "iphone 6+"},
                                           {320, 568, "iphone 5"},
                                           {320, 480, "iphone 5"},
                                           {768, 1024, "iphone 5"}}) {
        EXPECT_EQ(QVSessionStorageImplementation::displayClass(c.width, c.height), c.expected)
            << c.width << " x " << c.height;
    }
}

TEST(QVSessionStorageHeaders, UserAgentHasThreeVersionParts) {
    struct Case {
        std::string systemVersion;
        std::string expected;
    };
    for (const auto& c : std::vector<Case>{{"10.2", "ios 10.2.0 Quovana 1.0"},
                                           {"8.2.1", "ios 8.2.1 Quovana 1.0"},
                                           {"8.2.1.5", "ios 8.2.1 Quovana 1.0"},
                                           {"11", "ios 11.0.0 Quovana 1.0"},
                                           {"12b.3", "ios 12.3.0 Quovana 1.0"},
                                           {"", "ios 0.0.0 Quovana 1.0"}}) {
        EXPECT_EQ(QVSessionStorageImplementation::userAgent(c.systemVersion, "1.0"), c.expected)
            << c.systemVersion;
    }
}

TEST(QVPersistentStorageTest, KeepsObjectsInTheUserDefaults) {
    auto file = qvtest::TestEnvironment::home() / "persistent" / "defaults.json";
    // Removing a file that does not exist is no error, so this works on a first run as well as
    // after an earlier one.
    std::filesystem::remove(file);
    auto storage = std::make_shared<QVPersistentStorageImplementation>();
    storage->userDefaults = std::make_shared<platform::UserDefaults>(file);
    EXPECT_FALSE(storage->objectForKey("last_searches"));
    EXPECT_FALSE(storage->containsObjectForKey("last_searches"));
    storage->setObjectForKey(json::array({"bonds", "esg"}), "last_searches");
    storage->setObjectForKey(1, "aps_permissions");
    EXPECT_TRUE(storage->containsObjectForKey("last_searches"));
    EXPECT_EQ(*storage->objectForKey("last_searches"), json::array({"bonds", "esg"}));

    // The first storage is still alive when the second opens the same file, so the value must have
    // been written when it was set and not when the storage is destroyed.
    auto reopened = std::make_shared<QVPersistentStorageImplementation>();
    reopened->userDefaults =
        std::make_shared<platform::UserDefaults>(storage->userDefaults->file());
    EXPECT_EQ(*reopened->objectForKey("aps_permissions"), 1);
}

} // namespace
