/*
 * Opens the app's shared screens on behalf of the screen that owns the router. The routes for one
 * typed object meet in showContentObject, which asks hasPageForObject and then makes the segue to
 * the content pager; the indexed routes and showFeedObject go to that segue directly. The chat,
 * report, interests and preferences routes each name a destination and fill in its typed module
 * input inside a callback given to QVModuleOpener. The value such a callback returns is the output
 * the opened module reports to.
 */
#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedEvent.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedFirm.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedRankings.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSearchAndHire.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicate.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Modules/Base/QVModalDismissal.h"
#include "Classes/Presentation/Modules/Chat/Presenter/QVChatModuleInput.h"
#include "Classes/Presentation/Modules/ChatsContacts/Presenter/QVChatsContactsModuleInput.h"
#include "Classes/Presentation/Modules/ContentPages/Presenter/QVContentPagesModuleInput.h"
#include "Classes/Presentation/Modules/ManageInterests/Presenter/QVManageInterestsModuleInput.h"
#include "Classes/Presentation/Modules/Preferences/Presenter/QVPreferencesModuleInput.h"
#include "Classes/Presentation/Modules/Report/Presenter/QVReportModuleInput.h"
#include "Classes/Presentation/Modules/Report/QVReportModuleOutput.h"
#include "Classes/Presentation/Routes/QVModuleOpener.h"
#include "Classes/Presentation/Routes/QVSyndicateQuestionnaireModuleFactory.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryService.h"
#include "Platform/Navigation/TransitionHandler.h"

#include <iostream>

namespace {

// A new object of the feed class carrying the reference's identity and summary fields; the type
// keeps the reference's word.
template <class Feed>
std::shared_ptr<QVFeedObject> baseRouterSpecializedObject(const QVFeedObject& feedObject) {
    // Only the six fields below are carried over. Fields that Feed adds itself keep their default
    // values, so anything more a page needs from the reference has to be copied here too.
    auto object = std::make_shared<Feed>();
    object->uniqueID = feedObject.uniqueID;
    object->title = feedObject.title;
    object->objectDescription = feedObject.objectDescription;
    object->type = feedObject.type;
    object->additionalInfo = feedObject.additionalInfo;
    object->imageURL = feedObject.imageURL;
    return object;
}

using BaseRouterFeedMaker = std::shared_ptr<QVFeedObject> (*)(const QVFeedObject&);

// The feed class of each content kind a reference may name. Featured and video news are news
// pages too.
BaseRouterFeedMaker baseRouterFeedMakerForType(const std::string& type) {
    // Built once, on first use. The four news words share one maker because they share one class;
    // supporting a new kind takes a row here and the include of its feed class.
    static const std::pair<const char*, BaseRouterFeedMaker> kinds[] = {
        {"PROFILE", &baseRouterSpecializedObject<QVFeedPeople>},
        {"EVENT", &baseRouterSpecializedObject<QVFeedEvent>},
        {"SIMPLE_NEWS", &baseRouterSpecializedObject<QVFeedNewsSimple>},
        {"NEWS", &baseRouterSpecializedObject<QVFeedNewsSimple>},
        {"FEATURED_NEWS", &baseRouterSpecializedObject<QVFeedNewsSimple>},
        {"VIDEO_NEWS", &baseRouterSpecializedObject<QVFeedNewsSimple>},
        {"JOB", &baseRouterSpecializedObject<QVFeedJob>},
        {"SNH", &baseRouterSpecializedObject<QVFeedSearchAndHire>},
        {"RANKING", &baseRouterSpecializedObject<QVFeedRankings>},
        {"SYNDICATE", &baseRouterSpecializedObject<QVFeedSyndicate>},
        {"FIRM", &baseRouterSpecializedObject<QVFeedFirm>},
    };
    // Compares text, not pointers, since type is a std::string, and the match is exact and
    // case-sensitive. "VIDEO_NEWS" is found on the sixth row and yields the QVFeedNewsSimple
    // maker, while "news" matches nothing.
    for (const auto& [word, maker] : kinds) {
        if (type == word) return maker;
    }
    // Null is the answer for an unlisted word, and showFeedObject tests for it before calling the
    // maker.
    return nullptr;
}

} // namespace

void QVBaseRouter::closeModule() {
    // The locked pointer keeps the handler alive until the call returns, even if closing the
    // module drops the last other reference to it.
    if (auto handler = transitionHandler()) handler->closeCurrentModule(true);
}

