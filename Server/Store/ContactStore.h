#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

class ServerDatabase;

// Address-book uploads: the approval a member asks for before an upload, and the contacts that
// uploads brought in.
class ContactStore {
public:
    struct Approval {
        std::string approvalID;
        std::string fileHash;
        int64_t fileSize = 0;
        int64_t recordCount = 0;
        bool uploaded = false;
    };

    struct AddressBookContact {
        std::string contactHash;
        std::string displayName;
        std::optional<std::string> phone;
        std::optional<std::string> email;
    };

    explicit ContactStore(ServerDatabase& database) : database_(database) {}

    Approval approve(const std::string& profileID, const std::string& fileHash, int64_t fileSize,
                     int64_t recordCount);
    std::optional<Approval> approval(const std::string& profileID, const std::string& approvalID);
    // Marks the approval used and keeps the contacts (a contact already kept is replaced).
    void storeUpload(const std::string& profileID, const std::string& approvalID,
                     const std::vector<AddressBookContact>& contacts);
    std::vector<AddressBookContact> addressBook(const std::string& profileID);

private:
    ServerDatabase& database_;
};

} // namespace server
