/*
 * Maps rows of the members table to MemberRecord and back, and keeps password digests and Google
 * token links beside them. Reads of whole members share one column list and one mapping function,
 * so those two must change together. Writing is split: insert() creates the row with its identity
 * columns and hands the rest to update(), while passwords have their own pair of methods and never
 * enter a MemberRecord.
 */
#include "Server/Store/MemberStore.h"

#include "Platform/Foundation/StringUtils.h"
#include "Server/Core/ApiError.h"
#include "Server/Core/TextRules.h"
#include "Server/Store/ServerDatabase.h"

namespace server {

namespace {

// The order here is a contract with recordFrom(), which reads by position; a new column goes at
// the end, or the indexes there shift. The trailing space lets callers append their WHERE clause
// directly.
constexpr const char* kMemberColumns =
    "SELECT profile_id, email, first_name, last_name, headline, summary, country_code, "
    "phone_number, company_name, firm_id, avatar, investor_level, investor_type, tags, "
    "accredited, has_account, wizard_completed, created FROM members ";

// LIKE with "\" as the escape, so "%" and "_" in a query match only themselves.
std::string likePattern(const std::string& query) {
    // The surrounding "%" signs make it a substring match. A query of "50%_A" becomes "%50\%\_a%",
    // lowercased because the columns it is compared with go through lower(). An empty query gives
    // "%%", which matches any text.
    std::string pattern = "%";
    for (char c : platform::lowercasedASCII(query)) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

// Shared by search() and searchCount(), so the total agrees with the pages. The pattern is bound
// once as ?1 and used three times, hence the numbered parameters. coalesce() turns a missing
// headline or company into empty text, since a LIKE on NULL yields NULL rather than false. The
// brackets keep the exclusion of the one fixed profile applied to all three alternatives.
constexpr const char* kSearchCondition =
    "WHERE (lower(first_name || ' ' || last_name) LIKE ?1 ESCAPE '\\' "
    "OR lower(coalesce(headline, '')) LIKE ?1 ESCAPE '\\' "
    "OR lower(coalesce(company_name, '')) LIKE ?1 ESCAPE '\\') "
    "AND profile_id <> 'prof_qvconcierge' ";

} // namespace

MemberRecord MemberStore::recordFrom(const DatabaseRow& row) {
    MemberRecord member;
    member.profileID = row.text(0);
    member.email = row.optionalText(1);
    member.firstName = row.text(2);
    member.lastName = row.text(3);
    member.headline = row.optionalText(4);
    member.summary = row.optionalText(5);
    member.countryCode = row.optionalText(6);
    member.phoneNumber = row.optionalText(7);
    member.companyName = row.optionalText(8);
    member.firmID = row.optionalText(9);
    member.avatar = row.optionalText(10);
    member.investorLevel = row.optionalText(11);
    member.investorType = row.optionalText(12);
    // Tags and wizard steps are each stored as one comma-joined text, so a single entry must not
    // contain a comma: "a,b" would come back as two entries.
    member.tags = TextRules::commaSeparated(row.text(13));
    member.accredited = row.integer(14) != 0;
    member.hasAccount = row.integer(15) != 0;
    member.wizardCompleted = TextRules::commaSeparated(row.text(16));
    member.created = row.integer(17);
    return member;
}

void MemberStore::insert(const MemberRecord& member) {
    database_.transaction([&] {
        // The lookup runs inside the same transaction as the INSERT, and the throw leaves it
        // before anything is written. A member without an e-mail skips the check, so any number of
        // such profiles can exist.
        if (member.email && findByEmail(*member.email))
            throw ApiError("EMAIL_TAKEN", "This e-mail address already belongs to a member.");
        database_.execute("INSERT INTO members (profile_id, email, accredited, has_account, "
                          "created) VALUES (?, ?, ?, ?, ?)",
                          {member.profileID, ServerDatabase::nullable(member.email),
                           int64_t(member.accredited), int64_t(member.hasAccount), member.created});
        // Fills in the remaining profile columns of the row just created, so their list is kept in
        // one place. The row has to exist first, because update() only changes a row it finds by
        // profile ID.
        update(member);
    });
}

void MemberStore::update(const MemberRecord& member) {
    using D = ServerDatabase;
    // Replaces the whole profile rather than merging: an empty optional is written as NULL and
    // clears what was stored. To change one field, load the record with find(), edit it and pass
    // it back complete. An unknown profile ID matches no row and passes silently.
    database_.execute(
        "UPDATE members SET first_name = ?, last_name = ?, headline = ?, summary = ?, "
        "country_code = ?, phone_number = ?, company_name = ?, firm_id = ?, avatar = ?, "
        "investor_level = ?, investor_type = ?, tags = ?, accredited = ?, wizard_completed = ? "
        "WHERE profile_id = ?",
        {member.firstName, member.lastName, D::nullable(member.headline),
         D::nullable(member.summary), D::nullable(member.countryCode),
         D::nullable(member.phoneNumber), D::nullable(member.companyName),
         D::nullable(member.firmID), D::nullable(member.avatar), D::nullable(member.investorLevel),
         D::nullable(member.investorType), TextRules::joined(member.tags, ","),
         int64_t(member.accredited), TextRules::joined(member.wizardCompleted, ","),
         member.profileID});
}

std::optional<MemberRecord> MemberStore::find(const std::string& profileID) {
    auto row =
        database_.queryOne(std::string(kMemberColumns) + "WHERE profile_id = ?", {profileID});
    if (!row) return std::nullopt;
    return recordFrom(*row);
}

std::optional<MemberRecord> MemberStore::findByEmail(const std::string& email) {
    auto row = database_.queryOne(std::string(kMemberColumns) + "WHERE email = ?", {email});
    if (!row) return std::nullopt;
    return recordFrom(*row);
}

std::vector<MemberRecord> MemberStore::findAll(const std::vector<std::string>& profileIDs) {
    std::vector<MemberRecord> members;
    // One lookup per ID keeps the caller's order, which a single IN query would not promise.
    // Unknown IDs are dropped and repeated ones repeat, so the result can't be matched to the
    // input by index.
    for (const auto& profileID : profileIDs)
        if (auto member = find(profileID)) members.push_back(std::move(*member));
    return members;
}

std::vector<MemberRecord> MemberStore::inFirm(const std::string& firmID) {
    std::vector<MemberRecord> members;
    for (const auto& row : database_.query(std::string(kMemberColumns) +
                                               "WHERE firm_id = ? ORDER BY last_name, first_name",
                                           {firmID}))
        members.push_back(recordFrom(row));
    return members;
}

std::vector<MemberRecord> MemberStore::search(const std::string& query, int64_t offset,
                                              int64_t limit) {
    std::vector<MemberRecord> members;
    // profile_id settles ties between equal names; without it, rows could swap between two queries
    // and show up on two pages or on none. With offset 20 and limit 10, this returns matches 21 to
    // 30.
    for (const auto& row : database_.query(std::string(kMemberColumns) + kSearchCondition +
                                               "ORDER BY last_name, first_name, profile_id "
                                               "LIMIT ?2 OFFSET ?3",
                                           {likePattern(query), limit, offset}))
        members.push_back(recordFrom(row));
    return members;
}

int64_t MemberStore::searchCount(const std::string& query) {
    // count(*) without GROUP BY yields exactly one row even when nothing matches, so the result
    // can be dereferenced without a check.
    return database_
        .queryOne(std::string("SELECT count(*) FROM members ") + kSearchCondition,
                  {likePattern(query)})
        ->integer(0);
}

std::vector<MemberRecord> MemberStore::withAccounts() {
    std::vector<MemberRecord> members;
    for (const auto& row : database_.query(std::string(kMemberColumns) +
                                           "WHERE has_account = 1 ORDER BY last_name, first_name"))
        members.push_back(recordFrom(row));
    return members;
}

void MemberStore::setPassword(const std::string& profileID, const PasswordHasher::Digest& digest) {
    // Salt, hash and iteration count are replaced together, since a hash can only be checked with
    // the salt and count it was made with.
    database_.execute("UPDATE members SET password_salt = ?, password_hash = ?, "
                      "password_iterations = ? WHERE profile_id = ?",
                      {digest.salt, digest.hash, digest.iterations, profileID});
}

std::optional<PasswordHasher::Digest> MemberStore::password(const std::string& profileID) {
    // The NULL test makes a profile that has no password look the same as one that doesn't exist:
    // both give nullopt.
    auto row = database_.queryOne("SELECT password_salt, password_hash, password_iterations "
                                  "FROM members WHERE profile_id = ? AND password_hash IS NOT NULL",
                                  {profileID});
    if (!row) return std::nullopt;
    return PasswordHasher::Digest{row->text(0), row->text(1), row->integer(2)};
}

void MemberStore::linkGoogleToken(const std::string& tokenDigest, const std::string& profileID) {
    database_.execute("INSERT INTO google_accounts (token_digest, profile_id) VALUES (?, ?)",
                      {tokenDigest, profileID});
}

std::optional<std::string> MemberStore::profileForGoogleToken(const std::string& tokenDigest) {
    // Gives only the profile ID; the lookup uses the digest exactly as linkGoogleToken() stored
    // it, so both callers must derive it the same way.
    auto row = database_.queryOne("SELECT profile_id FROM google_accounts WHERE token_digest = ?",
                                  {tokenDigest});
    if (!row) return std::nullopt;
    return row->text(0);
}

} // namespace server