void QVBaseRouter::showContentWithObjectAtIndexWithType(const std::shared_ptr<QVBaseObject>& object,
                                                        int64_t index, int32_t type) {
    showContentWithObjectAtIndexWithTypeModuleOutputContentModuleOutput(object, index, type,
                                                                        nullptr, nullptr);
}

void QVBaseRouter::showContentWithObjectAtIndexWithTypeModuleOutput(
    const std::shared_ptr<QVBaseObject>& object, int64_t index, int32_t type,
    const Output& moduleOutput) {
    // The output given here belongs to the pager module; the content inside it gets none.
    showContentWithObjectAtIndexWithTypeModuleOutputContentModuleOutput(object, index, type,
                                                                        moduleOutput, nullptr);
}

void QVBaseRouter::showContentWithObjectAtIndexWithTypeModuleOutputContentModuleOutput(
    const std::shared_ptr<QVBaseObject>& object, int64_t index, int32_t type,
    const Output& moduleOutput, const Output& contentModuleOutput) {
    // The callback captures by value, so it holds its own references to the object and both
    // outputs and stays valid whenever the opener runs it. It uses nothing of the router itself.
    QVModuleOpener::performSegue<QVContentPagesModuleInput>(
        transitionHandler_, kShowContentSegueIdentifier,
        [=](const std::shared_ptr<QVContentPagesModuleInput>& input) {
            // The two outputs travel by different ways: the content output goes in through the
            // pager's input, while the pager's own output is returned to the opener.
            input->configureModuleWithObjectAtIndexWithTypeContentModuleOutput(object, index, type,
                                                                               contentModuleOutput);
            return moduleOutput;
        });
}

bool QVBaseRouter::hasPageForObject(const std::shared_ptr<QVBaseObject>& object) const {
    // Without a factory there is nothing to ask, so each object passes, a null one included. With
    // a factory, its answer decides.
    if (!pageModulesFactory || pageModulesFactory->canBuildModuleForObject(object)) return true;
    // A null object and an object without a type are both logged as "(none)".
    std::cerr << "[CONTENT PAGES MODULE ERROR] no page shows the kind "
              << (object ? object->type.value_or("(none)") : "(none)") << "\n";
    return false;
}

void QVBaseRouter::showContentObject(const std::shared_ptr<QVBaseObject>& object,
                                     const Output& contentModuleOutput) {
    // A refused object opens nothing, and the caller gets no signal; the only trace is the line
    // hasPageForObject wrote to the error stream.
    if (!hasPageForObject(object)) return;
    // A single object has no list behind it, hence index 0 and no storage type. The pager's own
    // output is null here, so an output passed to a show...WithOutput method reaches the content
    // page only.
    showContentWithObjectAtIndexWithTypeModuleOutputContentModuleOutput(
        object, 0, QVContentStorageTypeNone, nullptr, contentModuleOutput);
}

void QVBaseRouter::showNews(const std::shared_ptr<QVFeedNewsSimple>& news) {
    showNewsWithOutput(news, nullptr);
}

void QVBaseRouter::showNewsWithOutput(const std::shared_ptr<QVFeedNewsSimple>& news,
                                      const Output& output) {
    // Passing the news on as a QVBaseObject is a derived-to-base pointer conversion, which needs
    // the complete class. That is why the feed headers are included above although these methods
    // touch hardly any of the members.
    showContentObject(news, output);
}

void QVBaseRouter::showEvent(const std::shared_ptr<QVFeedEvent>& event) {
    showEventWithOutput(event, nullptr);
}

void QVBaseRouter::showEventWithOutput(const std::shared_ptr<QVFeedEvent>& event,
                                       const Output& output) {
    showContentObject(event, output);
}

void QVBaseRouter::showJob(const std::shared_ptr<QVFeedJob>& job) {
    showJobWithOutput(job, nullptr);
}

void QVBaseRouter::showJobWithOutput(const std::shared_ptr<QVFeedJob>& job, const Output& output) {
    showContentObject(job, output);
}

void QVBaseRouter::showSearchAndHire(const std::shared_ptr<QVFeedSearchAndHire>& searchAndHire) {
    showSearchAndHireWithOutput(searchAndHire, nullptr);
}

void QVBaseRouter::showSearchAndHireWithOutput(
    const std::shared_ptr<QVFeedSearchAndHire>& searchAndHire, const Output& output) {
    showContentObject(searchAndHire, output);
}

