/*
 * Holds the SQL that builds the database and hands it out by version number.
 * ServerDatabase::migrate() asks for each version above the file's own, up to kVersion, and runs
 * the text in the transaction that records the number. Tables with a member's data refer to
 * members, and chat_members and chat_entries refer to chats, so with foreign keys on the parent
 * row has to be inserted first. A further version needs its own script, a branch in migrationTo()
 * and a higher kVersion.
 */
#include "Server/Store/ServerSchema.h"

#include <stdexcept>

namespace server {

namespace {

// Files already at version 1 do not run this text again, so a table change belongs in a new
// migration. E-mails differing only in ASCII letter case collide, yet many members may have NULL
// there. A member has one bookmark per item, but may hold several opinions on it if their kinds
// differ. AUTOINCREMENT never reuses the seq of a deleted row, so later rows sort after earlier
// ones. No reference cascades: a member cannot be deleted while rows still refer to it. An entry's
// sender_id is not a reference, so it need not match a member.
constexpr const char* kVersion1 = R"SQL(
CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);

CREATE TABLE members (
    profile_id TEXT PRIMARY KEY,
    email TEXT UNIQUE COLLATE NOCASE,
    password_salt TEXT,
    password_hash TEXT,
    password_iterations INTEGER,
    first_name TEXT NOT NULL DEFAULT '',
    last_name TEXT NOT NULL DEFAULT '',
    headline TEXT,
    summary TEXT,
    country_code TEXT,
    phone_number TEXT,
    company_name TEXT,
    firm_id TEXT,
    avatar TEXT,
    investor_level TEXT,
    investor_type TEXT,
    tags TEXT NOT NULL DEFAULT '',
    accredited INTEGER NOT NULL DEFAULT 0,
    has_account INTEGER NOT NULL DEFAULT 0,
    wizard_completed TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL
);
CREATE INDEX members_by_firm ON members (firm_id);

CREATE TABLE google_accounts (
    token_digest TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES members (profile_id)
);

CREATE TABLE sessions (
    token_digest TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES members (profile_id),
    auth_key TEXT NOT NULL,
    client_uuid TEXT NOT NULL,
    created INTEGER NOT NULL
);
CREATE INDEX sessions_by_member ON sessions (profile_id);

CREATE TABLE devices (
    profile_id TEXT PRIMARY KEY REFERENCES members (profile_id),
    timezone TEXT,
    country TEXT,
    wifi_name TEXT,
    device_name TEXT,
    updated INTEGER NOT NULL
);

CREATE TABLE phone_confirmations (
    profile_id TEXT PRIMARY KEY REFERENCES members (profile_id),
    phone_number TEXT NOT NULL,
    code_digest TEXT NOT NULL,
    attempts INTEGER NOT NULL DEFAULT 0,
    expires INTEGER NOT NULL
);

CREATE TABLE settings (
    profile_id TEXT NOT NULL REFERENCES members (profile_id),
    code TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (profile_id, code)
);

CREATE TABLE bookmarks (
    bookmark_id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES members (profile_id),
    item_id TEXT NOT NULL,
    item_type TEXT NOT NULL,
    created INTEGER NOT NULL,
    UNIQUE (profile_id, item_id)
);

CREATE TABLE opinions (
    profile_id TEXT NOT NULL REFERENCES members (profile_id),
    item_id TEXT NOT NULL,
    kind TEXT NOT NULL,
    comment TEXT,
    created INTEGER NOT NULL,
    PRIMARY KEY (profile_id, item_id, kind)
);

CREATE TABLE responses (
    profile_id TEXT NOT NULL REFERENCES members (profile_id),
    item_id TEXT NOT NULL,
    state TEXT NOT NULL,
    updated INTEGER NOT NULL,
    PRIMARY KEY (profile_id, item_id)
);

CREATE TABLE notifications (
    seq INTEGER PRIMARY KEY AUTOINCREMENT,
    notification_id TEXT NOT NULL UNIQUE,
    profile_id TEXT NOT NULL REFERENCES members (profile_id),
    audience TEXT NOT NULL,
    is_read INTEGER NOT NULL DEFAULT 0,
    body TEXT NOT NULL
);
CREATE INDEX notifications_by_member ON notifications (profile_id, audience, seq);

CREATE TABLE chats (
    chat_id TEXT PRIMARY KEY,
    is_group INTEGER NOT NULL,
    title TEXT,
    created INTEGER NOT NULL
);

CREATE TABLE chat_members (
    chat_id TEXT NOT NULL REFERENCES chats (chat_id),
    profile_id TEXT NOT NULL REFERENCES members (profile_id),
    last_read_seq INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (chat_id, profile_id)
);
CREATE INDEX chat_members_by_member ON chat_members (profile_id);

CREATE TABLE chat_entries (
    seq INTEGER PRIMARY KEY AUTOINCREMENT,
    entry_id TEXT NOT NULL UNIQUE,
    chat_id TEXT NOT NULL REFERENCES chats (chat_id),
    sender_id TEXT NOT NULL,
    kind TEXT NOT NULL,
    body TEXT NOT NULL,
    sent INTEGER NOT NULL
);
CREATE INDEX chat_entries_by_chat ON chat_entries (chat_id, seq);

CREATE TABLE contact_approvals (
    approval_id TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES members (profile_id),
    file_hash TEXT NOT NULL,
    file_size INTEGER NOT NULL,
    record_count INTEGER NOT NULL,
    uploaded INTEGER NOT NULL DEFAULT 0,
    created INTEGER NOT NULL
);

CREATE TABLE address_book (
    profile_id TEXT NOT NULL REFERENCES members (profile_id),
    contact_hash TEXT NOT NULL,
    display_name TEXT NOT NULL,
    phone TEXT,
    email TEXT,
    PRIMARY KEY (profile_id, contact_hash)
);

CREATE TABLE uploads (
    file_name TEXT PRIMARY KEY,
    profile_id TEXT NOT NULL REFERENCES members (profile_id),
    kind TEXT NOT NULL,
    size INTEGER NOT NULL,
    created INTEGER NOT NULL
);
)SQL";

} // namespace

// `version` is the version to reach, not the one the file has: 1 gives the script for a file at 0.
std::string ServerSchema::migrationTo(int32_t version) {
    if (version == 1) return kVersion1;
    // Raising kVersion to 2 without adding a branch would end here: migrate() would pass the
    // exception on and the database would not open.
    throw std::logic_error("No migration to schema version " + std::to_string(version));
}

} // namespace server
