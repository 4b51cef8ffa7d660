/*
 * Takes members through the application's main uses against the sample server, from sign-in over
 * feed, news, bookmarks, search and live chat to sign-out, and checks what a member's auth key may
 * read. A MainRoadClient holds one member's services, session and publish/subscribe connection,
 * and the MainRoad fixture owns the clients, so that two members can act side by side on one
 * server. Typed requests go through perform, which runs the main loop until the completion has
 * delivered. A client signs in first; listenToMessages then loads the configuration that channel()
 * reads.
 */
#include "Classes/BusinessLogic/Factories/QVChatMessagesFactory.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"
#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/BusinessLogic/Models/Messenger/QVPubNubChannel.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/Settings/QVConfiguration.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Requests/QVRequestCreatorImplementation.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVLoginRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVLogoutRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Bookmarks/QVAddBookmarkRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Bookmarks/QVBookmarksRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVCreateChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVSendChatMessageRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVNewsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Feed/QVFeedRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Search/QVSearchRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVAllConfigurationsRequest.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Platform/Container/Container.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Net/HTTPMethod.h"
#include "Platform/Net/PubSub/PubSubClient.h"
#include "Platform/Net/PubSub/PubSubListener.h"
#include "Platform/Net/PubSub/PubSubMessage.h"
#include "Platform/Net/PubSub/PubSubStatus.h"
#include "Platform/Storage/Keychain.h"
#include "Server/Core/ServerContext.h"
#include "tests/Server/EndpointTable.h"
#include "tests/Server/ServerTestFixture.h"
#include "tests/support/MainLoop.h"

#include <set>
#include <tuple>

namespace qvtest {
namespace {

// A member's client as the application builds it: the service registry on a keychain of its
// own, its request creator pointed at the sample server, and the publish/subscribe client made
// from the messenger configuration the server hands out.
class MainRoadClient final : public platform::PubSubListener {
public:
    // Each client needs a folder of its own: the keychain file in it holds the session, and two
    // clients given the same folder would share it.
    MainRoadClient(const std::filesystem::path& folder, const std::string& apiBaseURL) {
        std::filesystem::create_directories(folder);
        auto keychainService = std::make_shared<QVKeychainServiceImplementation>();
        keychainService->keychain = std::make_shared<platform::Keychain>(folder / "keychain.json");
        platform::DefinitionOverrides overrides;
        overrides.replace(&QVServicesAssembly::keychainService, keychainService);
        container_ = std::make_unique<platform::Container>(
            std::vector{platform::AssemblyClass::of<QVServicesAssembly>()}, overrides);
        auto services = container_->assembly<QVServicesAssembly>();
        sessionStorage =
            std::dynamic_pointer_cast<QVSessionStorageImplementation>(services->sessionStorage());
        requestCreator =
            std::dynamic_pointer_cast<QVRequestCreatorImplementation>(services->requestCreator());
        // Set on the request creator from the container before any request is made; perform uses
        // this same object for every row.
        requestCreator->baseURLString = apiBaseURL;
    }

    ~MainRoadClient() override {
        // pubSub stays null for a client that never listened.
        if (pubSub) pubSub->unsubscribeFromAll();
    }

    // The row sent through its typed perform; its results and error once the completion ran.
    template <class Row, class... Fills> auto perform(Fills... fills) {
        using Results = typename Row::Answer::Results;
        // The completion gets the results followed by the error, so the error's index equals the
        // number of results. With two results, indices 0 and 1 fill Results and index 2 is the
        // error.
        constexpr size_t kCount = std::tuple_size_v<Results>;
        std::optional<std::pair<Results, std::optional<QVError>>> outcome;
        // The fills are callbacks that set the request's parameters, and they go before the
        // completion. A request without parameters passes none, which leaves the completion as the
        // only argument.
        requestCreator->requestWithClass<Row>()->perform(
            std::move(fills)..., [&outcome](auto... values) {
                auto delivered = std::make_tuple(std::move(values)...);
                auto results = [&]<size_t... I>(std::index_sequence<I...>) {
                    return Results(std::get<I>(delivered)...);
                }
                (std::make_index_sequence<kCount>());
                outcome.emplace(std::move(results), std::get<kCount>(delivered));
            });
        EXPECT_TRUE(runMainLoopUntil([&] { return outcome.has_value(); }));
        // After a timeout the failure is already recorded. Since the function returns a value it
        // cannot use a fatal assertion, so it hands back empty results and the caller has to check
        // what it needs.
        if (!outcome) return std::pair<Results, std::optional<QVError>>();
        // The error text is read only when the check fails, which is exactly when there is an
        // error to read.
        EXPECT_FALSE(outcome->second) << outcome->second->localizedDescription();
        return std::move(*outcome);
    }

