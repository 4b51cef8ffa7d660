/*
 * Serves a member's contact list, which joins the other members with the people from his uploaded
 * address book who are not members yet. The list and the search build the same combined list and
 * cut one page from it. An address book arrives in two steps: the client announces the file's
 * digest and size and receives an approval, then uploads the file, which must match that approval.
 * The file is kept as it came, and its usable records are stored as contacts.
 */
#include "Server/Endpoints/ContactsEndpoints.h"

#include "Platform/Foundation/Base64.h"
#include "Platform/Foundation/Digest.h"
#include "Platform/Foundation/StringUtils.h"
#include "Server/Content/SampleDirectory.h"
#include "Server/Core/ApiError.h"
#include "Server/Core/ApiRequest.h"
#include "Server/Core/ApiRouter.h"
#include "Server/Core/ServerContext.h"
#include "Server/Core/TextRules.h"
#include "Server/Endpoints/Paging.h"
#include "Server/Endpoints/ProfileJSON.h"

#include "Platform/Foundation/JSON.h"

#include <set>

namespace server {

namespace {

constexpr const char* kInviteText =
    "Join me on Quovana, the network for institutional investors: https://quovana.example/join/";

// Looks at the first element of the list only; when that one is missing, malformed, blank or
// longer than 200 bytes, later ones are not tried. For example, phones holding a first number "
// 555 " gives "555".
std::optional<std::string> firstString(const nlohmann::json& record, const char* list,
                                       const char* key) {
    auto found = record.find(list);
    if (found == record.end() || !found->is_array() || found->empty()) return std::nullopt;
    const auto& first = found->front();
    if (!first.is_object() || !first.contains(key) || !first[key].is_string()) return std::nullopt;
    std::string value = TextRules::trimmed(first[key].get<std::string>());
    if (value.empty() || value.size() > 200) return std::nullopt;
    return value;
}

std::string nameOf(const nlohmann::json& record) {
    auto name = record.find("name");
    if (name == record.end() || !name->is_object()) return {};
    auto text = [&](const char* key) {
        return name->contains(key) && (*name)[key].is_string() ? (*name)[key].get<std::string>()
                                                               : std::string();
    };
    std::string composite = TextRules::trimmed(text("compositeName"));
    if (!composite.empty()) return composite;
    // Trimming removes the joining space when one part is missing, so "Ann" without a last name
    // stays "Ann". With both missing the result is empty, and readContactsFile drops the record.
    return TextRules::trimmed(text("firstName") + " " + text("lastName"));
}

// Here "from" is the offset to ask for next, and "count" is the size of this page, not the total.
// With 45 contacts, offset 40 and limit 20 give five items, from 45 and count 5. An offset past
// the end gives an empty page.
nlohmann::json page(const std::vector<nlohmann::json>& contacts, int64_t offset, int64_t limit) {
    nlohmann::json items = nlohmann::json::array();
    for (int64_t i = offset; i < int64_t(contacts.size()) && i < offset + limit; ++i)
        items.push_back(contacts[size_t(i)]);
    return {{"contacts", items}, {"from", offset + int64_t(items.size())}, {"count", items.size()}};
}

} // namespace

std::vector<ContactStore::AddressBookContact>
ContactsEndpoints::readContactsFile(const std::string& text) {
    std::vector<ContactStore::AddressBookContact> contacts;
    // Parsing without exceptions gives a discarded value on bad input, which is not an object, so
    // a broken file yields no contacts and no error.
    auto file = nlohmann::json::parse(text, nullptr, false);
    if (!file.is_object() || !file.contains("contacts") || !file["contacts"].is_array())
        return contacts;
    // Each element is Base64 text holding one JSON record. A record that fails at any step is
    // skipped without stopping the rest, and only accepted records count towards the limit.
    for (const auto& element : file["contacts"]) {
        if (!element.is_string() || int64_t(contacts.size()) >= kMaximumRecords) continue;
        auto bytes = platform::Base64::decode(element.get<std::string>());
        if (!bytes) continue;
        std::string json(bytes->begin(), bytes->end());
        if (!TextRules::isValidUTF8(json)) continue;
        auto record = nlohmann::json::parse(json, nullptr, false);
        if (!record.is_object()) continue;
        std::string name = nameOf(record);
        auto phone = firstString(record, "phones", "number");
        auto email = firstString(record, "emails", "address");
        // A contact needs a name and at least one way to reach the person.
        if (name.empty() || name.size() > 200 || (!phone && !email)) continue;
        // The hash depends only on the contact's content, so the same person gets the same one on
        // every upload, and a changed number gives a new one. The line breaks keep the fields
        // apart, so that text moved from one field to the next does not hash alike.
        std::string hash = platform::Digest::hexDigest(platform::DigestAlgorithm::SHA256,
                                                       name + "\n" + phone.value_or("") + "\n" +
                                                           email.value_or(""));
        contacts.push_back({hash.substr(0, 24), name, phone, email});
    }
    return contacts;
}

std::vector<nlohmann::json> ContactsEndpoints::contactsOf(const std::string& profileID,
                                                          const std::string& query) {
    // Matches anywhere in the name, ignoring ASCII case: "an" fits both "Anna" and "Joanna". An
    // empty query fits everyone.
    auto fits = [&](const std::string& name) {
        return query.empty() || platform::lowercasedASCII(name).find(
                                    platform::lowercasedASCII(query)) != std::string::npos;
    };
    std::vector<nlohmann::json> contacts;
    std::set<std::string> memberEmails;
    for (const auto& member : context_.members.withAccounts()) {
        // Must come before the skip below. The addresses of the member himself, of the concierge
        // and of members the query leaves out are needed too, or their address book entries would
        // appear as people to invite.
        if (member.email) memberEmails.insert(platform::lowercasedASCII(*member.email));
        if (member.profileID == profileID || member.profileID == SampleDirectory::kConciergeID ||
            !fits(member.name())) {
            continue;
        }
        int64_t unread = 0;
        // The store's lookup only finds a chat, unlike ChatService::oneToOne, which makes one;
        // listing contacts therefore creates no chats. Without a chat the count stays 0.
        if (auto chat = context_.chats.oneToOne(profileID, member.profileID))
            unread = context_.chats.summary(*chat, profileID).unreadMessages;
        contacts.push_back({{"contactId", member.profileID},
                            {"contactHash", platform::Digest::hexDigest(
                                                platform::DigestAlgorithm::SHA256, member.profileID)
                                                .substr(0, 24)},
                            {"description", ""},
                            {"displayName", member.name()},
                            {"pictureUrl", ProfileJSON::avatarURL(member, context_.origin)},
                            {"profileId", member.profileID},
                            {"status", "MEMBER"},
                            {"isChatReady", true},
                            {"unreadMessages", unread}});
    }
    for (const auto& contact : context_.contacts.addressBook(profileID)) {
        // Members are recognised by e-mail alone, so an entry with only a phone number stays in
        // the list even if its owner has joined.
        if (contact.email && memberEmails.contains(platform::lowercasedASCII(*contact.email)))
            continue;
        if (!fits(contact.displayName)) continue;
        // The prefix marks the id as an address book entry; there is no profileId, as this person
        // has no profile.
        contacts.push_back({{"contactId", "abk_" + contact.contactHash},
                            {"contactHash", contact.contactHash},
                            {"description", contact.phone.value_or("")},
                            {"displayName", contact.displayName},
                            {"status", "INVITE"},
                            {"isChatReady", false},
                            {"unreadMessages", 0}});
    }
    return contacts;
}

void ContactsEndpoints::addRoutes(ApiRouter& router) {
    router.add("GET", "contacts/", kMember, [this](ApiRequest& request) {
        auto answer = page(contactsOf(request.profileID(), ""), Paging::offset(request),
                           Paging::limit(request));
        answer["invite_text"] = kInviteText;
        return ApiAnswer(answer);
    });
    // Without "q" this gives the same contacts as the plain list, but no invitation text.
    router.add("GET", "contacts/search/", kMember, [this](ApiRequest& request) {
        return ApiAnswer(page(contactsOf(request.profileID(), request.text("q").value_or("")),
                              Paging::offset(request), Paging::limit(request)));
    });
    router.add("POST", "contacts/request-approval/", kMember, [this](ApiRequest& request) {
        // Lowercased before it is checked and stored, so a client may send the digest in capitals;
        // the upload lowercases its own field in the same way.
        std::string fileHash = platform::lowercasedASCII(request.requiredText("fileHash"));
        bool isMD5 = fileHash.size() == 32 &&
                     fileHash.find_first_not_of("0123456789abcdef") == std::string::npos;
        if (!isMD5) throw ApiError::invalidParameter("fileHash", "must be an MD5 digest");
        int64_t count = request.integer("count", 0);
        // A missing size becomes 0 and is refused below, while a missing count passes as 0.
        int64_t size = request.integer("fileSize", 0);
        if (count < 0 || count > kMaximumRecords)
            throw ApiError::invalidParameter("count", "is out of range");
        if (size <= 0) throw ApiError::invalidParameter("fileSize", "is out of range");
        if (size > int64_t(kMaximumFileBytes))
            throw ApiError(ApiError::kFileTooLarge, "The contacts file may be at most 8 MB.");
        auto approval = context_.contacts.approve(request.profileID(), fileHash, size, count);
        return ApiAnswer(
            {{"approval", {{"fileHash", approval.fileHash}, {"approvalId", approval.approvalID}}}});
    });
    router.add(
        "POST", "contacts/", kMember,
        [this](ApiRequest& request) {
            std::string approvalID = request.requiredText("approvalId");
            // The id's form is checked before the lookup, and later the id becomes part of the
            // stored file's name. The approval is sought under the caller's own profile, and one
            // already used for an upload is refused.
            auto approval = TextRules::isIdentifier(approvalID)
                                ? context_.contacts.approval(request.profileID(), approvalID)
                                : std::nullopt;
            if (!approval || approval->uploaded)
                throw ApiError("APPROVAL_INVALID", "Ask for a new approval before uploading.");
            auto file = request.file("fileContent");
            if (!file) throw ApiError::invalidParameter("fileContent", "is required");
            // The size is checked before the digest is computed, so an oversized file is not
            // hashed.
            if (file->content->size() > kMaximumFileBytes)
                throw ApiError(ApiError::kFileTooLarge, "The contacts file may be at most 8 MB.");
            std::string digest =
                platform::Digest::hexDigest(platform::DigestAlgorithm::MD5, *file->content);
            // The digest is computed from the bytes received, so the client's own claim is not
            // enough. Digest, length and the repeated fileHash field must all agree with the
            // approval before anything is stored.
            if (digest != approval->fileHash ||
                int64_t(file->content->size()) != approval->fileSize ||
                platform::lowercasedASCII(request.requiredText("fileHash")) != approval->fileHash) {
                throw ApiError("FILE_MISMATCH", "The file is not the one that was approved.");
            }
            std::string fileName = approvalID + ".json";
            context_.storeUpload("contacts", fileName, request.profileID(), "contacts",
                                 *file->content);
            // A file that matches its approval but holds no usable record is still accepted, with
            // an empty list of contacts.
            context_.contacts.storeUpload(request.profileID(), approvalID,
                                          readContactsFile(*file->content));
            return ApiAnswer();
        },
        ApiRouter::kMaximumUploadBytes);
}

} // namespace server