void QVBaseRouter::showRankings(const std::shared_ptr<QVFeedRankings>& rankings) {
    showRankingsWithOutput(rankings, nullptr);
}

void QVBaseRouter::showRankingsWithOutput(const std::shared_ptr<QVFeedRankings>& rankings,
                                          const Output& output) {
    showContentObject(rankings, output);
}

void QVBaseRouter::showPeople(const std::shared_ptr<QVFeedPeople>& people) {
    showPeopleWithOutput(people, nullptr);
}

void QVBaseRouter::showPeopleWithOutput(const std::shared_ptr<QVFeedPeople>& people,
                                        const Output& output) {
    // The concierge profile opens no page, with or without an output, because showPeople comes
    // through here as well. The null test only guards the isConcierge call: a null pointer goes on
    // to showContentObject and is judged there.
    if (people && people->isConcierge()) return;
    showContentObject(people, output);
}

void QVBaseRouter::showSyndicate(const std::shared_ptr<QVFeedSyndicate>& syndicate) {
    showSyndicateWithOutput(syndicate, nullptr);
}

void QVBaseRouter::showSyndicateWithOutput(const std::shared_ptr<QVFeedSyndicate>& syndicate,
                                           const Output& output) {
    showContentObject(syndicate, output);
}

void QVBaseRouter::showFirm(const std::shared_ptr<QVFeedFirm>& firm) {
    showFirmWithOutput(firm, nullptr);
}

void QVBaseRouter::showFirmWithOutput(const std::shared_ptr<QVFeedFirm>& firm,
                                      const Output& output) {
    showContentObject(firm, output);
}

void QVBaseRouter::showSyndicateQuestionnaireWithOutput(const Output& output) {
    // The questionnaire is built by its own factory rather than found by a restoration id, hence
    // the nullopt. The last callback ignores the module input: this route gives the screen no
    // data, only the output.
    QVModuleOpener::openSceneUsingFactory(
        transitionHandler_, QVSyndicateQuestionnaireModuleFactory::kStoryboardName, std::nullopt,
        [] { return std::make_shared<QVSyndicateQuestionnaireModuleFactory>(); },
        [](const std::shared_ptr<platform::ViewController>& source,
           const std::shared_ptr<platform::ViewController>& destination) {
            // The destination becomes the root of a new navigation controller, so the
            // questionnaire is presented modally with a navigation stack of its own instead of
            // being pushed on the source's.
            source->presentViewController(
                platform::NavigationController::createWithRootViewController<
                    QVNavigationController>(destination),
                true);
        },
        [output](const std::shared_ptr<platform::ModuleInput>&) { return output; });
}

void QVBaseRouter::showFeedObject(const std::shared_ptr<QVFeedObject>& feedObject) {
    // A reference without a type cannot be matched to a feed class and is dropped silently. The
    // test also makes both dereferences below valid.
    if (!feedObject || !feedObject->type) return;
    const BaseRouterFeedMaker maker = baseRouterFeedMakerForType(*feedObject->type);
    if (!maker) return;
    // The page receives the newly made object, not the reference, whatever concrete class the
    // reference already had. A "FEATURED_NEWS" reference arrives as a QVFeedNewsSimple whose type
    // still reads "FEATURED_NEWS".
    showContentWithObjectAtIndexWithType(maker(*feedObject), 0, QVContentStorageTypeNone);
}

// The router keeps no record of the chats it opens, so the caller has to supply the chat's input,
// for example the one handed to the completion of showChatAnimatedCompletion.
void QVBaseRouter::closePresentedChatModuleAnimated(const std::shared_ptr<QVChatModuleInput>& chat,
                                                    bool animated) {
    if (!chat) return;
    if (animated)
        chat->closeWithAnimation();
    else
        chat->closeWithoutAnimation();
}

