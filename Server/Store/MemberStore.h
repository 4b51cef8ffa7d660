#pragma once

#include "Server/Security/PasswordHasher.h"
#include "Server/Store/MemberRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace server {

class DatabaseRow;
class ServerDatabase;

// Members and profiles, their password digests and the Google stand-in tokens linked to them.
class MemberStore {
public:
    explicit MemberStore(ServerDatabase& database) : database_(database) {}

    // Throws ApiError when the e-mail address is taken.
    void insert(const MemberRecord& member);
    // Writes every profile field (not the e-mail, password or account flag).
    void update(const MemberRecord& member);
    std::optional<MemberRecord> find(const std::string& profileID);
    std::optional<MemberRecord> findByEmail(const std::string& email);
    // The members of `profileIDs` that exist, in the given order.
    std::vector<MemberRecord> findAll(const std::vector<std::string>& profileIDs);
    std::vector<MemberRecord> inFirm(const std::string& firmID);
    // Profiles whose name, headline or company holds `query` (ASCII case ignored), by name.
    std::vector<MemberRecord> search(const std::string& query, int64_t offset, int64_t limit);
    int64_t searchCount(const std::string& query);
    // Members who have an account, by name.
    std::vector<MemberRecord> withAccounts();

    void setPassword(const std::string& profileID, const PasswordHasher::Digest& digest);
    std::optional<PasswordHasher::Digest> password(const std::string& profileID);

    void linkGoogleToken(const std::string& tokenDigest, const std::string& profileID);
    std::optional<std::string> profileForGoogleToken(const std::string& tokenDigest);

private:
    static MemberRecord recordFrom(const DatabaseRow& row);

    ServerDatabase& database_;
};

} // namespace server
