#pragma once

#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupService.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubService.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qvtest {

// What the sign-in and sign-out roads did, in order; each entry may carry a note on the state of
// the other services at that moment.
class Journal {
public:
    void record(const std::string& entry) {
        entries.push_back(note ? entry + " (" + note() + ")" : entry);
    }

    std::vector<std::string> entries;
    std::function<std::string()> note;
};

class RecordingApplicationSetupService final : public QVApplicationSetupService {
public:
    explicit RecordingApplicationSetupService(std::shared_ptr<Journal> journal)
        : journal_(std::move(journal)) {}

    void performLoginActions() override { journal_->record("login actions"); }
    void performLogoutActions() override { journal_->record("logout actions"); }

private:
    std::shared_ptr<Journal> journal_;
};

class RecordingPubNubService final : public QVPubNubService {
public:
    explicit RecordingPubNubService(std::shared_ptr<Journal> journal)
        : journal_(std::move(journal)) {}

    std::shared_ptr<QVPubNubListener> subscribeToChannelWithNameMessageHandlerPresenceHandler(
        const std::string&, QVPubNubListener::MessageHandler,
        QVPubNubListener::PresenceHandler) override {
        return std::make_shared<QVPubNubListener>();
    }
    std::shared_ptr<QVPubNubListener> subscribeToChannelGroupWithNameMessageHandlerPresenceHandler(
        const std::string&, QVPubNubListener::MessageHandler,
        QVPubNubListener::PresenceHandler) override {
        return std::make_shared<QVPubNubListener>();
    }
    void unsubscribe(const std::shared_ptr<QVPubNubListener>&) override {}
    void subscribeForPushNotificationsOnChannelWithNameWithDeviceTokenCompletion(
        const std::string&, const std::string&, std::function<void(bool)> completion) override {
        if (completion) completion(false);
    }
    void
    unsubscribeFormPushNotificationsOnChannelWithNameWithDeviceToken(const std::string&,
                                                                     const std::string&) override {}
    void resetConfiguration() override { journal_->record("messenger reset"); }

private:
    std::shared_ptr<Journal> journal_;
};

// The registry's sign-in services against the loopback server, with the application setup
// service and the messenger, which belong to other areas, recording into the journal.
class AuthorizationTestFixture : public RequestTestFixture {
protected:
    explicit AuthorizationTestFixture(std::vector<platform::AssemblyClass> moduleAssemblies = {});
    ~AuthorizationTestFixture() override;

    // A login or sign-up answer with a session token.
    static nlohmann::json sessionAnswer(const std::string& token);
    bool keychainHoldsSession() const;

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<QVAuthorizationServiceImplementation> authorizationService;
    std::shared_ptr<RecordingApplicationSetupService> applicationSetupService;
};

} // namespace qvtest
