/*
 * Turns a contact into its JSON record, section by section. Lists and the name, job and recordDate
 * objects are written even when empty, while a single optional value that is missing leaves no key
 * at all. The helpers above jsonRecord keep those rules the same for each section.
 */
#include "Platform/Device/AddressBookContact.h"

#include "Platform/Foundation/Base64.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/JSON.h"

#include <algorithm>

namespace platform {

namespace {

// Leaves the key out instead of writing null, so a reader can test for presence alone.
void putIfSet(nlohmann::json& object, const char* key, const std::optional<std::string>& value) {
    if (value) object[key] = *value;
}

// The fixed locale and time zone make the day independent of the device's settings. A moment at
// 23:30 on 1 March in a zone five hours behind GMT is written as 2 March.
std::string addressBookDay(QVDate date) {
    DateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd");
    formatter.setLocaleIdentifier("en_US_POSIX");
    formatter.setTimeZone("GMT");
    return formatter.stringFromDate(date);
}

// The caller picks the key of the value, so phones, e-mails and related persons share one shape:
// "number", "address" or "name" beside the optional labels.
nlohmann::json labeledValues(const std::vector<AddressBookContact::LabeledValue>& values,
                             const char* valueKey) {
    auto array = nlohmann::json::array();
    for (const auto& labeled : values) {
        nlohmann::json element = {{valueKey, labeled.value}};
        putIfSet(element, "originalLabel", labeled.originalLabel);
        putIfSet(element, "localizedLabel", labeled.localizedLabel);
        array.push_back(std::move(element));
    }
    return array;
}

// The match is exact and case-sensitive: "Twitter" passes through, "twitter" becomes "Unknown".
std::string socialNetworkName(const std::string& service) {
    static const std::vector<std::string> kKnown = {"Facebook", "Twitter", "LinkedIn", "Flickr",
                                                    "GameCenter"};
    return std::find(kKnown.begin(), kKnown.end(), service) != kKnown.end() ? service : "Unknown";
}

} // namespace

nlohmann::json AddressBookContact::jsonRecord() const {
    nlohmann::json record = nlohmann::json::object();
    record["recordID"] = recordID;
    // The chained assignment yields a reference to the object stored in the record, so the calls
    // below fill it in place.
    auto& nameObject = record["name"] = nlohmann::json::object();
    putIfSet(nameObject, "firstName", name.firstName);
    putIfSet(nameObject, "lastName", name.lastName);
    putIfSet(nameObject, "middleName", name.middleName);
    putIfSet(nameObject, "compositeName", name.compositeName);
    auto& jobObject = record["job"] = nlohmann::json::object();
    putIfSet(jobObject, "company", job.company);
    putIfSet(jobObject, "jobTitle", job.jobTitle);
    if (thumbnail) {
        // An image that gives no PNG data leaves the thumbnail key out, as if the contact had
        // none.
        if (auto png = thumbnail->pngData()) {
            record["thumbnail"] =
                Base64::encode(*png, Base64::LineBreaks::Every64CharactersWithCRLF);
        }
    }
    record["phones"] = labeledValues(phones, "number");
    record["emails"] = labeledValues(emails, "address");
    auto& addressArray = record["addresses"] = nlohmann::json::array();
    for (const auto& address : addresses) {
        nlohmann::json element = nlohmann::json::object();
        putIfSet(element, "street", address.street);
        putIfSet(element, "city", address.city);
        putIfSet(element, "state", address.state);
        putIfSet(element, "zip", address.zip);
        putIfSet(element, "country", address.country);
        putIfSet(element, "countryCode", address.countryCode);
        addressArray.push_back(std::move(element));
    }
    auto& profiles = record["socialProfiles"] = nlohmann::json::array();
    for (const auto& profile : socialProfiles) {
        nlohmann::json element = {{"socialNetwork", socialNetworkName(profile.service)}};
        putIfSet(element, "username", profile.username);
        putIfSet(element, "userIdentifier", profile.userIdentifier);
        putIfSet(element, "url", profile.url);
        profiles.push_back(std::move(element));
    }
    if (birthday) record["birthday"] = addressBookDay(*birthday);
    putIfSet(record, "note", note);
    record["websites"] = websites;
    record["relatedPersons"] = labeledValues(relatedPersons, "name");
    auto& linked = record["linkedRecordIDs"] = nlohmann::json::array();
    // Drops the record's own identifier and repeats, keeping first-seen order: for record 7, links
    // 7, 9, 9, 3 become [9, 3].
    for (int64_t linkedID : linkedRecordIDs) {
        if (linkedID != recordID &&
            std::find(linked.begin(), linked.end(), linkedID) == linked.end())
            linked.push_back(linkedID);
    }
    if (source)
        record["source"] = {{"sourceType", source->sourceType}, {"sourceID", source->sourceID}};
    auto& dates = record["recordDate"] = nlohmann::json::object();
    if (recordDate.creationDate) dates["creationDate"] = addressBookDay(*recordDate.creationDate);
    if (recordDate.modificationDate)
        dates["modificationDate"] = addressBookDay(*recordDate.modificationDate);
    return record;
}

} // namespace platform
