/*
 * Fills the database with the sample world's members, chats, contacts, notifications, access
 * states and bookmarks inside one transaction, then writes the passwords to a sheet in the data
 * folder. People come from SampleDirectory and are addressed by position, where 0 is the concierge
 * and 1 the first member, who gets by far the most data; news, events and other items come from
 * the context's catalogue. Members are inserted before the steps that refer to them by id. Chats
 * are laid out along a running time and then shifted together towards the world's time, so their
 * order and gaps survive.
 */
#include "Server/Content/SampleSeeder.h"

#include "Platform/Foundation/Digest.h"
#include "Server/Content/SampleDirectory.h"
#include "Server/Content/SampleWorldTime.h"
#include "Server/Core/ServerContext.h"
#include "Server/Core/ServerTime.h"
#include "Server/Endpoints/ChatJSON.h"
#include "Server/Endpoints/NotificationFactory.h"
#include "Server/Security/PasswordHasher.h"

#include <algorithm>
#include <fcntl.h>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace server {

namespace {

constexpr size_t kFirstMemberExtraNotifications = 50;
// Group chats of the first member beyond the conversations below, so the chat list pages.
constexpr size_t kFirstMemberWorkingGroups = 54;

// Taken in turn and wrapped around with a remainder, so lines that follow each other read roughly
// as question and answer.
const std::vector<std::string> kLines = {
    "Morning. Did you see the infrastructure allocation numbers?",
    "I did, larger than I expected for this stage of the cycle.",
    "Our committee meets on Thursday; the co-investment is on the agenda.",
    "Good. Send me the memo when it is final?",
    "Will do. Are you going to the roundtable next month?",
    "Planning to. We could meet for coffee before the first panel.",
    "Perfect, I will keep the morning free.",
    "One question on the fee terms: is the hurdle hard or soft?",
    "Soft, with a full catch-up. I can walk you through it.",
    "That helps, thank you.",
    "Our consultant wants a second look at the track record.",
    "Understood. I will ask the manager for the fund-level cash flows.",
    "How did the trustees take the private credit proposal?",
    "Cautiously positive. They want a smaller first ticket.",
    "Makes sense. A phased commitment is easier to defend.",
    "Shared the updated pipeline in the data room.",
    "Thanks, I see it. The energy transition deal looks interesting.",
    "Agreed. Let us speak after the investment committee.",
};

// One scripted chat. Members are directory positions, and the first of them creates the chat and
// writes the first message.
struct Conversation {
    std::vector<size_t> members;
    // Null makes a one-to-one chat; a title makes it a group.
    const char* title;
    // Counts text messages only; a group's opening event comes on top.
    size_t messages;
};

// The last three let the members who sign in share contacts, which their profiles show.
const std::vector<Conversation> kConversations = {
    {{1, 2}, nullptr, 150},      {{1, 3}, nullptr, 10},
    {{2, 5}, nullptr, 6},        {{3, 6}, nullptr, 8},
    {{4, 1}, nullptr, 5},        {{1, 2, 3, 6, 9}, "Infrastructure club", 22},
    {{4, 1, 7}, "Deal team", 9}, {{2, 3}, nullptr, 4},
    {{2, 4}, nullptr, 3},        {{3, 4}, nullptr, 3},
};

// The working groups' names: every subject once with each way of meeting.
const std::vector<std::string> kGroupSubjects = {"Private credit",    "Infrastructure debt",
                                                 "Emerging markets",  "Secondaries",
                                                 "Co-investment",     "Venture",
                                                 "Real assets",       "Climate",
                                                 "Healthcare deals",  "Fund terms",
                                                 "ESG reporting",     "Manager selection",
                                                 "LP advisory",       "Pension CIO",
                                                 "Endowment",         "Family office",
                                                 "Nordic allocators", "Asia allocators"};
const std::vector<std::string> kGroupForms = {"roundtable", "deal desk", "circle"};

// Steps through all subjects before changing the form: 0 gives "Private credit roundtable", 18
// "Private credit deal desk" and 53 "Asia allocators circle". The 18 subjects and 3 forms make 54
// names, exactly as many as there are working groups; a higher count would repeat names.
std::string workingGroupName(size_t n) {
    return kGroupSubjects[n % kGroupSubjects.size()] + " " +
           kGroupForms[(n / kGroupSubjects.size()) % kGroupForms.size()];
}

// The position is not checked, so it must be below the number of people in the directory.
std::string idOf(size_t index) {
    return SampleDirectory::shared().people()[index].record.profileID;
}

// One shared item of every kind a chat shows as a card, the member's profile among them.
std::vector<std::string> sampleCards(const ServerContext& context) {
    std::vector<std::string> cards;
    // A kind without items is left out, so there are at most eight cards with the profile, and
    // callers must go by the size of the result.
    for (const char* type : {"NEWS", "EVENT", "JOB", "SNH", "RANKING", "FIRM", "SYNDICATE"}) {
        const auto items = context.catalogue.ofType(type);
        if (!items.empty()) cards.push_back(items.front()->uniqueID);
    }
    cards.push_back(idOf(3));
    return cards;
}

} // namespace

