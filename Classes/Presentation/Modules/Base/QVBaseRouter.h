/*
 * Gives a screen's router a working set of shared routes over a single transition handler, which
 * has to be set before a route can open anything. A route turns its arguments into a request for a
 * segue or a storyboard scene, named by the constants below, and configures the destination in a
 * callback. Routes for one typed object share a private helper that consults the optional page
 * factory first. The virtual base lets a derived router also implement another interface that
 * virtually extends QVBaseRouterInput, with one common base subobject.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouterInput.h"
#include "Classes/Presentation/Routes/QVRouteDestination.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class ModuleInput;
class TransitionHandler;
} // namespace platform

class QVPageModulesFactoryService;

// The shared routes, on the module-navigation library. Holds its screen weakly: once the screen
// is gone every route does nothing. Main thread only.
class QVBaseRouter : public virtual QVBaseRouterInput {
public:
    // Segues are found by these strings, so each must equal the identifier of a segue in the
    // storyboard of the screen that uses the route. Renaming one here alone cuts the route off.
    static constexpr const char* kShowContentSegueIdentifier = "show_content";
    // Serves showChatWithTextContentObject only; showChatAnimatedCompletion finds its scene by the
    // storyboard name and restoration id below.
    static constexpr const char* kShowChatSegueIdentifier = "show_chat";
    // Shared by both showChatsWith... routes, so a change affects the two of them.
    static constexpr const char* kShowChatsSegueIdentifier = "show_chats";
    static constexpr const char* kShowReportSegueIdentifier = "show_report";
    static constexpr const char* kShowManageInterestsSegueIdentifier =
        "show_manage_interests_module";
    static constexpr const char* kShowPreferencesSegueIdentifier = "show_preferences";
    // Used together with kChatRestorationId: the first picks the storyboard, the second the scene
    // within it.
    static constexpr const char* kChatsStoryboardName = "Chats";
    static constexpr const char* kChatRestorationId = "Chat";

    // Where set, says which kinds have a page: one object of another kind opens no pager, which
    // would show nothing but its frame.
    std::shared_ptr<QVPageModulesFactoryService> pageModulesFactory;

    // Null when no handler was set or the screen is gone, so test the result. Holding on to it
    // keeps the screen alive; take it for the length of one call.
    std::shared_ptr<platform::TransitionHandler> transitionHandler() const {
        return transitionHandler_.lock();
    }
    // Taking a weak pointer means that a caller may pass its shared_ptr and still remain the
    // owner. A later call replaces the earlier handler.
    void setTransitionHandler(std::weak_ptr<platform::TransitionHandler> handler) {
        transitionHandler_ = std::move(handler);
    }

    void closeModule() override;
    void showContentWithObjectAtIndexWithType(const std::shared_ptr<QVBaseObject>& object,
                                              int64_t index, int32_t type) override;
    void
    showContentWithObjectAtIndexWithTypeModuleOutput(const std::shared_ptr<QVBaseObject>& object,
                                                     int64_t index, int32_t type,
                                                     const Output& moduleOutput) override;
    // The full form that the two shorter ones above call with null outputs. It does not consult
    // pageModulesFactory.
    void showContentWithObjectAtIndexWithTypeModuleOutputContentModuleOutput(
        const std::shared_ptr<QVBaseObject>& object, int64_t index, int32_t type,
        const Output& moduleOutput, const Output& contentModuleOutput) override;
    void showNews(const std::shared_ptr<QVFeedNewsSimple>& news) override;
    void showNewsWithOutput(const std::shared_ptr<QVFeedNewsSimple>& news,
                            const Output& output) override;
    void showEvent(const std::shared_ptr<QVFeedEvent>& event) override;
    void showEventWithOutput(const std::shared_ptr<QVFeedEvent>& event,
                             const Output& output) override;
    void showJob(const std::shared_ptr<QVFeedJob>& job) override;
    void showJobWithOutput(const std::shared_ptr<QVFeedJob>& job, const Output& output) override;
    void showSearchAndHire(const std::shared_ptr<QVFeedSearchAndHire>& searchAndHire) override;
    void showSearchAndHireWithOutput(const std::shared_ptr<QVFeedSearchAndHire>& searchAndHire,
                                     const Output& output) override;
    void showRankings(const std::shared_ptr<QVFeedRankings>& rankings) override;
    void showRankingsWithOutput(const std::shared_ptr<QVFeedRankings>& rankings,
                                const Output& output) override;
    void showPeople(const std::shared_ptr<QVFeedPeople>& people) override;
    // Does nothing for a concierge profile.
    void showPeopleWithOutput(const std::shared_ptr<QVFeedPeople>& people,
                              const Output& output) override;
    void showSyndicate(const std::shared_ptr<QVFeedSyndicate>& syndicate) override;
    void showSyndicateWithOutput(const std::shared_ptr<QVFeedSyndicate>& syndicate,
                                 const Output& output) override;
    void showSyndicateQuestionnaireWithOutput(const Output& output) override;
    void showFirm(const std::shared_ptr<QVFeedFirm>& firm) override;
    void showFirmWithOutput(const std::shared_ptr<QVFeedFirm>& firm, const Output& output) override;
    // Does nothing when the reference is null, has no type, or names a kind without a feed class.
    void showFeedObject(const std::shared_ptr<QVFeedObject>& feedObject) override;
    void closePresentedChatModuleAnimated(const std::shared_ptr<QVChatModuleInput>& chat,
                                          bool animated) override;
    // May present later than the call when a modal screen is just leaving.
    void showChatAnimatedCompletion(const std::shared_ptr<QVChat>& chat, bool animated,
                                    ChatCompletion completion) override;
    void showChatWithTextContentObject(const std::shared_ptr<QVChat>& chat,
                                       const std::optional<std::string>& text,
                                       const std::shared_ptr<QVBaseObject>& content) override;
    void showChatsWithContentObject(const std::shared_ptr<QVBaseObject>& content) override;
    void showChatsWithFeedObject(const std::shared_ptr<QVFeedObject>& feedObject) override;
    void showReportModuleForObjectModuleOutput(
        const std::shared_ptr<QVFeedObject>& object,
        const std::shared_ptr<QVReportModuleOutput>& output) override;
    void showManageInterestsForUser(const std::shared_ptr<QVUser>& user) override;
    void showPreferences() override;

protected:
    // False, and says why, when the factory knows no page for the object's kind.
    bool hasPageForObject(const std::shared_ptr<QVBaseObject>& object) const;

private:
    // Common end of the typed routes: checks the kind, then opens the pager on this one object.
    // The output is for the content page, not for the pager.
    void showContentObject(const std::shared_ptr<QVBaseObject>& object,
                           const Output& contentModuleOutput);

    // Weak because the router belongs to the screen's own module: a strong pointer here would let
    // the router keep its screen alive.
    std::weak_ptr<platform::TransitionHandler> transitionHandler_;
};
