#pragma once

#include <cstdint>

namespace server {

// The file in the data folder that lists the sample members who can sign in, one
// "<e-mail>\t<password>" line each, readable by its owner only.
inline constexpr const char* kSignInSheetName = "sign-in.txt";

class ServerContext;

// Fills a new data folder with the sample world's state: the members (passwords hashed), their
// chats with history, notifications of every kind, a few bookmarks and syndicate answers, and
// writes the sign-in sheet, so the passwords reach a person from the data folder.
class SampleSeeder {
public:
    static void seed(ServerContext& context);

private:
    static void addMembers(ServerContext& context);
    static void addChats(ServerContext& context);
    static void addWorkingGroups(ServerContext& context, int64_t time);
    static void addFirstMemberPartners(ServerContext& context, int64_t time);
    static void addFirstMemberAddressBook(ServerContext& context);
    static void addNotifications(ServerContext& context);
    static void addStanding(ServerContext& context);
    static void writeSignInSheet(const ServerContext& context);
};

} // namespace server
