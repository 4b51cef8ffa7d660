#pragma once

#include "Platform/Foundation/QVDate.h"
#include "Platform/UI/Image.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One person record of the device's address book, with every field the reader offers.
struct AddressBookContact {
    struct Name {
        std::optional<std::string> firstName;
        std::optional<std::string> lastName;
        std::optional<std::string> middleName;
        std::optional<std::string> compositeName;
    };
    struct Job {
        std::optional<std::string> company;
        std::optional<std::string> jobTitle;
    };
    // A phone number, an e-mail address or a related person, with its label.
    struct LabeledValue {
        std::string value;
        std::optional<std::string> originalLabel;
        std::optional<std::string> localizedLabel;
    };
    struct Address {
        std::optional<std::string> street;
        std::optional<std::string> city;
        std::optional<std::string> state;
        std::optional<std::string> zip;
        std::optional<std::string> country;
        std::optional<std::string> countryCode;
    };
    struct SocialProfile {
        // "Facebook", "Twitter", "LinkedIn", "Flickr", "GameCenter" or another service's name.
        std::string service;
        std::optional<std::string> username;
        std::optional<std::string> userIdentifier;
        std::optional<std::string> url;
    };
    struct Source {
        // The account that holds the record.
        std::string sourceType;
        int64_t sourceID = 0;
    };
    struct RecordDate {
        std::optional<QVDate> creationDate;
        std::optional<QVDate> modificationDate;
    };

    int64_t recordID = 0;
    Name name;
    Job job;
    std::optional<Image> thumbnail;
    std::vector<LabeledValue> phones;
    std::vector<LabeledValue> emails;
    std::vector<Address> addresses;
    std::vector<SocialProfile> socialProfiles;
    std::optional<QVDate> birthday;
    std::optional<std::string> note;
    std::vector<std::string> websites;
    std::vector<LabeledValue> relatedPersons;
    // Other records linked with this one.
    std::vector<int64_t> linkedRecordIDs;
    std::optional<Source> source;
    RecordDate recordDate;

    // The reader's JSON record of the contact: a key for each value the contact has; dates as
    // "yyyy-MM-dd" in GMT; the thumbnail as PNG in Base64 lines of 64 characters.
    nlohmann::json jsonRecord() const;
};

} // namespace platform
