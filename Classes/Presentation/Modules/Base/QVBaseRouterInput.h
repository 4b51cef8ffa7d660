/*
 * Lists the navigation requests that a screen may make without knowing how the destination is
 * opened. Callers pass model objects and, where they want to hear back, an output; none of the
 * routes returns a result, so a caller cannot tell from the call whether a screen appeared. Most
 * content kinds come as a pair, a plain route and one with an output. The chat routes work through
 * the chat's module input, which the opening route hands to a completion and the closing route
 * takes back.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class ModuleOutput;
}

// Forward declarations are enough because the signatures only pass shared pointers. Code that
// converts one of these feed pointers to its base class must include the full header.
class QVBaseObject;
class QVChat;
class QVChatModuleInput;
class QVFeedEvent;
class QVFeedFirm;
class QVFeedJob;
class QVFeedNewsSimple;
class QVFeedObject;
class QVFeedPeople;
class QVFeedRankings;
class QVFeedSearchAndHire;
class QVFeedSyndicate;
class QVReportModuleOutput;
class QVUser;

// The destinations every screen's router can open.
class QVBaseRouterInput {
public:
    using Output = std::shared_ptr<platform::ModuleOutput>;
    using ChatCompletion = std::function<void(const std::shared_ptr<QVChatModuleInput>& chat)>;

    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~QVBaseRouterInput() = default;

    virtual void closeModule() = 0;
    virtual void showContentWithObjectAtIndexWithType(const std::shared_ptr<QVBaseObject>& object,
                                                      int64_t index, int32_t type) = 0;
    // The output here is the one of the opened pager module, not of the content shown in it.
    virtual void
    showContentWithObjectAtIndexWithTypeModuleOutput(const std::shared_ptr<QVBaseObject>& object,
                                                     int64_t index, int32_t type,
                                                     const Output& moduleOutput) = 0;
    // Takes both outputs separately: moduleOutput for the pager, contentModuleOutput for the
    // content it shows. Either may be null in the base implementation, which itself passes null
    // for them.
    virtual void showContentWithObjectAtIndexWithTypeModuleOutputContentModuleOutput(
        const std::shared_ptr<QVBaseObject>& object, int64_t index, int32_t type,
        const Output& moduleOutput, const Output& contentModuleOutput) = 0;
    // Equal to the WithOutput form with a null output, as are the other plain typed routes below.
    virtual void showNews(const std::shared_ptr<QVFeedNewsSimple>& news) = 0;
    virtual void showNewsWithOutput(const std::shared_ptr<QVFeedNewsSimple>& news,
                                    const Output& output) = 0;
    virtual void showEvent(const std::shared_ptr<QVFeedEvent>& event) = 0;
    virtual void showEventWithOutput(const std::shared_ptr<QVFeedEvent>& event,
                                     const Output& output) = 0;
    virtual void showJob(const std::shared_ptr<QVFeedJob>& job) = 0;
    virtual void showJobWithOutput(const std::shared_ptr<QVFeedJob>& job, const Output& output) = 0;
    virtual void showSearchAndHire(const std::shared_ptr<QVFeedSearchAndHire>& searchAndHire) = 0;
    virtual void
    showSearchAndHireWithOutput(const std::shared_ptr<QVFeedSearchAndHire>& searchAndHire,
                                const Output& output) = 0;
    virtual void showRankings(const std::shared_ptr<QVFeedRankings>& rankings) = 0;
    virtual void showRankingsWithOutput(const std::shared_ptr<QVFeedRankings>& rankings,
                                        const Output& output) = 0;
    virtual void showPeople(const std::shared_ptr<QVFeedPeople>& people) = 0;
    virtual void showPeopleWithOutput(const std::shared_ptr<QVFeedPeople>& people,
                                      const Output& output) = 0;
    virtual void showSyndicate(const std::shared_ptr<QVFeedSyndicate>& syndicate) = 0;
    virtual void showSyndicateWithOutput(const std::shared_ptr<QVFeedSyndicate>& syndicate,
                                         const Output& output) = 0;
    virtual void showSyndicateQuestionnaireWithOutput(const Output& output) = 0;
    virtual void showFirm(const std::shared_ptr<QVFeedFirm>& firm) = 0;
    virtual void showFirmWithOutput(const std::shared_ptr<QVFeedFirm>& firm,
                                    const Output& output) = 0;
    // For a reference whose kind is known only from its type word; the implementation picks the
    // feed class from that word.
    virtual void showFeedObject(const std::shared_ptr<QVFeedObject>& feedObject) = 0;
    // Takes the input that showChatAnimatedCompletion gave to its completion; a null one is
    // ignored.
    virtual void closePresentedChatModuleAnimated(const std::shared_ptr<QVChatModuleInput>& chat,
                                                  bool animated) = 0;
    // The completion receives the input of the opened chat, which is what the caller needs to
    // close it later. It may be empty.
    virtual void showChatAnimatedCompletion(const std::shared_ptr<QVChat>& chat, bool animated,
                                            ChatCompletion completion) = 0;
    virtual void showChatWithTextContentObject(const std::shared_ptr<QVChat>& chat,
                                               const std::optional<std::string>& text,
                                               const std::shared_ptr<QVBaseObject>& content) = 0;
    virtual void showChatsWithContentObject(const std::shared_ptr<QVBaseObject>& content) = 0;
    virtual void showChatsWithFeedObject(const std::shared_ptr<QVFeedObject>& feedObject) = 0;
    // Takes the report module's own output type instead of the general Output, so the caller has
    // to provide one made for reports.
    virtual void
    showReportModuleForObjectModuleOutput(const std::shared_ptr<QVFeedObject>& object,
                                          const std::shared_ptr<QVReportModuleOutput>& output) = 0;
    virtual void showManageInterestsForUser(const std::shared_ptr<QVUser>& user) = 0;
    virtual void showPreferences() = 0;
};
