/*
 * Pins down how screen events reach the analytics service. The first tests drive an interactor
 * directly against a recording service that keeps the calls it receives; the last builds the
 * interactor through a dependency container instead, where two users inside one module must get
 * the same object. An interactor needs its service set before an event can be recorded, by hand or
 * by the container.
 */
#include "Classes/Presentation/Modules/Analytics/QVAnalyticsAssembly.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalyticsInteractor.h"

#include "Platform/Container/Container.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using presentationtest::AnalyticsCall;
using presentationtest::RecordingAnalyticsService;

namespace {

// A module whose view and presenter both report through an analytics output.
struct AnalyticsModuleParts {
    std::shared_ptr<QVAnalyticsModuleInput> viewOutput;
    std::shared_ptr<QVAnalyticsModuleInput> presenterOutput;
};

// Puts a small module beside the real analytics assembly, to see what the container injects. Its
// service is the recording one.
class AnalyticsTestAssembly final : public platform::Assembly, public platform::InitialAssembly {
public:
    std::shared_ptr<QVAnalytics> analytics;

    std::shared_ptr<AnalyticsModuleParts> module() {
        // Each property block runs analyticsModuleInput() on its own. Both run while one module is
        // being built, which is what lets them receive the same object; a second call to module()
        // must give a new one.
        return define<AnalyticsModuleParts>(
            "module",
            {{"viewOutput", [this](auto& m) { m.viewOutput = analytics->analyticsModuleInput(); }},
             {"presenterOutput",
              [this](auto& m) { m.presenterOutput = analytics->analyticsModuleInput(); }}});
    }
    std::shared_ptr<QVAnalyticsService> analyticsService() {
        // Has to be a singleton: the last test asks for the service again and compares it with the
        // one inside the interactor, which would differ if each request built a new one.
        return define<RecordingAnalyticsService>("analyticsService", platform::Scope::Singleton);
    }

protected:
    void declare() override {
        collaborator(analytics);
        accessors(&AnalyticsTestAssembly::module, &AnalyticsTestAssembly::analyticsService);
    }
};

} // namespace

TEST(AnalyticsModule, EachEventBecomesOneNumberedActionWithItsLabelAndValue) {
    using Send = std::function<void(QVAnalyticsInteractor&)>;
    // Each row pairs a send with the call it must cause, read as kind, action number, label,
    // number value and text value, with {} where nothing is given. The three menu events share
    // number 10 and differ only in the label, and the chat one is labelled "discuss". Page index 4
    // becomes {"numeric", 4, {}, 4, {}}, where the first 4 is the action and the second the page.
    const struct {
        Send send;
        AnalyticsCall call;
    } cases[] = {
        {[](auto& a) { a.sendLeaveScreenAction(); }, {"numeric", 1, {}, {}, {}}},
        {[](auto& a) { a.sendPullToRefreshAction(); }, {"numeric", 2, {}, {}, {}}},
        {[](auto& a) { a.sendLoadFirstPageAction(); }, {"numeric", 3, {}, {}, {}}},
        {[](auto& a) { a.sendLoadNextPageActionWithPageIndex(4); }, {"numeric", 4, {}, 4, {}}},
        {[](auto& a) { a.sendSwipeUpActionWithPageIndex(2); }, {"numeric", 5, {}, 2, {}}},
        {[](auto& a) { a.sendSwipeDownActionWithPageIndex(0); }, {"numeric", 6, {}, 0, {}}},
        {[](auto& a) { a.sendSwipeLeftActionWithObjectTitleObjectID("Deal", "news_1"); },
         {"string", 7, "Deal", {}, "news_1"}},
        {[](auto& a) { a.sendSwipeRightActionWithObjectTitleObjectID("Deal", "news_1"); },
         {"string", 8, "Deal", {}, "news_1"}},
        {[](auto& a) { a.sendTapListItemActionWithObjectTitleObjectID("Deal", "news_1"); },
         {"string", 9, "Deal", {}, "news_1"}},
        {[](auto& a) { a.sendTapChatMenuItemActionWithObjectID("news_1"); },
         {"string", 10, "discuss", {}, "news_1"}},
        {[](auto& a) { a.sendTapShareMenuItemActionWithObjectID("news_1"); },
         {"string", 10, "share", {}, "news_1"}},
        {[](auto& a) { a.sendTapBookmarkMenuItemActionWithObjectID("news_1"); },
         {"string", 10, "bookmark", {}, "news_1"}},
        {[](auto& a) { a.sendTapSearchIconAction(); }, {"numeric", 11, {}, {}, {}}},
        {[](auto& a) { a.sendTapFilterAction(); }, {"numeric", 12, {}, {}, {}}},
        {[](auto& a) { a.sendTapFilterItemActionWithTitle("Events"); },
         {"numeric", 13, "Events", {}, {}}},
        {[](auto& a) { a.sendTapSearchBarAction(); }, {"numeric", 14, {}, {}, {}}},
        {[](auto& a) { a.sendTapSearchCancelAction(); }, {"numeric", 15, {}, {}, {}}},
        {[](auto& a) { a.sendInviteActionWithObjectID(""); }, {"string", 16, {}, {}, ""}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A new service for each case, so a count of one can come only from this event.
        auto service = std::make_shared<RecordingAnalyticsService>();
        QVAnalyticsInteractor interactor;
        interactor.analyticsService = service;
        cases[i].send(interactor);
        ASSERT_EQ(service->calls.size(), 1u) << "case " << i;
        EXPECT_EQ(service->calls[0], cases[i].call) << "case " << i;
    }
}

TEST(AnalyticsModule, EnteringAScreenRecordsTheScreenViewFirst) {
    auto service = std::make_shared<RecordingAnalyticsService>();
    QVAnalyticsInteractor interactor;
    interactor.analyticsService = service;
    interactor.sendEnterScreenActionWithScreenName("Feed");
    // The screen view carries the name and the number -1; action 0 follows it without a name.
    EXPECT_EQ(service->calls, (std::vector<AnalyticsCall>{{"screen", -1, "Feed", {}, {}},
                                                          {"numeric", 0, {}, {}, {}}}));

    // With no service set there is nothing to compare; this part passes if the call returns
    // without crashing.
    QVAnalyticsInteractor withoutService;
    withoutService.sendEnterScreenActionWithScreenName("Feed");
}

TEST(AnalyticsModule, TheViewAndPresenterOfOneModuleShareOneInteractorOverTheService) {
    platform::Container container({platform::AssemblyClass::of<QVAnalyticsAssembly>(),
                                   platform::AssemblyClass::of<AnalyticsTestAssembly>()});
    auto assembly = container.assembly<AnalyticsTestAssembly>();
    std::shared_ptr<AnalyticsModuleParts> first = assembly->module();
    std::shared_ptr<AnalyticsModuleParts> second = assembly->module();
    ASSERT_NE(first->viewOutput, nullptr);
    EXPECT_EQ(first->viewOutput, first->presenterOutput);
    EXPECT_NE(first->viewOutput, second->viewOutput);

    std::shared_ptr<QVAnalyticsService> service = assembly->analyticsService();
    auto interactor = std::dynamic_pointer_cast<QVAnalyticsInteractor>(first->viewOutput);
    ASSERT_NE(interactor, nullptr);
    EXPECT_EQ(interactor->analyticsService, service);
}