void SampleSeeder::seed(ServerContext& context) {
    context.database.transaction([&] {
        addMembers(context);
        addChats(context);
        addFirstMemberAddressBook(context);
        addNotifications(context);
        addStanding(context);
    });
    // Comes after the transaction, so an exception that leaves the transaction also skips the
    // sheet.
    writeSignInSheet(context);
}

void SampleSeeder::addMembers(ServerContext& context) {
    // Inserts everyone, including the profiles without an account, because rankings, notifications
    // and bookmarks refer to them too.
    for (const auto& person : SampleDirectory::shared().people()) {
        context.members.insert(person.record);
        // Only the hash goes to the store; the iteration count comes from the context, so its
        // setting decides how long seeding takes for each password.
        if (person.password)
            context.members.setPassword(
                person.record.profileID,
                PasswordHasher::hash(*person.password, context.passwordIterations));
    }
}

void SampleSeeder::writeSignInSheet(const ServerContext& context) {
    std::string sheet = "# Sample members who can sign in: e-mail, a tab, password.\n";
    for (const auto& person : SampleDirectory::shared().people()) {
        // Both values are optional, and a person lacking either gets no row; the concierge has an
        // e-mail address but no password and so is not listed.
        if (person.password && person.record.email)
            sheet += *person.record.email + "\t" + *person.password + "\n";
    }
    // Owner-only from the start, as for any file that holds passwords.
    const auto path = context.dataDirectory / kSignInSheetName;
    // O_TRUNC makes a repeated run replace the old sheet instead of leaving its tail behind.
    int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) throw std::runtime_error("The sign-in sheet could not be written.");
    // A short write counts as a failure, since a cut-off sheet would lack members. The result is
    // kept until the file is closed, so the descriptor is released before the exception.
    bool written = ::write(file, sheet.data(), sheet.size()) == ssize_t(sheet.size());
    ::close(file);
    if (!written) throw std::runtime_error("The sign-in sheet could not be written.");
}

