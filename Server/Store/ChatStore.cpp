/*
 * Keeps chats, their members and their entries, where messages and events share one table and one
 * rising `seq`. That number orders the history, marks how far each member has read and so decides
 * what is unread; the `sent` time only serves display and the sorting of summaries. Appending
 * inserts a row and learns its `seq` from the database, and `appendRead` also moves the sender's
 * read mark. Summaries are built per chat from the last entries, the read mark and an unread
 * count.
 */
#include "Server/Store/ChatStore.h"

#include "Server/Security/SecureRandom.h"
#include "Server/Store/ServerDatabase.h"

#include <algorithm>

namespace server {

namespace {

// `entryFrom` reads these columns by position, so a change of order here must be made there too.
constexpr const char* kEntryColumns =
    "SELECT seq, entry_id, chat_id, sender_id, kind, body, sent FROM chat_entries ";

ChatStore::Entry entryFrom(const DatabaseRow& row) {
    // Parsing is told not to throw: malformed text gives a discarded value, which is no object and
    // becomes an empty one. One bad row thus cannot fail a whole page, and callers can rely on the
    // body being an object.
    auto body = nlohmann::json::parse(row.text(5), nullptr, false);
    return {row.integer(0), row.text(1), row.text(2),
            row.text(3),    row.text(4), body.is_object() ? body : nlohmann::json::object(),
            row.integer(6)};
}

} // namespace

ChatStore::Chat ChatStore::create(bool isGroup, const std::optional<std::string>& title,
                                  const std::vector<std::string>& members, int64_t created) {
    Chat chat{"chat_" + SecureRandom::hex(8), isGroup, title, created, {}};
    database_.transaction([&] {
        database_.execute(
            "INSERT INTO chats (chat_id, is_group, title, created) VALUES "
            "(?, ?, ?, ?)",
            {chat.chatID, int64_t(isGroup), ServerDatabase::nullable(title), created});
        addMembers(chat.chatID, members);
    });
    // Read back rather than copied from `members`, since the insert ignores duplicates and the
    // chat should list what was stored.
    chat.members = membersOf(chat.chatID);
    return chat;
}

std::vector<std::string> ChatStore::membersOf(const std::string& chatID) {
    std::vector<std::string> members;
    // Row ids grow as rows are inserted, so members come in the order they joined.
    for (const auto& row : database_.query("SELECT profile_id FROM chat_members WHERE chat_id = ? "
                                           "ORDER BY rowid",
                                           {chatID}))
        members.push_back(row.text(0));
    return members;
}

std::optional<ChatStore::Chat> ChatStore::find(const std::string& chatID) {
    auto row = database_.queryOne("SELECT chat_id, is_group, title, created FROM chats WHERE "
                                  "chat_id = ?",
                                  {chatID});
    if (!row) return std::nullopt;
    return Chat{row->text(0), row->integer(1) != 0, row->optionalText(2), row->integer(3),
                membersOf(chatID)};
}

std::optional<ChatStore::Chat> ChatStore::oneToOne(const std::string& firstProfileID,
                                                   const std::string& secondProfileID) {
    // The member table is joined once for each person, so a chat matches only if both are in it,
    // and the two ids may come in either order.
    auto row = database_.queryOne(
        "SELECT c.chat_id FROM chats c JOIN chat_members a ON a.chat_id = c.chat_id "
        "JOIN chat_members b ON b.chat_id = c.chat_id WHERE c.is_group = 0 AND "
        "a.profile_id = ? AND b.profile_id = ?",
        {firstProfileID, secondProfileID});
    if (!row) return std::nullopt;
    return find(row->text(0));
}

std::vector<std::string> ChatStore::chatIDsOf(const std::string& profileID) {
    std::vector<std::string> chats;
    for (const auto& row :
         database_.query("SELECT chat_id FROM chat_members WHERE profile_id = ?", {profileID}))
        chats.push_back(row.text(0));
    return chats;
}

std::optional<ChatStore::Entry> ChatStore::lastEntry(const std::string& chatID, bool messagesOnly) {
    // The latest entry is the one with the highest `seq`, not the latest `sent`.
    auto row = database_.queryOne(
        std::string(kEntryColumns) +
            (messagesOnly ? "WHERE chat_id = ? AND kind = 'message' " : "WHERE chat_id = ? ") +
            "ORDER BY seq DESC LIMIT 1",
        {chatID});
    if (!row) return std::nullopt;
    return entryFrom(*row);
}

// Read in one transaction, so the last message and the unread count belong to one moment.
ChatStore::Summary ChatStore::summary(const Chat& chat, const std::string& profileID) {
    // The display time starts as the creation time, so a chat without entries still has a place in
    // the sorted list.
    Summary summary{chat, std::nullopt, std::nullopt, 0, chat.created};
    database_.transaction([&] {
        summary.lastEntry = lastEntry(chat.chatID, false);
        summary.lastMessage = lastEntry(chat.chatID, true);
        // A count gives one row even when nothing matches, so the result can be used unchecked.
        // With a read mark of 7, others' messages at 8 and 9 and the member's own at 10, it is 2.
        summary.unreadMessages =
            database_
                .queryOne("SELECT count(*) FROM chat_entries WHERE chat_id = ? AND kind = "
                          "'message' AND sender_id <> ? AND seq > ?",
                          {chat.chatID, profileID, lastReadSeq(chat.chatID, profileID)})
                ->integer(0);
    });
    // Events move the chat up as well, not just messages.
    if (summary.lastEntry) summary.displayTime = summary.lastEntry->sent;
    return summary;
}

std::vector<ChatStore::Summary> ChatStore::summariesOf(const std::string& profileID) {
    std::vector<Summary> summaries;
    // The ids and the chats are read by separate queries, so a chat that can no longer be found is
    // left out.
    for (const auto& chatID : chatIDsOf(profileID))
        if (auto chat = find(chatID)) summaries.push_back(summary(*chat, profileID));
    std::sort(summaries.begin(), summaries.end(), [](const Summary& a, const Summary& b) {
        // Latest first; the id breaks ties, since the sort alone would leave chats of equal time
        // in no fixed order.
        if (a.displayTime != b.displayTime) return a.displayTime > b.displayTime;
        return a.chat.chatID < b.chat.chatID;
    });
    return summaries;
}

ChatStore::Entry ChatStore::append(const std::string& chatID, const std::string& senderID,
                                   const std::string& kind, const nlohmann::json& body,
                                   int64_t sent) {
    // `seq` stays 0 until the insert has assigned it, and each kind other than a message gets the
    // event prefix.
    Entry entry{0,      (kind == kMessage ? "msg_" : "evt_") + SecureRandom::hex(8),
                chatID, senderID,
                kind,   body,
                sent};
    database_.transaction([&] {
        database_.execute("INSERT INTO chat_entries (entry_id, chat_id, sender_id, kind, body, "
                          "sent) VALUES (?, ?, ?, ?, ?, ?)",
                          {entry.entryID, chatID, senderID, kind, body.dump(), sent});
        // This depends on `seq` being the table's row id, and on no other insert running on the
        // connection in between, hence the shared transaction.
        entry.seq = database_.queryOne("SELECT last_insert_rowid()")->integer(0);
    });
    return entry;
}

ChatStore::Entry ChatStore::appendRead(const std::string& chatID, const std::string& senderID,
                                       const std::string& kind, const nlohmann::json& body,
                                       int64_t sent) {
    Entry entry;
    // `append` opens a transaction of its own inside this one, so the database must allow nesting.
    // The mark also covers all earlier entries, so whoever writes has read everything above.
    database_.transaction([&] {
        entry = append(chatID, senderID, kind, body, sent);
        markRead(chatID, senderID, entry.seq);
    });
    return entry;
}

std::vector<ChatStore::Entry> ChatStore::history(const std::string& chatID,
                                                 std::optional<int64_t> beforeSeq, int64_t limit) {
    std::vector<Entry> entries;
    // The bound is exclusive: passing the lowest `seq` of one page gives the next older one,
    // newest first, with no entry repeated. Without a bound, reading starts at the newest.
    for (const auto& row : database_.query(std::string(kEntryColumns) +
                                               "WHERE chat_id = ? AND seq < ? ORDER BY seq DESC "
                                               "LIMIT ?",
                                           {chatID, beforeSeq.value_or(INT64_MAX), limit}))
        entries.push_back(entryFrom(row));
    return entries;
}

std::optional<ChatStore::Entry> ChatStore::entry(const std::string& chatID,
                                                 const std::string& entryID) {
    // The chat is matched too, so an entry id from another chat finds nothing.
    auto row = database_.queryOne(std::string(kEntryColumns) + "WHERE chat_id = ? AND "
                                                               "entry_id = ?",
                                  {chatID, entryID});
    if (!row) return std::nullopt;
    return entryFrom(*row);
}

void ChatStore::addMembers(const std::string& chatID, const std::vector<std::string>& profileIDs) {
    // A new member's read mark starts at the chat's latest entry, so nothing sent before they
    // joined counts as unread. For someone already in the chat the insert is meant to be ignored,
    // which needs a unique chat and profile pair and keeps their mark.
    for (const auto& profileID : profileIDs)
        database_.execute("INSERT OR IGNORE INTO chat_members (chat_id, profile_id, "
                          "last_read_seq) VALUES (?, ?, ?)",
                          {chatID, profileID, lastSeq(chatID)});
}

void ChatStore::removeMember(const std::string& chatID, const std::string& profileID) {
    // The read mark goes with the row, while the entries the member sent stay.
    database_.execute("DELETE FROM chat_members WHERE chat_id = ? AND profile_id = ?",
                      {chatID, profileID});
}

void ChatStore::setTitle(const std::string& chatID, const std::string& title) {
    database_.execute("UPDATE chats SET title = ? WHERE chat_id = ?", {title, chatID});
}

void ChatStore::markRead(const std::string& chatID, const std::string& profileID, int64_t seq) {
    // The mark only moves forward: with 12 stored, a late report of 9 leaves 12.
    database_.execute("UPDATE chat_members SET last_read_seq = max(last_read_seq, ?) WHERE "
                      "chat_id = ? AND profile_id = ?",
                      {seq, chatID, profileID});
}

int64_t ChatStore::lastSeq(const std::string& chatID) {
    // An empty chat gives 0, so the first entry is above any mark set from it.
    return database_
        .queryOne("SELECT coalesce(max(seq), 0) FROM chat_entries WHERE chat_id = ?", {chatID})
        ->integer(0);
}

int64_t ChatStore::lastReadSeq(const std::string& chatID, const std::string& profileID) {
    auto row = database_.queryOne("SELECT last_read_seq FROM chat_members WHERE chat_id = ? AND "
                                  "profile_id = ?",
                                  {chatID, profileID});
    // Someone who is not a member gets 0, as if nothing had been read.
    return row ? row->integer(0) : 0;
}

int64_t ChatStore::unreadMessages(const std::string& profileID) {
    // Counts over all the member's chats in one query, by the same rule as `summary`: messages
    // only, not their own, above the read mark. `?1` lets the single bound id serve twice.
    return database_
        .queryOne("SELECT count(*) FROM chat_entries e JOIN chat_members m ON m.chat_id = "
                  "e.chat_id WHERE m.profile_id = ?1 AND e.kind = 'message' AND e.sender_id <> ?1 "
                  "AND e.seq > m.last_read_seq",
                  {profileID})
        ->integer(0);
}

int64_t ChatStore::newestEntryTime() {
    auto row = database_.queryOne("SELECT MAX(sent) FROM chat_entries");
    // MAX over an empty table still gives a row, holding null, so the value is checked as well as
    // the row.
    return row && !row->isNull(0) ? row->integer(0) : 0;
}

void ChatStore::moveTimes(int64_t delta) {
    // Both tables move by the same amount or not at all, which keeps the order of summaries
    // intact. Read marks and history go by `seq` and need no change.
    database_.transaction([&] {
        database_.execute("UPDATE chats SET created = created + ?", {delta});
        database_.execute("UPDATE chat_entries SET sent = sent + ?", {delta});
    });
}

} // namespace server
