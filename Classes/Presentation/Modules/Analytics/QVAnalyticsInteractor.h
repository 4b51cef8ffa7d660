/*
 * Declares the implementation of QVAnalyticsModuleInput that forwards to QVAnalyticsService. It
 * takes part in injection by protocol, which fills its one dependency, and keeps no other state.
 * Two private helpers carry the shared sending path, one for numeric and one for string values.
 */
#pragma once

#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Platform/Container/ProtocolInjectable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QVAnalyticsService;

// Turns each screen event into one numbered UI action of the analytics service. Main thread only.
class QVAnalyticsInteractor final : public QVAnalyticsModuleInput,
                                    public platform::ProtocolInjectable {
public:
    // Public so that injection can fill it. While it is null the send methods do nothing, so
    // events sent before injection are lost, not held back.
    std::shared_ptr<QVAnalyticsService> analyticsService;

    // Must run before the first event that should be reported, as it is what requests the service.
    void injectPropertiesByProtocol(platform::ProtocolInjector& injector) override;

    // The one event that leads to two service calls: a screen-created report with the name and the
    // enter action.
    void sendEnterScreenActionWithScreenName(const std::string& screenName) override;
    void sendLeaveScreenAction() override;
    void sendPullToRefreshAction() override;
    void sendLoadFirstPageAction() override;
    void sendLoadNextPageActionWithPageIndex(uint64_t pageIndex) override;
    void sendSwipeUpActionWithPageIndex(uint64_t pageIndex) override;
    void sendSwipeDownActionWithPageIndex(uint64_t pageIndex) override;
    void sendSwipeLeftActionWithObjectTitleObjectID(const std::string& title,
                                                    const std::string& objectID) override;
    void sendSwipeRightActionWithObjectTitleObjectID(const std::string& title,
                                                     const std::string& objectID) override;
    void sendTapListItemActionWithObjectTitleObjectID(const std::string& title,
                                                      const std::string& objectID) override;
    void sendTapChatMenuItemActionWithObjectID(const std::string& objectID) override;
    void sendTapShareMenuItemActionWithObjectID(const std::string& objectID) override;
    void sendTapBookmarkMenuItemActionWithObjectID(const std::string& objectID) override;
    void sendTapSearchIconAction() override;
    void sendTapFilterAction() override;
    void sendTapFilterItemActionWithTitle(const std::string& title) override;
    void sendTapSearchBarAction() override;
    void sendTapSearchCancelAction() override;
    void sendInviteActionWithObjectID(const std::string& objectID) override;

private:
    // The defaults let plain events pass a type alone. A caller with a value but no label must
    // write std::nullopt for the label.
    void sendNumeric(int64_t type, std::optional<std::string> label = std::nullopt,
                     std::optional<double> value = std::nullopt);
    // The label has no default, so a caller without a title states that explicitly, as the invite
    // event does.
    void sendString(int64_t type, std::optional<std::string> label, const std::string& value);
};