// The dates below are provisional. They only fix the order and spacing of the chats; at the end
// everything moves by one offset that puts the newest entry 20 minutes before the world's time. If
// newestEntryTime gives 0, nothing is moved.
void SampleSeeder::addChats(ServerContext& context) {
    // Older than every other chat, so the chats the member uses most stay on the first page.
    addWorkingGroups(context, ServerTime::fromCalendar(2025, 5, 1, 8));
    // Newer than the working groups, so the first page holds a chat with every member.
    addFirstMemberPartners(context, ServerTime::fromCalendar(2025, 5, 20, 8));
    const auto& people = SampleDirectory::shared().people();
    int64_t time = ServerTime::fromCalendar(2025, 6, 2, 8);
    // Starts after the concierge and stops at the first person without an account, which works
    // because the directory lists all account holders before the profiles. The other loops of this
    // kind rely on the same order.
    for (size_t index = 1; index < people.size() && people[index].record.hasAccount; ++index) {
        auto chat = context.chats.create(false, std::nullopt,
                                         {idOf(index), SampleDirectory::kConciergeID}, time);
        auto welcome = context.chats.append(
            chat.chatID, SampleDirectory::kConciergeID, "message",
            {{"messageText", "Welcome to Quovana, " + people[index].record.firstName +
                                 ". Ask me for an introduction to any member."}},
            time + 60000000);
        // Only the member's side is marked as read, up to the welcome message sent one minute
        // after the chat was created.
        context.chats.markRead(chat.chatID, idOf(index), welcome.seq);
        time += 3600000000;
    }

    size_t line = 0;
    // The newest messages of the first conversation share a card each, every second one.
    const auto cards = sampleCards(context);
    bool first = true;
    for (const auto& conversation : kConversations) {
        std::vector<std::string> members;
        for (size_t index : conversation.members)
            members.push_back(idOf(index));
        auto chat = context.chats.create(
            conversation.title != nullptr,
            conversation.title ? std::optional<std::string>(conversation.title) : std::nullopt,
            members, time);
        // The founder is the first member and is left out of the joined list. The event gets the
        // chat's creation time and is appended before any message, so it opens the history.
        if (chat.isGroup) {
            std::vector<std::string> joined(members.begin() + 1, members.end());
            // As a group made by a member reads: the joined members whole, not only their ids.
            ChatJSON json(context, members.front());
            nlohmann::json joinedMembers = nlohmann::json::array();
            for (const auto& memberID : joined)
                joinedMembers.push_back(json.member(memberID));
            context.chats.append(chat.chatID, members.front(), "event",
                                 {{"type", "USERS_JOINED"},
                                  {"title", people[conversation.members.front()].record.firstName +
                                                " started the group"},
                                  {"members", joinedMembers},
                                  {"profile_ids", joined}},
                                 time);
        }
        int64_t lastSeq = 0;
        // The latest message each member wrote. The read mark is the larger of this and the chat's
        // last number minus two, so whoever wrote the final message has read the whole chat.
        std::map<std::string, int64_t> lastOwnSeq;
        for (size_t n = 0; n < conversation.messages; ++n) {
            // Time advances before the message is stored, which dates the first message 37 minutes
            // after the chat's creation.
            time += 37 * 60000000ll;
            nlohmann::json body = {{"messageText", kLines[line++ % kLines.size()]}};
            // Counts from the end, starting at 1 for the last message.
            const size_t fromEnd = conversation.messages - n;
            // With eight cards, the messages 16, 14 and so on down to 2 from the end carry cards 0
            // to 7, so the profile comes last and the newest message is plain text. The upper
            // bound also keeps the card index from going below zero.
            if (first && fromEnd <= 2 * cards.size() && fromEnd % 2 == 0)
                body["message_object"] = cards[cards.size() - fromEnd / 2];
            // Members take turns in list order, so the sender follows from the message number
            // alone.
            auto entry = context.chats.append(chat.chatID, members[n % members.size()], "message",
                                              body, time);
            lastSeq = entry.seq;
            lastOwnSeq[entry.senderID] = entry.seq;
        }
        first = false;
        // Each member has read all but the last two messages, so every chat has some news, and
        // everything before a message of their own.
        for (const auto& member : members)
            context.chats.markRead(chat.chatID, member, std::max(lastSeq - 2, lastOwnSeq[member]));
        // Five hours separate one conversation from the next, so later entries of the table end up
        // higher in a list sorted by time.
        time += 5 * 3600000000ll;
    }
    // The newest message came a little before the folder was made: the chats the member meets
    // first are of today and yesterday, the older ones of the days before.
    if (const int64_t newest = context.chats.newestEntryTime())
        context.chats.moveTimes(context.worldTime - 20 * 60000000ll - newest);
}

// Creates groups of three around the first member, each with two neighbours from the list of other
// account holders. The pair moves on by one per group and wraps: with ten others, group 0 has
// persons 2 and 3, and group 9 has persons 11 and 2.
void SampleSeeder::addWorkingGroups(ServerContext& context, int64_t time) {
    std::vector<size_t> others;
    const auto& people = SampleDirectory::shared().people();
    for (size_t index = 2; index < people.size() && people[index].record.hasAccount; ++index)
        others.push_back(index);
    // With one other account holder both places would go to the same person, and with none the
    // remainder would divide by zero.
    if (others.size() < 2) return;
    for (size_t n = 0; n < kFirstMemberWorkingGroups; ++n) {
        const std::vector<std::string> members = {idOf(1), idOf(others[n % others.size()]),
                                                  idOf(others[(n + 1) % others.size()])};
        auto chat = context.chats.create(true, workingGroupName(n), members, time);
        int64_t lastSeq = 0;
        for (size_t k = 0; k < 3; ++k) {
            time += 11 * 60000000ll;
            lastSeq = context.chats
                          .append(chat.chatID, members[(n + k) % members.size()], "message",
                                  {{"messageText", kLines[(n * 3 + k) % kLines.size()]}}, time)
                          .seq;
        }
        // Everyone has read everything, so these groups add no unread messages to the chat list.
        for (const auto& member : members)
            context.chats.markRead(chat.chatID, member, lastSeq);
        // A group takes 93 minutes in all, so the 54 of them, begun on 1 May, end on 4 May, before
        // the partner chats start on 20 May. Many more groups or longer gaps would upset that
        // order.
        time += 3600000000ll;
    }
}

