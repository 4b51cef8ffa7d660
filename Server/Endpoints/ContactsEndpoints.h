#pragma once

#include "Server/Store/ContactStore.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace server {

class ApiRouter;
class ServerContext;

// The member's contacts: the members of the network, and the address-book contacts they
// uploaded who are not members yet (to invite). An upload is approved first, by the file's MD5,
// size and count, and must then match its approval.
class ContactsEndpoints {
public:
    static constexpr size_t kMaximumFileBytes = 8 * 1024 * 1024;
    static constexpr int64_t kMaximumRecords = 10000;

    explicit ContactsEndpoints(ServerContext& context) : context_(context) {}
    void addRoutes(ApiRouter& router);

    // The contacts of an uploaded file; entries that cannot be read are skipped.
    static std::vector<ContactStore::AddressBookContact> readContactsFile(const std::string& text);

private:
    // Members first, then the address book, each filtered by `query` when it is not empty.
    std::vector<nlohmann::json> contactsOf(const std::string& profileID, const std::string& query);

    ServerContext& context_;
};

} // namespace server
