/*
 * Builds the firms and people of the sample world in memory, once, when shared() is first called,
 * and only reads them after that. The constructor's order matters: firms come first because people
 * copy a firm's id, name and country, and the account members come before the generated profiles
 * so that no profile takes a member's id. Each step draws from its own fixed seed, so extra draws
 * in one do not shift the numbers of the next. Positions in people_ carry meaning: the concierge
 * is 0, the account members follow in table order, and the generated profiles come last.
 */
#include "Server/Content/SampleDirectory.h"

#include "Server/Content/SampleNames.h"
#include "Server/Content/SampleRandom.h"
#include "Server/Content/Vocabulary.h"
#include "Server/Core/ServerTime.h"
#include "Server/Media/MediaPaths.h"

#include <cstdio>
#include <set>

namespace server {

namespace {

// Drawn by position, so adding, removing or reordering entries changes which firms get which
// country. The draw is independent of the city's name.
const std::vector<std::string> kCountries = {"GB", "US", "DE", "CH", "SG", "NL",
                                             "SE", "CA", "AU", "JP", "FR", "IE"};

const std::vector<std::string> kLeafTypes = {
    "QVIT_PENSION_FUND", "QVIT_ENDOWMENT",  "QVIT_SINGLE_FAMILY_OFFICE",
    "QVIT_INSURER",      "QVIT_HEDGE_FUND", "QVIT_PRIVATE_EQUITY",
    "QVIT_LONG_ONLY",    "QVIT_CONSULTANT", "QVIT_MULTI_FAMILY_OFFICE"};

// One row of the account table. A row's place decides its position in people_: the first row
// becomes person 1, after the concierge.
struct MemberSeed {
    const char* first;
    const char* last;
    const char* title;
    // A zero-based position in firms_, used without a bounds check, so it must stay below 24; 0
    // means firm_0001.
    size_t firm;
    // Null leaves the person without a password, though the account flag is still set.
    const char* password;
    bool accredited;
    // Without them the profile editor offers the wizard's type and level choosers.
    bool typeAndLevel = true;
    const char* phoneNumber = nullptr;
};

// The members with accounts. Their passwords are sample data for trying the client; they are
// hashed when the data folder is created and listed in its sign-in sheet.
const std::vector<MemberSeed> kMembers = {
    {"Liora", "Vantresse", "Chief Investment Officer", 0, "Harbor-Lantern-47", true},
    {"Caspian", "Aldermere", "Senior Portfolio Manager", 1, "Copper-Meadow-19", true},
    {"Odalys", "Firthwood", "Head of Private Markets", 2, "Quiet-Summit-82", true},
    {"Bertil", "Sandquell", "Research Analyst", 0, "Silver-Orchard-36", false},
    {"Ines", "Corraway", "Managing Partner", 3, "Amber-Crossing-58", true, false},
    {"Theron", "Wexmoor", "Head of Real Assets", 4, "Granite-Harbor-64", true, true,
     "+14155550123"},
    {"Saoirse", "Pellamont", "Investment Director", 5, nullptr, true},
    {"Radomir", "Ashvale", "Deputy Chief Investment Officer", 6, nullptr, true},
    {"Junia", "Thornquist", "Head of Sustainable Investing", 7, nullptr, true},
    {"Emeric", "Valdane", "Principal", 8, nullptr, true},
    {"Talvi", "Brennock", "Trustee", 9, nullptr, true},
};

// Picks until the set holds count different slugs, so a repeated pick costs an extra draw and the
// result comes back sorted. The vocabulary must hold at least count distinct slugs, or the loop
// does not end.
std::vector<std::string> someTags(SampleRandom& random, size_t count) {
    auto slugs = Vocabulary::tagSlugs();
    std::set<std::string> chosen;
    while (chosen.size() < count)
        chosen.insert(random.pick(slugs));
    return {chosen.begin(), chosen.end()};
}

} // namespace

const SampleDirectory& SampleDirectory::shared() {
    // A function-local static is built on first use, once even with several threads, and lives
    // until the program ends, so references into it stay valid. The build reads namespace-level
    // tables such as kMembers, so it must not be triggered from another file's static initialiser.
    static const SampleDirectory directory;
    return directory;
}

SampleDirectory::SampleDirectory() {
    addFirms();
    addMembers();
    addProfiles();
}

void SampleDirectory::addFirms() {
    SampleRandom random(0x51F1A5);
    std::set<std::string> names;
    while (firms_.size() < 24) {
        std::string name = SampleNames::firmName(random);
        // A repeated name is dropped before an id is given out, so the ids run from firm_0001 to
        // firm_0024 without gaps.
        if (!names.insert(name).second) continue;
        char id[16];
        std::snprintf(id, sizeof id, "firm_%04zu", firms_.size() + 1);
        std::string city = SampleNames::place(random);
        // A braced list is evaluated from left to right, so the country is drawn before the tags;
        // moving fields around would change the sample data.
        firms_.push_back({id, name, city, random.pick(kCountries),
                          name +
                              " invests for the long term across public and private markets "
                              "from its office in " +
                              city + ".",
                          someTags(random, 3)});
    }
}

void SampleDirectory::addMembers() {
    SampleRandom random(0xA11CE5);
    int64_t joined = ServerTime::fromCalendar(2024, 3, 4, 9);

    // The concierge must be pushed first: loops over the account members start at position 1 to
    // pass over it.
    Person concierge;
    concierge.record.profileID = kConciergeID;
    concierge.record.email = "concierge@quovana.example";
    concierge.record.firstName = "Quovana";
    concierge.record.lastName = "Concierge";
    concierge.record.headline = "Your introductions desk";
    concierge.record.summary = "Ask the concierge for an introduction to any member.";
    concierge.record.avatar = MediaPaths::picture("logo", kConciergeID);
    concierge.record.hasAccount = true;
    concierge.record.accredited = true;
    concierge.record.created = joined;
    people_.push_back(concierge);

    for (const auto& seed : kMembers) {
        const Firm& firm = firms_[seed.firm];
        Person person;
        MemberRecord& member = person.record;
        // slugOf turns the underscore into a hyphen, and the loop below turns hyphens back, so
        // Liora Vantresse becomes prof_liora_vantresse.
        member.profileID = "prof_" + SampleNames::slugOf(std::string(seed.first) + "_" + seed.last);
        for (char& c : member.profileID)
            if (c == '-') c = '_';
        member.email = SampleNames::emailLocalPart(seed.first, seed.last) + "@members.example";
        member.firstName = seed.first;
        member.lastName = seed.last;
        member.headline = seed.title;
        member.summary = std::string(seed.first) + " is " + seed.title + " at " + firm.name +
                         " and writes about allocation and manager selection.";
        member.countryCode = firm.countryCode;
        member.companyName = firm.name;
        member.firmID = firm.firmID;
        member.avatar = MediaPaths::picture("avatar", member.profileID);
        member.investorLevel = seed.accredited ? "QVROLE_0100_EXPERIENCED" : "QVROLE_0200_JUNIOR";
        member.investorType = random.pick(kLeafTypes);
        // The type is drawn above even for a row that drops it here, so the tags and types of the
        // rows after it do not depend on this flag.
        if (!seed.typeAndLevel) {
            member.investorLevel.reset();
            member.investorType.reset();
        }
        if (seed.phoneNumber) member.phoneNumber = seed.phoneNumber;
        member.tags = someTags(random, 4);
        member.accredited = seed.accredited;
        member.hasAccount = true;
        member.wizardCompleted = {"QVSUW_STEP0100_EMAIL",         "QVSUW_STEP0200_NAME",
                                  "QVSUW_STEP_0300_SENIORITY",    "QVSUW_STEP_0400_TITLE",
                                  "QVSUW_STEP_0500_INVESTORTYPE", "QVSUW_STEP_0600_TAGS",
                                  "QVSUW_STEP_0700_PICTURE"};
        // One day in microseconds for each person already listed, the concierge included: the
        // first table row is dated one day after joined, the eleventh eleven days after.
        member.created = joined + int64_t(people_.size()) * 86400000000;
        if (seed.password) person.password = seed.password;
        people_.push_back(person);
    }
}

void SampleDirectory::addProfiles() {
    SampleRandom random(0xB0B5);
    std::set<std::string> ids;
    // Starting from the ids already in use keeps a generated profile from sharing an id with an
    // account member.
    for (const auto& person : people_)
        ids.insert(person.record.profileID);
    const auto& titles = Vocabulary::jobTitles();
    // The limit counts everybody: the concierge and eleven table rows are already there, which
    // leaves 24 profiles to generate.
    while (people_.size() < 36) {
        Person person;
        MemberRecord& member = person.record;
        member.firstName = SampleNames::firstName(random);
        member.lastName = SampleNames::lastName(random);
        member.profileID = "prof_" + SampleNames::slugOf(member.firstName + " " + member.lastName);
        for (char& c : member.profileID)
            if (c == '-') c = '_';
        // A taken id discards the person and draws a new name, before any number is spent on the
        // firm, title or tags.
        if (!ids.insert(member.profileID).second) continue;
        const Firm& firm = random.pick(firms_);
        member.headline = random.pick(titles);
        member.summary = member.firstName + " has spent two decades in institutional investing.";
        member.countryCode = firm.countryCode;
        member.companyName = firm.name;
        member.firmID = firm.firmID;
        member.avatar = MediaPaths::picture("avatar", member.profileID);
        member.investorLevel = "QVROLE_0100_EXPERIENCED";
        member.investorType = random.pick(kLeafTypes);
        member.tags = someTags(random, 3);
        member.accredited = true;
        member.created = ServerTime::fromCalendar(2024, 1, 8);
        people_.push_back(person);
    }
}

// Returns a pointer into firms_, owned by the directory, or null for an unknown id. The search is
// linear, which 24 firms allow.
const SampleDirectory::Firm* SampleDirectory::firm(const std::string& firmID) const {
    for (const auto& firm : firms_)
        if (firm.firmID == firmID) return &firm;
    return nullptr;
}

// Selects by the account flag and keeps the order of people_.
std::vector<std::string> SampleDirectory::profileOnlyIDs() const {
    std::vector<std::string> ids;
    for (const auto& person : people_)
        if (!person.record.hasAccount) ids.push_back(person.record.profileID);
    return ids;
}

} // namespace server