    void signIn(const std::string& email, const std::string& password) {
        auto [answer, error] = perform<QVLoginRequest>([&](auto& p) {
            p.email = email;
            p.password = password;
        });
        // The call returns an error or nothing, so a false result means that the session was
        // stored. The accessors below dereference that session and its user.
        ASSERT_FALSE(sessionStorage->createCurrentSessionFromResponse(std::get<0>(answer)));
    }

    std::string profileID() const { return *sessionStorage->session()->user->uniqueID; }
    std::string token() const { return *sessionStorage->session()->token; }

    // Subscribes to the "messages" group of the server's configuration, at `origin`, and waits
    // until the subscribe loop is connected.
    void listenToMessages(const std::string& origin) {
        // The keys, the uuid and the channel names come from the server's answer for the signed-in
        // member, so signIn has to come before this.
        auto [results, error] = perform<QVAllConfigurationsRequest>();
        configuration = std::get<0>(results)->messengerConfiguration;
        ASSERT_TRUE(configuration);
        platform::PubSubConfiguration settings;
        settings.origin = origin;
        settings.subscribeKey = configuration->subscribeKey.value_or("");
        settings.authKey = configuration->apiKey.value_or("");
        settings.uuid = configuration->uuid.value_or("");
        pubSub = platform::PubSubClient::clientWithConfiguration(settings);
        // self_ must be set by now, because the listener is registered through it.
        pubSub->addListener(std::static_pointer_cast<PubSubListener>(self_));
        pubSub->subscribeToChannelGroups({channel("messages")}, false);
        // Waiting for the connection matters to callers: a message sent right after this method
        // returns is meant to reach the listener.
        ASSERT_TRUE(runMainLoopUntil([&] { return connected; }));
    }

    // Translates a name such as "messages" into this member's own identifier for it. The
    // configuration must be loaded; an unknown name gives an empty string.
    std::string channel(const std::string& name) const {
        for (const auto& channel : *configuration->pubNubChannels)
            if (channel->name == name) return channel->uniqueID.value_or("");
        return {};
    }

    void clientDidReceiveMessage(platform::PubSubClient&,
                                 const platform::PubSubMessage& message) override {
        messages.push_back(message);
    }
    void clientDidReceiveStatus(platform::PubSubClient&,
                                const platform::PubSubStatus& status) override {
        if (status.category == platform::PubSubStatusCategory::Connected) connected = true;
    }

    // Set by the owner: the listener is held weakly by the client.
    std::shared_ptr<MainRoadClient> self_;
    std::shared_ptr<QVSessionStorageImplementation> sessionStorage;
    std::shared_ptr<QVRequestCreatorImplementation> requestCreator;
    std::shared_ptr<QVMessengerConfiguration> configuration;
    std::shared_ptr<platform::PubSubClient> pubSub;
    std::vector<platform::PubSubMessage> messages;
    // Set by the first Connected status and not cleared by this class, so the wait in
    // listenToMessages tells something only the first time a client listens.
    bool connected = false;

private:
    std::unique_ptr<platform::Container> container_;
};

class MainRoad : public ServerTestFixture {
protected:
    MainRoad() : ServerTestFixture(Publishing::Service) {}
    ~MainRoad() override {
        // Each client owns itself through self_, so clearing the vector alone would leave it
        // alive. The loop breaks that tie while the vector still holds a reference; clear() then
        // destroys the clients, which unsubscribe before the base fixture is torn down.
        for (auto& client : clients_)
            client->self_.reset();
        clients_.clear();
        platform::ApplicationInfo::shared()->reset();
    }

