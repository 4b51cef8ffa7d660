/*
 * Callbacks that bring list pages and group creation results back to whoever asked, with a success
 * and a failure call for each kind of request.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVChat;

// The answers of the picker's interactor, each with the query it was asked for.
class QVChatsUsersInteractorOutput {
public:
    using Chats = std::vector<std::shared_ptr<QVChat>>;
    using Query = std::optional<std::string>;

    virtual ~QVChatsUsersInteractorOutput() = default;

    // May come twice for one fetch without a query: the cached list, then the server's.
    virtual void didFetchChatsForSearchQuery(const Chats& chats, const Query& query) = 0;
    // An empty list makes the presenter stop infinite scrolling.
    virtual void didFetchNextChatsForSearchQuery(const Chats& chats, const Query& query) = 0;
    virtual void didFailToFetchChatsWithError(const QVError& error) = 0;
    virtual void didFailToFetchNextChatsWithError(const QVError& error) = 0;
    virtual void didCreateGroupChat(const std::shared_ptr<QVChat>& chat) = 0;
    virtual void didFailToCreateGroupChatWithError(const QVError& error) = 0;
};
