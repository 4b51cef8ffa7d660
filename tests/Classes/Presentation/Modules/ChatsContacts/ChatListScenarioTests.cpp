#include "Classes/BusinessLogic/Models/Chat/Events/QVPresenceEvent.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/PresenceListener/QVPresenceListenerService.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatOnlineStatusView.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfilesView.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Cells/QVChatTableViewCell.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewController.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVChatsContactsSearchView.h"
#include "Platform/Net/PubSub/PubSubClient.h"
#include "Platform/Net/PubSub/PubSubConfiguration.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/SearchBar.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Server/Core/SampleServer.h"
#include "Server/Core/ServerContext.h"
#include "Server/Endpoints/ChatService.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/Messaging/LivePartner.h"
#include "tests/Classes/Presentation/Modules/ChatsContacts/ChatListFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

class ChatListScenario : public chatlisttest::ChatListFixture {
protected:
    bool listed(const std::string& name) const {
        const auto names = chatNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    std::string subtitleOf(const std::string& name) {
        auto row = shownRow(name);
        return row ? row->subtitleLabel()->text() : std::string();
    }
    // Whether the row's dot reads online; empty while the list shows no such row.
    std::optional<bool> dotOf(const std::string& name) {
        auto row = shownRow(name);
        if (!row) return std::nullopt;
        return row->profilesView()->onlineStatusView()->isOnline();
    }
    // The member signs in on a device of his own, which then listens to his chats as the client
    // does; the device is returned.
    std::shared_ptr<platform::PubSubClient> signInOnADevice(const std::string& profileID) {
        auto& context = sampleServer->context();
        auto session = context.sessions.find(context.sessions.create(profileID));
        if (!session) return nullptr;
        chatService().openChannels(*session);
        platform::PubSubConfiguration configuration;
        configuration.origin = sampleServer->origin();
        configuration.subscribeKey = context.pubSubKeys.subscribeKey;
        configuration.authKey = session->authKey;
        configuration.uuid = session->clientUUID;
        auto device = platform::PubSubClient::clientWithConfiguration(configuration);
        device->subscribeToChannelGroups({server::ChannelNames::messagesGroup(profileID)}, false);
        return device;
    }
};

} // namespace

// Another member starts a group with her: it shows in her list without a pull, and its first
// message reads with the writer's name in front, as every group row does.
TEST_F(ChatListScenario, ANewGroupShowsLiveAndItsMessagesNameTheirWriter) {
    ASSERT_TRUE(openChatsTab());
    const std::string other = otherMember();
    auto group = chatService().createGroup(other, "Harbour walk", {me()});
    ASSERT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        return listed("Harbour walk");
    })) << "the new group did not show";
    ASSERT_GE(chatNames().size(), 2u);
    EXPECT_EQ(chatNames()[1], "Harbour walk") << "the newest chat goes right behind the concierge";

    chatService().send(other, group.chatID, "L-harbour-1", std::string("Lunch at noon?"),
                       std::nullopt);
    const std::string expected = nameOf(other) + ": Lunch at noon?";
    EXPECT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        return subtitleOf("Harbour walk") == expected;
    })) << subtitleOf("Harbour walk");
}

// A group whose last message only shares an item reads the same in the kept list and in a
// search, which fetches it afresh.
TEST_F(ChatListScenario, ASearchShowsAGroupsLastSharedItemAsTheListDoes) {
    ASSERT_TRUE(openChatsTab());
    const std::string other = otherMember();
    auto group = chatService().createGroup(other, "Harbour walk", {me()});
    chatService().send(other, group.chatID, "L-harbour-card", std::nullopt, "news_0001");
    ASSERT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        return subtitleOf("Harbour walk").find("Shared news: ") != std::string::npos;
    })) << subtitleOf("Harbour walk");
    const std::string inTheList = subtitleOf("Harbour walk");

    platform::TouchSynthesizer finger;
    ASSERT_TRUE(finger.tapView(screen->searchView()->searchBar()));
    presentationtest::drainMainQueue();
    // The message's banner holds the key window meanwhile: the keys go to the field being edited.
    auto input = screen->searchView()->searchBar()->searchTextField();
    ASSERT_TRUE(input->isFirstResponder());
    for (char character : std::string("Harbour")) {
        input->insertText(std::string(1, character));
        presentationtest::drainMainQueue();
    }
    EXPECT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        return chatNames() == std::vector<std::string>{"Harbour walk"} &&
               subtitleOf("Harbour walk") == inTheList;
    })) << "the search reads \""
        << subtitleOf("Harbour walk") << "\" where the list read \"" << inTheList << '"';
}

// A member who signs in shows online in her list and stays so: his device joins first, then the
// server's stand-in for him, present while he was signed in nowhere, leaves; his device's own
// leave turns the dot grey.
TEST_F(ChatListScenario, AMemberWhoSignsInStaysOnlineUntilHisDeviceLeaves) {
    ASSERT_TRUE(openChatsTab());
    const std::string other = otherMember();
    const std::string name = nameOf(other);
    std::vector<std::pair<std::string, int64_t>> heard;
    auto listener = services->presenceListener();
    auto subscriber = listener->subscribeForUserWithIDWithHandler(
        other, [&](const std::shared_ptr<QVPresenceEvent>& event) {
            heard.emplace_back(event->occupantID.value_or(""), event->eventType);
        });
    const auto heardFrom = [&](const std::string& occupant, int64_t type) {
        return std::find(heard.begin(), heard.end(), std::make_pair(occupant, type)) != heard.end();
    };
    ASSERT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        return dotOf(name) == true;
    })) << "his stand-in did not show him online";

    auto device = signInOnADevice(other);
    ASSERT_TRUE(device);
    const std::string partner = other + server::LivePartner::kUUIDSuffix;
    EXPECT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        return heardFrom(partner, QVPresenceEventTypeLeave);
    })) << "his stand-in did not leave";
    presentationtest::drainMainQueue();
    EXPECT_EQ(dotOf(name), true) << "online while his device runs";

    device->unsubscribeFromAll();
    EXPECT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        return dotOf(name) == false;
    })) << "his device left, and he still shows online";
    listener->unsubscribe(subscriber);
}
