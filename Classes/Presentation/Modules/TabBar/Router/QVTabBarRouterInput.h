/*
 * The abstract boundary between the tab bar's presenter and the code that opens screens: the
 * presenter holds a pointer to this type and needs to know nothing about storyboards or
 * transitions. Calls return nothing, so a request that opens no screen is not reported back.
 * Content is addressed by unique ID or slug, and conversations by a chat object, a user ID or a
 * slug.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

// Model and module types are only named in shared_ptr parameters, so callers of this interface do
// not pull in their headers.
class QVChat;
class QVChatModuleInput;
class QVFeedObject;
class QVUser;

// What the tab bar opens over itself. The last three are the shared routes the tab bar uses.
class QVTabBarRouterInput {
public:
    using ChatCompletion = std::function<void(const std::shared_ptr<QVChatModuleInput>& chat)>;

    // Virtual so that an implementation can be destroyed correctly through a pointer to this
    // interface.
    virtual ~QVTabBarRouterInput() = default;

    virtual void showDebugOptions() = 0;
    // Each content kind has an ID method and a slug method. Both parameters are plain strings, so
    // the method name is all that keeps the two apart.
    virtual void presentSNHContentWithUniqueID(const std::string& uniqueID) = 0;
    virtual void presentSNHContentWithSlug(const std::string& slug) = 0;
    virtual void presentJobContentWithUniqueID(const std::string& uniqueID) = 0;
    virtual void presentJobContentWithSlug(const std::string& slug) = 0;
    virtual void presentNewsContentWithUniqueID(const std::string& uniqueID) = 0;
    virtual void presentNewsContentWithSlug(const std::string& slug) = 0;
    virtual void presentEventContentWithUniqueID(const std::string& uniqueID) = 0;
    virtual void presentEventContentWithSlug(const std::string& slug) = 0;
    virtual void presentProfileContentWithUniqueID(const std::string& uniqueID) = 0;
    virtual void presentProfileContentWithSlug(const std::string& slug) = 0;
    virtual void presentRankingContentWithUniqueID(const std::string& uniqueID) = 0;
    virtual void presentRankingContentWithSlug(const std::string& slug) = 0;
    virtual void presentFirmContentWithUniqueID(const std::string& uniqueID) = 0;
    virtual void presentFirmContentWithSlug(const std::string& slug) = 0;
    virtual void presentSyndicateContentWithUniqueID(const std::string& uniqueID) = 0;
    virtual void presentSyndicateContentWithSlug(const std::string& slug) = 0;
    // Takes no feed object; use the next method to open the chat with one.
    virtual void presentChat(const std::shared_ptr<QVChat>& chat) = 0;
    virtual void presentChatWithFeedObject(const std::shared_ptr<QVChat>& chat,
                                           const std::shared_ptr<QVFeedObject>& feedObject) = 0;
    // For opening a conversation when no QVChat is at hand; the slug variant below does the same
    // from a slug.
    virtual void
    presentChatWithUserIDWithFeedObject(const std::string& userID,
                                        const std::shared_ptr<QVFeedObject>& feedObject) = 0;
    virtual void
    presentChatWithSlugWithFeedObject(const std::string& slug,
                                      const std::shared_ptr<QVFeedObject>& feedObject) = 0;
    virtual void
    presentChatContactsWithFeedObject(const std::shared_ptr<QVFeedObject>& feedObject) = 0;
    virtual void presentSearch() = 0;
    virtual void showAccountEditWithUser(const std::shared_ptr<QVUser>& user) = 0;
    virtual void showAttachPhoneNumber() = 0;

    // Takes a shared pointer, so a caller that tracks the chat weakly has to lock it first and
    // check that it still exists.
    virtual void closePresentedChatModuleAnimated(const std::shared_ptr<QVChatModuleInput>& chat,
                                                  bool animated) = 0;
    // The completion receives the chat module's input, which lets the caller remember the
    // conversation and later pass it to closePresentedChatModuleAnimated.
    virtual void showChatAnimatedCompletion(const std::shared_ptr<QVChat>& chat, bool animated,
                                            ChatCompletion completion) = 0;
    virtual void showChatsWithFeedObject(const std::shared_ptr<QVFeedObject>& feedObject) = 0;
};
