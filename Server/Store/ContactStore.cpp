/*
 * Keeps two tables behind contact uploads: approvals handed out before an upload, and the contacts
 * an upload delivers. approve() creates an approval with the announced hash, size and record
 * count; approval() reads it back by its ID, and storeUpload() flags it as uploaded while saving
 * the contacts. Rows are tied to a profile ID, so an approval is found only together with the
 * member it was issued to.
 */
#include "Server/Store/ContactStore.h"

#include "Server/Core/ServerTime.h"
#include "Server/Security/SecureRandom.h"
#include "Server/Store/ServerDatabase.h"

namespace server {

ContactStore::Approval ContactStore::approve(const std::string& profileID,
                                             const std::string& fileHash, int64_t fileSize,
                                             int64_t recordCount) {
    // The final false matches the stored row: the INSERT names no uploaded column, so a new
    // approval starts from that column's default until storeUpload() sets it to 1.
    Approval approval{"apr_" + SecureRandom::hex(8), fileHash, fileSize, recordCount, false};
    database_.execute(
        "INSERT INTO contact_approvals (approval_id, profile_id, file_hash, "
        "file_size, record_count, created) VALUES (?, ?, ?, ?, ?, ?)",
        {approval.approvalID, profileID, fileHash, fileSize, recordCount, ServerTime::now()});
    return approval;
}

std::optional<ContactStore::Approval> ContactStore::approval(const std::string& profileID,
                                                             const std::string& approvalID) {
    auto row = database_.queryOne("SELECT approval_id, file_hash, file_size, record_count, "
                                  "uploaded FROM contact_approvals WHERE profile_id = ? AND "
                                  "approval_id = ?",
                                  {profileID, approvalID});
    if (!row) return std::nullopt;
    return Approval{row->text(0), row->text(1), row->integer(2), row->integer(3),
                    row->integer(4) != 0};
}

void ContactStore::storeUpload(const std::string& profileID, const std::string& approvalID,
                               const std::vector<AddressBookContact>& contacts) {
    // One transaction joins the flag and the contacts, so a failure midway leaves neither an
    // approval marked as uploaded without its contacts nor half an address book.
    database_.transaction([&] {
        database_.execute("UPDATE contact_approvals SET uploaded = 1 WHERE profile_id = ? AND "
                          "approval_id = ?",
                          {profileID, approvalID});
        // Contacts merge into what earlier uploads left: ones missing from this list stay, and an
        // empty list changes only the flag.
        for (const auto& contact : contacts)
            database_.execute("INSERT OR REPLACE INTO address_book (profile_id, contact_hash, "
                              "display_name, phone, email) VALUES (?, ?, ?, ?, ?)",
                              {profileID, contact.contactHash, contact.displayName,
                               ServerDatabase::nullable(contact.phone),
                               ServerDatabase::nullable(contact.email)});
    });
}

std::vector<ContactStore::AddressBookContact>
ContactStore::addressBook(const std::string& profileID) {
    std::vector<AddressBookContact> contacts;
    // The contact hash breaks ties between equal display names, which keeps the order the same
    // from call to call.
    for (const auto& row : database_.query("SELECT contact_hash, display_name, phone, email FROM "
                                           "address_book WHERE profile_id = ? ORDER BY "
                                           "display_name, contact_hash",
                                           {profileID}))
        contacts.push_back({row.text(0), row.text(1), row.optionalText(2), row.optionalText(3)});
    return contacts;
}

} // namespace server