    // The reference stays valid until the fixture is destroyed: the vector holds shared pointers,
    // so growing it does not move the clients. The name becomes the client's folder and has to
    // differ between the clients of one test.
    MainRoadClient& signedInClient(size_t index, const std::string& name) {
        auto client = std::make_shared<MainRoadClient>(folder / name, sampleServer->apiBaseURL());
        client->self_ = client;
        client->signIn(member(index).email, member(index).password);
        clients_.push_back(client);
        return *client;
    }

private:
    std::vector<std::shared_ptr<MainRoadClient>> clients_;
};

std::vector<std::shared_ptr<QVFeedObject>>
objectsOf(const std::vector<std::shared_ptr<QVFeedBlock>>& blocks) {
    // Block boundaries are dropped, while the order of the objects and any duplicates are kept.
    std::vector<std::shared_ptr<QVFeedObject>> objects;
    for (const auto& block : blocks)
        for (const auto& object : listOf(block->feedObjects()))
            objects.push_back(object);
    return objects;
}

TEST_F(MainRoad, AMemberReadsBookmarksSearchesChatsAndSignsOut) {
    auto& liora = signedInClient(0, "liora");
    auto& caspian = signedInClient(1, "caspian");
    EXPECT_EQ(liora.profileID(), member(0).profileID);

    // The home feed, first page and the next.
    auto [first, firstError] = liora.perform<QVFeedRequest>([](auto& p) {
        p.limit = 10;
        p.defaultStream = true;
    });
    auto firstObjects = objectsOf(std::get<0>(first));
    ASSERT_FALSE(firstObjects.empty());
    // The sequence number returned with one page is what the next request passes on to continue
    // from there. The second page must move it forward and share no object ID with the first.
    uint64_t sequence = std::get<1>(first);
    auto [second, secondError] = liora.perform<QVFeedRequest>([&](auto& p) {
        p.lastSequenceNumber = sequence;
        p.limit = 10;
        p.defaultStream = true;
    });
    auto secondObjects = objectsOf(std::get<0>(second));
    ASSERT_FALSE(secondObjects.empty());
    EXPECT_GT(std::get<1>(second), sequence);
    std::set<std::string> firstIDs;
    for (const auto& object : firstObjects)
        firstIDs.insert(object->uniqueID.value_or(""));
    for (const auto& object : secondObjects)
        EXPECT_FALSE(firstIDs.contains(object->uniqueID.value_or(""))) << *object->uniqueID;

    // Open a news item of the feed and bookmark it.
    std::shared_ptr<QVFeedObject> newsCard;
    // The pages are searched in feed order, and the check for an empty newsCard keeps the first
    // news item found.
    for (const auto* page : {&firstObjects, &secondObjects})
        for (const auto& object : *page)
            if (!newsCard && object->type == "NEWS") newsCard = object;
    ASSERT_TRUE(newsCard) << "no news on the first two pages";
    auto [opened, openError] =
        liora.perform<QVNewsRequest>([&](auto& c) { c.uniqueID = newsCard->uniqueID; });
    auto news = std::get<0>(opened);
    ASSERT_TRUE(news);
    EXPECT_EQ(news->uniqueID, newsCard->uniqueID);
    ASSERT_TRUE(news->title);
    auto [bookmarked, bookmarkError] = liora.perform<QVAddBookmarkRequest>([&](auto& p) {
        p.type = "NEWS";
        p.uniqueID = newsCard->uniqueID;
    });
    ASSERT_TRUE(std::get<0>(bookmarked));
    EXPECT_TRUE(std::get<0>(bookmarked)->isBookmarked);
    auto [bookmarks, listError] = liora.perform<QVBookmarksRequest>([](auto& p) {
        p.filter = "NEWS";
        p.limit = 50;
    });
    // The list of objects is the second result of this request, hence index 1.
    std::set<std::string> bookmarkedIDs;
    for (const auto& object : std::get<1>(bookmarks))
        bookmarkedIDs.insert(object->uniqueID.value_or(""));
    EXPECT_TRUE(bookmarkedIDs.contains(*newsCard->uniqueID));

    // Search by the first word of the item's title finds it.
    std::string word = news->title->substr(0, news->title->find(' '));
    auto [found, searchError] = liora.perform<QVSearchRequest>([&](auto& p) {
        p.query = word;
        p.limit = 100;
    });
    std::set<std::string> foundIDs;
    for (const auto& object : objectsOf(std::get<0>(found)))
        foundIDs.insert(object->uniqueID.value_or(""));
    EXPECT_TRUE(foundIDs.contains(*newsCard->uniqueID)) << "searched for " << word;

    // A message from one member reaches the other in real time, through the chat's channel in
    // the "messages" group.
    caspian.listenToMessages(sampleServer->origin());
    auto [chatAnswer, chatError] =
        liora.perform<QVCreateChatRequest>([&](auto& p) { p.userID = caspian.profileID(); });
    auto chat = std::get<0>(chatAnswer);
    ASSERT_TRUE(chat && chat->uniqueID);
    liora.perform<QVSendChatMessageRequest>([&](auto& p) {
        // The test picks this UUID itself, so that it can recognise the message when it arrives at
        // the other member.
        p.localUUID = "6B0E0A52-2D51-4C39-9C7B-3E1F00000001";
        p.chatID = chat->uniqueID;
        p.message = "Are you at the allocators' breakfast tomorrow?";
    });
    ASSERT_TRUE(runMainLoopUntil([&] { return !caspian.messages.empty(); }));
    const auto& received = caspian.messages.front();
    // The client subscribed to the group alone, so the message is reported under the group's name
    // although it was published on the chat's channel.
    EXPECT_EQ(received.subscription, caspian.channel("messages"));
    // The raw payload goes through the application's own factory as a list of one. Passing
    // Caspian's ID as the current user is what makes Liora's message inbound.
    auto objects = QVChatMessagesFactory::chatMessagesFromObjectsCurrentUserID(
        nlohmann::json::array({received.payload->toJSON()}), caspian.profileID());
    ASSERT_EQ(objects.size(), 1u);
    auto message = std::dynamic_pointer_cast<QVChatMessage>(objects.front());
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, "Are you at the allocators' breakfast tomorrow?");
    EXPECT_EQ(message->chatID, chat->uniqueID);
    EXPECT_EQ(message->localUUID, "6B0E0A52-2D51-4C39-9C7B-3E1F00000001");
    EXPECT_EQ(message->messageType, QVChatMessageTypeInbound);

