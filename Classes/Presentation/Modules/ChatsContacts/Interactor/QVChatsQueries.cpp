/*
 * Picks chats out of lists by three rules, keeping the order of the input and leaving the input
 * itself unchanged.
 */
#include "Classes/Presentation/Modules/ChatsContacts/Interactor/QVChatsQueries.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Platform/Foundation/StringUtils.h"

QVChatsQueries::Chats QVChatsQueries::usersOf(const Chats& chats) {
    Chats users;
    for (const auto& chat : chats) {
        // Null entries are tested first, so they are skipped and not dereferenced.
        if (chat && !chat->isConciergeChat() && !chat->isGroupChat) users.push_back(chat);
    }
    return users;
}

QVChatsQueries::Chats QVChatsQueries::matchingQuery(const Chats& chats, const Query& query) {
    if (platform::isNilOrEmpty(query)) return chats;
    // Both sides are lowercased, so "TEAM" finds "My Team".
    const std::string needle = platform::lowercaseString(*query);
    Chats found;
    for (const auto& chat : chats) {
        // A missing name counts as an empty one and cannot match, as the needle has text.
        if (chat && platform::lowercaseString(chat->displayName.value_or("")).find(needle) !=
                        std::string::npos)
            found.push_back(chat);
    }
    return found;
}

QVChatsQueries::Chats
QVChatsQueries::chatsOfPage(const std::optional<QVContentStorage::ContentObjects>& page) {
    Chats chats;
    for (const auto& object : page.value_or(QVContentStorage::ContentObjects{})) {
        // Objects that are not chats, and null ones, are left out by the cast.
        if (auto chat = std::dynamic_pointer_cast<QVChat>(object)) chats.push_back(chat);
    }
    return chats;
}