// A one-to-one chat of the first member with each member who has an account and no conversation
// with the first member below, so the users picker lists every one of them.
void SampleSeeder::addFirstMemberPartners(ServerContext& context, int64_t time) {
    // Directory positions the first member already has a one-to-one conversation with. Either side
    // of a pair may be the first member, as in {4, 1}, so both are checked. The table gives 2, 3
    // and 4, which leaves new chats for 5 to 11.
    std::set<size_t> partners;
    for (const auto& conversation : kConversations) {
        const auto& members = conversation.members;
        // Sharing a group does not count as having a one-to-one chat.
        if (conversation.title || members.size() != 2) continue;
        if (members[0] == 1) partners.insert(members[1]);
        if (members[1] == 1) partners.insert(members[0]);
    }
    const auto& people = SampleDirectory::shared().people();
    for (size_t index = 2; index < people.size() && people[index].record.hasAccount; ++index) {
        if (partners.contains(index)) continue;
        auto chat = context.chats.create(false, std::nullopt, {idOf(1), idOf(index)}, time);
        int64_t lastSeq = 0;
        // The other person writes first and the first member answers, using two neighbouring lines
        // chosen by the person's position.
        for (size_t k = 0; k < 2; ++k) {
            time += 23 * 60000000ll;
            lastSeq = context.chats
                          .append(chat.chatID, k == 0 ? idOf(index) : idOf(1), "message",
                                  {{"messageText", kLines[(index + k) % kLines.size()]}}, time)
                          .seq;
        }
        // Both sides are marked as read up to the answer, so these chats show nothing new.
        context.chats.markRead(chat.chatID, idOf(1), lastSeq);
        context.chats.markRead(chat.chatID, idOf(index), lastSeq);
        time += 3600000000ll;
    }
}

// Two people of the first member's address book who are not members, to invite.
void SampleSeeder::addFirstMemberAddressBook(ServerContext& context) {
    const std::vector<std::pair<std::string, std::string>> people = {
        {"Maren Holloway", "+44 20 7946 0321"}, {"Tobias Renwick", "+1 212 555 0147"}};
    std::vector<ContactStore::AddressBookContact> contacts;
    for (const auto& [name, phone] : people) {
        // The contact's id comes from its content, so the same name and number give the same id on
        // every run. The line breaks keep the two fields apart: without them, moving a character
        // from one to the other would give the same hash.
        const std::string hash = platform::Digest::hexDigest(platform::DigestAlgorithm::SHA256,
                                                             name + "\n" + phone + "\n");
        // Keeps 24 hex digits, which is 96 bits of the hash.
        contacts.push_back({hash.substr(0, 24), name, phone, std::nullopt});
    }
    const std::string fileHash(32, '0');
    // The approval has to come first, because the upload is stored under the id it returns. It is
    // given the number of contacts in the list, so both calls must use the same list.
    auto approval =
        context.contacts.approve(idOf(1), fileHash, 1, static_cast<int64_t>(contacts.size()));
    context.contacts.storeUpload(idOf(1), approval.approvalID, contacts);
}

