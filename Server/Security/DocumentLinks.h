#pragma once

#include <string>

namespace server {

// Links to a syndicate's protected documents that carry a member's access, for a reader that
// sends no session with them: the member's id and a keyed digest of it with the document's path,
// under a key made at every start and kept nowhere. Following a link still asks whether its member
// has access then, so a link handed on or kept opens nothing its member may not see.
class DocumentLinks {
public:
    DocumentLinks();

    // "?member=<id>&access=<digest>", to follow the document's path.
    std::string query(const std::string& profileID, const std::string& path) const;
    bool verifies(const std::string& profileID, const std::string& path,
                  const std::string& access) const;

private:
    std::string digest(const std::string& profileID, const std::string& path) const;

    const std::string key_;
};

} // namespace server