    // Signing out ends the session at the API and at the publish/subscribe service.
    std::string token = liora.token();
    liora.listenToMessages(sampleServer->origin());
    std::string authKey = liora.configuration->apiKey.value_or("");
    std::string group = liora.channel("messages");
    liora.perform<QVLogoutRequest>();
    EXPECT_EQ(send(platform::HTTPMethod::GET, "bookmarks/", "", token).statusCode, 401);
    // The lone comma in the channel position means no channels, only the group given in the query.
    // The status 403 shows that the auth key lost its access together with the session, whose
    // token got 401 above.
    auto refused = fetch(sampleServer->origin() + "/v2/subscribe/" +
                         liora.configuration->subscribeKey.value_or("") +
                         "/,/0?tt=0&uuid=u&channel-group=" + group + "&auth=" + authKey);
    EXPECT_EQ(refused.statusCode, 403);
}

TEST_F(MainRoad, AnAuthKeyReadsOnlyItsOwnMembersChannels) {
    auto& liora = signedInClient(0, "liora");
    auto& caspian = signedInClient(1, "caspian");
    caspian.listenToMessages(sampleServer->origin());
    liora.listenToMessages(sampleServer->origin());
    const std::string subscribe = "/v2/subscribe/" + *liora.configuration->subscribeKey;
    const std::string lioraKey = *liora.configuration->apiKey;
    const std::string lioraUUID = *liora.configuration->uuid;
    // The first case is the counterpart to the rest: it proves that a request of this form
    // succeeds with the right key, so the 403s below it come from the access rules. They cover
    // another member's group, another member's channel, and a member's own channel without an auth
    // key.
    const struct {
        std::string path;
        int status;
    } cases[] = {
        {"/,/0?tt=0&uuid=" + lioraUUID + "&channel-group=" + liora.channel("messages") +
             "&auth=" + lioraKey,
         200},
        {"/,/0?tt=0&uuid=u&channel-group=" + caspian.channel("messages") + "&auth=" + lioraKey,
         403},
        {"/" + caspian.channel("notifications") + "/0?tt=0&uuid=u&auth=" + lioraKey, 403},
        {"/" + liora.channel("notifications") + "/0?tt=0&uuid=u", 403},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fetch(sampleServer->origin() + subscribe + c.path).statusCode, c.status)
            << c.path;
    // The publish key is the server's real one and the target is a name Liora may read, so the
    // refusal comes down to what her auth key permits. The message, %22forged%22, is a quoted JSON
    // string in URL encoding.
    auto published =
        fetch(sampleServer->origin() + "/publish/" + sampleServer->context().pubSubKeys.publishKey +
              "/" + *liora.configuration->subscribeKey + "/0/" + liora.channel("messages") +
              "/0/%22forged%22?uuid=u&auth=" + lioraKey);
    EXPECT_EQ(published.statusCode, 403) << "members never publish";

    // The grants of open sessions outlive a restart of the server.
    restartServer();
    // The auth key dates from before the restart and nobody has signed in again, so the 200
    // requires the server to have restored the grant by itself. The origin is asked for again,
    // since the server was started anew.
    EXPECT_EQ(fetch(sampleServer->origin() + subscribe + cases[0].path).statusCode, 200);
}

} // namespace
} // namespace qvtest
