/*
 * Interface through which the interactor hands back results, with separate methods for success and
 * failure. One request may lead to several calls: a cached chat fetch can answer from the cache
 * and again from the server, and a contacts listing without a query sends the invite message
 * before its page.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVChat;
class QVMessengerConfiguration;
class QVPaging;
class QVServerContact;

// The answers of the contacts tab's services; list answers carry the search text they were
// asked with, so the presenter can drop those of an older search.
class QVChatsContactsInteractorOutput {
public:
    using Chats = std::vector<std::shared_ptr<QVChat>>;
    using Contacts = std::vector<std::shared_ptr<QVServerContact>>;
    using Query = std::optional<std::string>;

    virtual ~QVChatsContactsInteractorOutput() = default;

    virtual void didRequestAccess(bool granted) = 0;
    virtual void didFailToRequestAccessWithError(const QVError& error) = 0;
    // The interactor passes true here; failures go to the two methods below.
    virtual void didExportLocalContacts(bool exported) = 0;
    // Comes in two cases: when access is missing before the export starts, then from within the
    // request call itself, and when the export answers that it was not granted.
    virtual void didFailToExportWithLocalContactsAccessDenied() = 0;
    virtual void didFailToExportLocalContactsWithError(const QVError& error) = 0;
    // Only the answer read from the cache comes marked cached.
    virtual void didFetchChatsCachedForQuery(const Chats& chats, bool cached,
                                             const Query& query) = 0;
    virtual void didFetchNextChatsForQuery(const Chats& chats, const Query& query) = 0;
    // nextPage is false for a failed list fetch, from cache or server, and true for a failed
    // following page.
    virtual void didFailToFetchChatsWithError(const QVError& error, bool nextPage,
                                              const Query& query) = 0;
    // Called after the chat list was fetched again, whether or not that fetch succeeded.
    virtual void didCreateGroupChat(const std::shared_ptr<QVChat>& chat) = 0;
    virtual void didFailToCreateGroupChatWithError(const QVError& error) = 0;
    virtual void didFetchFirstContactsWithPaging(const Contacts& contacts,
                                                 const std::shared_ptr<QVPaging>& paging,
                                                 const Query& query) = 0;
    virtual void didFetchNextContactsWithPaging(const Contacts& contacts,
                                                const std::shared_ptr<QVPaging>& paging,
                                                const Query& query) = 0;
    // Not sent for a contacts search; the message may be absent.
    virtual void didFetchContactsInviteMessage(const std::optional<std::string>& message) = 0;
    virtual void didFailToFetchFirstContactsWithError(const QVError& error, const Query& query) = 0;
    virtual void didFailToFetchNextContactsWithError(const QVError& error, const Query& query) = 0;
    virtual void chatsDidUpdate(const Chats& chats) = 0;
    virtual void
    didFetchMessengerConfiguration(const std::shared_ptr<QVMessengerConfiguration>& config) = 0;
};
