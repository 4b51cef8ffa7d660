#pragma once

namespace server {

class ServerContext;

// Fills a new data folder with the sample world's state: the members (passwords hashed), their
// chats with history, notifications of every kind, a few bookmarks and syndicate answers.
class SampleSeeder {
public:
    static void seed(ServerContext& context);

private:
    static void addMembers(ServerContext& context);
    static void addChats(ServerContext& context);
    static void addNotifications(ServerContext& context);
    static void addStanding(ServerContext& context);
};

} // namespace server
