/*
 * Builds the JSON text by hand, one Base64 string per contact, and writes it into a fresh folder
 * with a random name under the contacts folder. Both folders are restricted before the file is
 * written, and a failure at any step reaches the completion as an error without a path. Removal
 * deletes that whole random folder, after checking that the path has the shape a save produces.
 */
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookSerializationService.h"

#include "Platform/Foundation/ApplicationFolders.h"
#include "Platform/Foundation/Base64.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/UUID.h"

#include <system_error>

namespace {

constexpr const char* kSerializedContactsFileName = "contacts.json";

// Creates the folder, missing parents included, readable by the owner only.
std::optional<QVError> createPrivateContactsFolder(const std::filesystem::path& path) {
    if (auto error = platform::FileManager::createDirectories(path)) return error;
    std::error_code code;
    // Replacing the permissions, rather than adding to them, also strips group and other access
    // from a folder that already existed.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, code);
    if (code) return platform::FileManager::errorWithCode(code.value(), path);
    return std::nullopt;
}

} // namespace

void QVAddressBookSerializationService::saveContactsDataToFileWithCompletion(
    const std::vector<platform::AddressBookContact>& contacts, const Completion& completion) {
    std::string text = "{\"contacts\":[";
    for (const auto& contact : contacts)
        text += stringForContact(contact);
    // Each element brings its own comma, so the last one is cut. With no contacts, or none that
    // could be serialized, the text still ends in "[" and the result is the valid {"contacts":[]}.
    if (text.back() == ',') text.pop_back();
    text += "]}";

    auto root = contactsFolder();
    if (auto error = createPrivateContactsFolder(root)) {
        completion(std::nullopt, std::move(error));
        return;
    }
    // The file name is fixed, so the random folder is what keeps two saved files apart.
    auto chunkFolder = root / platform::UUID::random().UUIDString();
    if (auto error = createPrivateContactsFolder(chunkFolder)) {
        completion(std::nullopt, std::move(error));
        return;
    }
    auto file = chunkFolder / kSerializedContactsFileName;
    // After a failed write the new folder is removed here, because the caller gets no path to
    // remove it by.
    if (auto error = platform::FileManager::writeAtomically(file, text)) {
        (void)platform::FileManager::remove(chunkFolder);
        completion(std::nullopt, std::move(error));
        return;
    }
    completion(file, std::nullopt);
}

std::string
QVAddressBookSerializationService::stringForContact(const platform::AddressBookContact& contact) {
    std::string record;
    try {
        record = contact.jsonRecord().dump();
    } catch (const nlohmann::json::exception&) {
        // Text that is not UTF-8 cannot be written as JSON; the contact is left out.
        return {};
    }
    // Base64 contains neither quotes nor backslashes, so the record needs no JSON escaping.
    return "\"" + platform::Base64::encode(record) + "\",";
}

void QVAddressBookSerializationService::removeContactsFile(
    const std::filesystem::path& file) const {
    // A whole folder is about to be deleted, so the path must be <contacts folder>/<some
    // folder>/contacts.json; a contacts.json lying directly in the contacts folder is refused by
    // the second check.
    if (file.filename() != kSerializedContactsFileName) return;
    auto chunkFolder = file.parent_path();
    if (chunkFolder.parent_path() != contactsFolder()) return;
    (void)platform::FileManager::remove(chunkFolder);
}

std::filesystem::path QVAddressBookSerializationService::contactsFolder() const {
    return folder.empty() ? platform::ApplicationFolders::temporary() / "Contacts" : folder;
}