void SampleSeeder::addNotifications(ServerContext& context) {
    const auto& people = SampleDirectory::shared().people();
    // Items are chosen below with a remainder by the list's size, so the catalogue must hold at
    // least one news item, one event and one syndicate.
    auto news = context.catalogue.ofType("NEWS");
    auto events = context.catalogue.ofType("EVENT");
    auto syndicates = context.catalogue.ofType("SYNDICATE");
    for (size_t index = 1; index < people.size() && people[index].record.hasAccount; ++index) {
        const std::string profileID = idOf(index);
        // The fixed start is moved by whole-day shifting towards the world's time, as far as
        // dayShift gives for it.
        int64_t time =
            ServerTime::fromCalendar(2025, 6, 10, 9) + SampleWorldTime::dayShift(context.worldTime);
        // Stores a record in the member's list and moves the clock on five hours. The record is
        // built before the call, so it carries the time from before the step, and each list entry
        // is later than the one before.
        auto list = [&](const nlohmann::json& record) {
            context.notifications.insert(profileID, NotificationStore::kList, record);
            time += 5 * 3600000000ll;
        };
        // Consecutive members get overlapping news: member 1 takes items 3 to 6 and member 2 items
        // 6 to 9, wrapped to the number of items.
        for (size_t k = 0; k < 4; ++k)
            list(NotificationFactory::itemUpdated(*news[(index * 3 + k) % news.size()], time));
        if (index == 1) {
            // The first member has pages of them, and one that names neither a member nor an
            // item: its summary stands for the item.
            for (size_t k = 0; k < kFirstMemberExtraNotifications; ++k)
                list(NotificationFactory::itemUpdated(*news[(k + 7) % news.size()], time));
            auto plain = NotificationFactory::itemUpdated(*news.front(), time);
            plain["content"].erase("item_title");
            list(plain);
        }
        list(NotificationFactory::syndicateUpdated(*syndicates[index % syndicates.size()], time));
        // Taking the remainder by one less than the number of people and then adding one never
        // lands on the concierge at 0. For member 1 the viewers are persons 4, 6, 8 and 10. The
        // check below keeps members from viewing themselves, which could happen in a much smaller
        // directory.
        for (size_t k = 1; k <= 4; ++k) {
            const auto& viewer = people[(index + k * 2) % (people.size() - 1) + 1].record;
            if (viewer.profileID != profileID)
                list(NotificationFactory::profileViewed(viewer, context.origin, time));
        }
        // Stream entries go through insert directly, so the clock stands still and they are told
        // apart by fixed offsets of zero, one and two seconds.
        context.notifications.insert(profileID, NotificationStore::kStream,
                                     NotificationFactory::feedUpdated(12, time));
        context.notifications.insert(
            profileID, NotificationStore::kStream,
            NotificationFactory::eventInvitation(*events[index % events.size()], context.origin,
                                                 time + 1000000));
        // With 36 people, members 1 to 11 are introduced to persons 14 to 24, who are profiles
        // without accounts. The wrap-around could reach the member or the concierge if the
        // directory changed size, hence the check.
        const auto& person = people[(index + 13) % people.size()].record;
        if (person.profileID != profileID && person.profileID != SampleDirectory::kConciergeID)
            context.notifications.insert(
                profileID, NotificationStore::kStream,
                NotificationFactory::introduction(person, context.origin, time + 2000000));
    }
}

// Gives the first member access states and bookmarks to start with. The ids are written out, so
// they depend on how the catalogue and the directory number their entries.
void SampleSeeder::addStanding(ServerContext& context) {
    const std::string first = idOf(1);
    context.responses.setState(first, "syndicate_0001", "GRANTED");
    context.responses.setState(first, "syndicate_0002", "GRANTED");
    context.responses.setState(first, "syndicate_0003", "PENDING");
    context.responses.setState(first, "event_0003", "PENDING");
    // The type is stored beside the id because the id's prefix need not name it: catalogue_0001 is
    // bookmarked as a RANKING.
    for (const auto& [itemID, type] :
         std::vector<std::pair<std::string, std::string>>{{"news_0001", "NEWS"},
                                                          {"event_0002", "EVENT"},
                                                          {"firm_0003", "FIRM"},
                                                          {idOf(2), "PROFILE"},
                                                          {"catalogue_0001", "RANKING"}})
        context.bookmarks.add(first, itemID, type);
    // Enough of every kind for the bookmarks tab to page and filter: a video, jobs, search-and-hire
    // notices, syndicates, and more events and news.
    const auto news = context.catalogue.ofType("NEWS");
    // Video news has no type of its own; it is a NEWS item whose reference has a videoUrl, and the
    // first such item is taken.
    const auto video = std::find_if(news.begin(), news.end(), [](const ContentItem* item) {
        return item->reference.contains("videoUrl");
    });
    // Without a video in the catalogue this bookmark is left out.
    if (video != news.end()) context.bookmarks.add(first, (*video)->uniqueID, "NEWS");
    // The numbers are upper limits. A kind with fewer items gives all it has.
    const std::pair<const char*, size_t> kinds[] = {{"JOB", 6},    {"SNH", 6},   {"SYNDICATE", 6},
                                                    {"EVENT", 10}, {"NEWS", 20}, {"FIRM", 6}};
    for (const auto& [type, count] : kinds) {
        const auto items = context.catalogue.ofType(type);
        // Counts from the start of each kind, so an item bookmarked above, such as the video, can
        // be passed to add a second time.
        for (size_t index = 0; index < items.size() && index < count; ++index)
            context.bookmarks.add(first, items[index]->uniqueID, type);
    }
}

} // namespace server
