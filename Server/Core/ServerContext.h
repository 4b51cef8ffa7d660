#pragma once

#include "Server/Content/ContentCatalogue.h"
#include "Server/Core/SampleServerOptions.h"
#include "Server/Security/DocumentLinks.h"
#include "Server/Security/RateLimit.h"
#include "Server/Security/SignInThrottle.h"
#include "Server/Store/AccountStore.h"
#include "Server/Store/BookmarkStore.h"
#include "Server/Store/ChatStore.h"
#include "Server/Store/ContactStore.h"
#include "Server/Store/MemberStore.h"
#include "Server/Store/NotificationStore.h"
#include "Server/Store/OpinionStore.h"
#include "Server/Store/ResponseStore.h"
#include "Server/Store/ServerDatabase.h"
#include "Server/Store/SessionStore.h"
#include "Server/Store/SettingsStore.h"

#include <filesystem>
#include <memory>
#include <string>

namespace server {

class LivePartner;
class MessagePublisher;

// Everything the endpoints share: the stores over the one database, the content catalogue,
// the publisher, and where the server lives.
class ServerContext {
public:
    struct PubSubKeys {
        std::string subscribeKey;
        std::string publishKey;
    };

    ServerContext(const SampleServerOptions& options, std::string serverOrigin);

    // Keeps an uploaded file as `fileName` in the uploads folder of `folderKind`, owner-only,
    // and records it against the member's quota; throws the API's refusal past the quota.
    void storeUpload(const std::string& folderKind, const std::string& fileName,
                     const std::string& profileID, const std::string& recordKind,
                     const std::string& content);
    // Appends a text message the server would send to a phone; the outbox stands in for an SMS
    // gateway.
    void sendTextMessage(const std::string& phoneNumber, const std::string& text) const;

    const std::filesystem::path dataDirectory;
    const std::string origin;
    const int64_t passwordIterations;
    const int64_t uploadQuotaBytes;
    ServerDatabase database;
    MemberStore members{database};
    SessionStore sessions{database};
    BookmarkStore bookmarks{database};
    OpinionStore opinions{database};
    ResponseStore responses{database};
    SettingsStore settings{database};
    NotificationStore notifications{database};
    ChatStore chats{database};
    ContactStore contacts{database};
    AccountStore accounts{database};
    SignInThrottle signInThrottle;
    // New members from one address: ten at once, then one every six minutes, so throwaway
    // members cannot multiply the limits each member has.
    RateLimit signUps{10, 10.0 / 3600};
    // Changes one member makes, as the options allow.
    RateLimit writes;
    // The publish/subscribe service's keys: the subscribe key made for a new data folder and kept
    // in it, the publish key made at every start and never stored.
    const PubSubKeys pubSubKeys;
    // Signs the links that open a syndicate's documents for a member with access.
    const DocumentLinks documentLinks;
    // When the data folder's sample world begins (SampleWorldTime).
    const int64_t worldTime;
    const ContentCatalogue catalogue;
    // The options' publisher; the server sets its own service's when they name none.
    std::shared_ptr<MessagePublisher> publisher;
    // Set by the server once its publisher is known.
    std::shared_ptr<LivePartner> partner;
};

} // namespace server
