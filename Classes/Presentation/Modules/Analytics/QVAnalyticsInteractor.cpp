/*
 * Translates screen events into calls on the analytics service. The public send methods pick an
 * action type and funnel into sendNumeric or sendString, depending on whether the value is a
 * number or an object ID. Both helpers drop the event when no service is set, so screens work
 * without analytics. Nothing is stored or queued between calls.
 */
#include "Classes/Presentation/Modules/Analytics/QVAnalyticsInteractor.h"

#include "Classes/BusinessLogic/Services/Analytics/QVAnalyticsService.h"
#include "Platform/Container/ProtocolInjector.h"

// Registers the service by the type of the member, so this class needs no property setter in the
// assembly.
void QVAnalyticsInteractor::injectPropertiesByProtocol(platform::ProtocolInjector& injector) {
    injector.inject(analyticsService);
}

// Passes label and value on as optionals, so an event without them reaches the service as nullopt
// rather than as an empty string or zero.
void QVAnalyticsInteractor::sendNumeric(int64_t type, std::optional<std::string> label,
                                        std::optional<double> value) {
    if (!analyticsService) return;
    analyticsService->sendUIActionWithTypeLabelValue(type, label, value);
}

// Kept apart from sendNumeric because object IDs are text; here the value is required and only the
// label may be absent.
void QVAnalyticsInteractor::sendString(int64_t type, std::optional<std::string> label,
                                       const std::string& value) {
    if (!analyticsService) return;
    analyticsService->sendUIActionWithTypeLabelStringValue(type, label, value);
}

// Makes two service calls, in this order: the screen-created report, which carries the name, then
// the numeric enter action, which does not.
void QVAnalyticsInteractor::sendEnterScreenActionWithScreenName(const std::string& screenName) {
    // Has its own null check because this call bypasses the helpers.
    if (analyticsService) analyticsService->sendScreenCreatedActionWithScreenName(screenName);
    sendNumeric(QVUIActionTypeEnterScreen);
}

void QVAnalyticsInteractor::sendLeaveScreenAction() {
    sendNumeric(QVUIActionTypeLeaveScreen);
}

void QVAnalyticsInteractor::sendPullToRefreshAction() {
    sendNumeric(QVUIActionTypePullToRefresh);
}

void QVAnalyticsInteractor::sendLoadFirstPageAction() {
    sendNumeric(QVUIActionTypeLoadPageFirst);
}

void QVAnalyticsInteractor::sendLoadNextPageActionWithPageIndex(uint64_t pageIndex) {
    // The service takes numeric values as double: index 3 is sent as 3.0. Indexes up to 2^53
    // convert exactly. The label stays nullopt so that the index lands in the value argument.
    sendNumeric(QVUIActionTypeLoadPageNext, std::nullopt, static_cast<double>(pageIndex));
}

void QVAnalyticsInteractor::sendSwipeUpActionWithPageIndex(uint64_t pageIndex) {
    sendNumeric(QVUIActionTypeSwipeUp, std::nullopt, static_cast<double>(pageIndex));
}

void QVAnalyticsInteractor::sendSwipeDownActionWithPageIndex(uint64_t pageIndex) {
    sendNumeric(QVUIActionTypeSwipeDown, std::nullopt, static_cast<double>(pageIndex));
}

void QVAnalyticsInteractor::sendSwipeLeftActionWithObjectTitleObjectID(
    const std::string& title, const std::string& objectID) {
    // The title becomes the label and the object ID the value; swapping them would still compile,
    // as both are strings.
    sendString(QVUIActionTypeSwipeLeft, title, objectID);
}

void QVAnalyticsInteractor::sendSwipeRightActionWithObjectTitleObjectID(
    const std::string& title, const std::string& objectID) {
    sendString(QVUIActionTypeSwipeRight, title, objectID);
}

void QVAnalyticsInteractor::sendTapListItemActionWithObjectTitleObjectID(
    const std::string& title, const std::string& objectID) {
    sendString(QVUIActionTypeTapListItem, title, objectID);
}

void QVAnalyticsInteractor::sendTapChatMenuItemActionWithObjectID(const std::string& objectID) {
    // Chat, share and bookmark share the TapMenuItem type, so this fixed label is what tells them
    // apart. Note that chat is sent as "discuss".
    sendString(QVUIActionTypeTapMenuItem, "discuss", objectID);
}

void QVAnalyticsInteractor::sendTapShareMenuItemActionWithObjectID(const std::string& objectID) {
    sendString(QVUIActionTypeTapMenuItem, "share", objectID);
}

void QVAnalyticsInteractor::sendTapBookmarkMenuItemActionWithObjectID(const std::string& objectID) {
    sendString(QVUIActionTypeTapMenuItem, "bookmark", objectID);
}

void QVAnalyticsInteractor::sendTapSearchIconAction() {
    sendNumeric(QVUIActionTypeTapSearchIcon);
}

void QVAnalyticsInteractor::sendTapFilterAction() {
    sendNumeric(QVUIActionTypeTapFilter);
}

void QVAnalyticsInteractor::sendTapFilterItemActionWithTitle(const std::string& title) {
    // The filter title travels as the label with no value, which is why it goes through
    // sendNumeric though it is text.
    sendNumeric(QVUIActionTypeTapFilterItem, title);
}

void QVAnalyticsInteractor::sendTapSearchBarAction() {
    sendNumeric(QVUIActionTypeTapSearchBar);
}

void QVAnalyticsInteractor::sendTapSearchCancelAction() {
    sendNumeric(QVUIActionTypeTapSearchCancel);
}

void QVAnalyticsInteractor::sendInviteActionWithObjectID(const std::string& objectID) {
    // No title is available for an invite, so the label is explicitly nullopt.
    sendString(QVUIActionTypeTapInvite, std::nullopt, objectID);
}
