/*
 * Defines the requests through which the interactor tells the tab bar what to show, along with the
 * chat list and single messages as they arrive. Content can be requested in two ways, by unique
 * identifier or by slug, and the implementer decides how each is opened. Chat requests may carry a
 * feed object to discuss.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

// Pointers are all that cross this interface, so implementers include the full models only where
// they read them.
class QVChat;
class QVChatMessage;
class QVFeedObject;
class QVUser;

// What followed links, tapped pushes and chat messages ask the tab bar to show.
class QVTabBarInteractorOutput {
public:
    virtual ~QVTabBarInteractorOutput() = default;

    virtual void didRequestAccountModule() = 0;
    virtual void didRequestBookmarksModule() = 0;
    virtual void didRequestFeedModule() = 0;
    virtual void didRequestContactsModule() = 0;
    virtual void didRequestNotificationsModule() = 0;
    // Sent after the user has been fetched, so it arrives later than the link that caused it.
    virtual void didRequestAccountEditWithUser(const std::shared_ptr<QVUser>& user) = 0;
    virtual void didRequestAttachPhoneNumber() = 0;
    virtual void didRequestSearch() = 0;
    // Routes check a unique identifier before sending it: it is not empty and holds only ASCII
    // letters, digits, "_" and "-".
    virtual void didRequestSNHWithUniqueID(const std::string& uniqueID) = 0;
    // A slug includes its section word, as in "search-and-hire/abc", not just the last part of the
    // path.
    virtual void didRequestSNHWithSlug(const std::string& slug) = 0;
    virtual void didRequestJobWithUniqueID(const std::string& uniqueID) = 0;
    virtual void didRequestJobWithSlug(const std::string& slug) = 0;
    virtual void didRequestNewsWithUniqueID(const std::string& uniqueID) = 0;
    virtual void didRequestNewsWithSlug(const std::string& slug) = 0;
    virtual void didRequestProfileWithUniqueID(const std::string& uniqueID) = 0;
    virtual void didRequestProfileWithSlug(const std::string& slug) = 0;
    virtual void didRequestEventWithUniqueID(const std::string& uniqueID) = 0;
    virtual void didRequestEventWithSlug(const std::string& slug) = 0;
    virtual void didRequestFirmWithUniqueID(const std::string& uniqueID) = 0;
    virtual void didRequestFirmWithSlug(const std::string& slug) = 0;
    virtual void didRequestSyndicateWithUniqueID(const std::string& uniqueID) = 0;
    virtual void didRequestSyndicateWithSlug(const std::string& slug) = 0;
    virtual void didRequestRankingWithUniqueID(const std::string& uniqueID) = 0;
    virtual void didRequestRankingWithSlug(const std::string& slug) = 0;
    virtual void didRequestChat(const std::shared_ptr<QVChat>& chat) = 0;
    virtual void didRequestChatWithFeedObject(const std::shared_ptr<QVChat>& chat,
                                              const std::shared_ptr<QVFeedObject>& feedObject) = 0;
    // In this and the next two requests the feed object is null when the link's query lacks "id"
    // or "type".
    virtual void
    didRequestChatWithUserIDFeedObject(const std::string& userID,
                                       const std::shared_ptr<QVFeedObject>& feedObject) = 0;
    virtual void
    didRequestChatWithSlugFeedObject(const std::string& slug,
                                     const std::shared_ptr<QVFeedObject>& feedObject) = 0;
    virtual void
    didRequestDiscussWithFeedObject(const std::shared_ptr<QVFeedObject>& feedObject) = 0;
    virtual void didReceiveChatMessageOnline(const std::shared_ptr<QVChatMessage>& message,
                                             bool online) = 0;
    // Can arrive repeatedly, once for each update of the watched page.
    virtual void didReceiveChats(const std::vector<std::shared_ptr<QVChat>>& chats) = 0;
};