void QVBaseRouter::showChatAnimatedCompletion(const std::shared_ptr<QVChat>& chat, bool animated,
                                              ChatCompletion completion) {
    // Opens the chat by storyboard name and restoration id instead of a segue, because the
    // presenting screen is worked out at run time. The first callback puts the chat on screen, the
    // second configures it.
    QVModuleOpener::openScene<QVChatModuleInput>(
        transitionHandler_, kChatsStoryboardName, kChatRestorationId,
        [animated](const std::shared_ptr<platform::ViewController>& source,
                   const std::shared_ptr<platform::ViewController>& destination) {
            auto navigation = platform::NavigationController::createWithRootViewController<
                QVNavigationController>(destination);
            // Above whatever modal screen is up and staying.
            auto presenter = source;
            // Climbs the chain of presented screens, since a screen that already presents another
            // cannot present a second. If the source shows A and A shows B, the chat goes over B.
            while (auto presented = presenter->presentedViewController()) {
                // A screen on its way out cannot carry the chat. If B is being dismissed, the
                // climb stops at A, which then has to wait for B to leave.
                if (presented->isBeingDismissed()) break;
                presenter = presented;
            }
            // Presents at once when nothing is leaving, otherwise after the dismissal. The block
            // owns the navigation controller and so keeps the chat alive during the wait; if the
            // presenter disappears first, the block is dropped and the chat is never presented.
            whenModalDismissalEnds(presenter, [navigation, animated](const auto& free) {
                free->presentViewController(navigation, animated);
            });
        },
        [chat,
         completion = std::move(completion)](const std::shared_ptr<QVChatModuleInput>& chatInput) {
            chatInput->configureModuleWithChatModally(chat, true);
            // An empty completion is allowed. It runs after the chat has been configured, so the
            // caller receives an input that already has its chat, and it is not tied to the end of
            // the presentation.
            if (completion) completion(chatInput);
        });
}

void QVBaseRouter::showChatWithTextContentObject(const std::shared_ptr<QVChat>& chat,
                                                 const std::optional<std::string>& text,
                                                 const std::shared_ptr<QVBaseObject>& content) {
    QVModuleOpener::performSegue<QVChatModuleInput>(
        transitionHandler_, kShowChatSegueIdentifier,
        [=](const std::shared_ptr<QVChatModuleInput>& input) {
            input->configureModuleWithChatTextContentModally(chat, text, content, true);
            // An empty output: the opened chat has nobody to report to.
            return Output{};
        });
}

void QVBaseRouter::showChatsWithContentObject(const std::shared_ptr<QVBaseObject>& content) {
    // Uses the same segue as showChatsWithFeedObject; the two differ only in which configure
    // method of the chats module receives the object.
    QVModuleOpener::performSegue<QVChatsContactsModuleInput>(
        transitionHandler_, kShowChatsSegueIdentifier,
        [=](const std::shared_ptr<QVChatsContactsModuleInput>& input) {
            input->configureModuleWithContentObjectModally(content, true);
            return Output{};
        });
}

void QVBaseRouter::showChatsWithFeedObject(const std::shared_ptr<QVFeedObject>& feedObject) {
    QVModuleOpener::performSegue<QVChatsContactsModuleInput>(
        transitionHandler_, kShowChatsSegueIdentifier,
        [=](const std::shared_ptr<QVChatsContactsModuleInput>& input) {
            input->configureModuleWithFeedObjectModally(feedObject, true);
            return Output{};
        });
}

void QVBaseRouter::showReportModuleForObjectModuleOutput(
    const std::shared_ptr<QVFeedObject>& object,
    const std::shared_ptr<QVReportModuleOutput>& output) {
    QVModuleOpener::performSegue<QVReportModuleInput>(
        transitionHandler_, kShowReportSegueIdentifier,
        [=](const std::shared_ptr<QVReportModuleInput>& input) {
            input->configureModuleWithObject(object);
            // The cast only changes the pointer's type to the one the opener expects. Ownership is
            // shared with the caller's pointer, and a null output stays null.
            return std::static_pointer_cast<platform::ModuleOutput>(output);
        });
}

void QVBaseRouter::showManageInterestsForUser(const std::shared_ptr<QVUser>& user) {
    QVModuleOpener::performSegue<QVManageInterestsModuleInput>(
        transitionHandler_, kShowManageInterestsSegueIdentifier,
        [=](const std::shared_ptr<QVManageInterestsModuleInput>& input) {
            // The user comes from the caller, but the account variant of the interests screen is
            // fixed here.
            input->configureModuleWithUserType(user, QVManageInterestsTypeAccount);
            return Output{};
        });
}

void QVBaseRouter::showPreferences() {
    // This callback returns nothing, unlike the others: the preferences need neither data nor an
    // output.
    QVModuleOpener::performSegue<QVPreferencesModuleInput>(
        transitionHandler_, kShowPreferencesSegueIdentifier,
        [](const std::shared_ptr<QVPreferencesModuleInput>& input) { input->configureModule(); });
}
