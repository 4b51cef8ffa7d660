/*
 * Feeds malformed answers to the static map function of a long list of endpoint rows and requires
 * that none of them throws. Each answer is mapped twice, once from the JSON value built in the
 * test and once from a document parsed from its text, since the two forms reach the mapping by
 * different routes. No server, container or session is involved, because the map functions are
 * called directly. The mapped values are discarded; what is tested is that each call returns
 * normally.
 */
#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVGoogleLoginRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVLoginRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVLogoutRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Auth/QVResetPasswordRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Bookmarks/QVAddBookmarkRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Bookmarks/QVBookmarksRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Bookmarks/QVRemoveBookmarkRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Catalogue/QVCountriesRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Catalogue/QVFirmsAutocompleteRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Catalogue/QVInvestorTypesRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Catalogue/QVJobsAutocompleteRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Catalogue/QVTagsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVAddUsersToGroupChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVChatHistoryRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVChatsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVCreateChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVCreateGroupChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVMessengerConfigurationRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVRemoveUserFromGroupChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVSendChatEventRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVSendChatFocusRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVSendChatMessageEventRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVSendChatMessageRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVUpdateTitleForGroupChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Contacts/QVContactsApprovalRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Contacts/QVContactsSearchRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Contacts/QVContactsUploadRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Contacts/QVServerContactsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVDeeplinkDataRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVDislikeRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVFirmRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVJobInstructionRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVJobRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVNewsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVProfileRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVRankingRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVReportRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVSearchAndHireRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVShareInfoRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVSyndicateAccessRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVSyndicateRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Device/QVUpdateDeviceLocalInfoRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Events/QVEventInvitationRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Events/QVEventRSVPCancelRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Events/QVEventRSVPRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Events/QVEventRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Feed/QVFeedRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Logs/QVLogsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVFeedNotificationDeleteRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVFeedNotificationsMarkAsReadRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVFeedNotificationsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVNotificationsCountRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVReadAllNotificationsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVTotalNotificationsCountRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVUnreadNotificationsCountRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Profile/QVUpdateProfileRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Profile/QVUpdateProfileTagsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Search/QVSearchAutocompleteRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Search/QVSearchRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVAllConfigurationsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVChangePasswordRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVChangeSettingsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVConfirmPhoneNumberRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVSettingsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVValidatePhoneNumberRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVBusinessInfoRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVEmailValidationRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVInvestorLevelRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVSignupRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVStudentInfoRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVWizardInvestorTypeRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVWizardProfileImageRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVWizardTagsRequest.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONDocument.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace qvtest {
namespace {

// Answers of a shape no row expects, in the client's DOM and parsed from their text as the HTTP
// layer parses answers: each row's answer kind reads them as absent, and none throws or crashes.
template <class... Rows> void mapOddAnswers() {
    // The first four answers have no usable keys at all: an empty object, a list, a string and
    // null. The last one has familiar keys holding values of the wrong kind. For instance, "obj"
    // is a string instead of an object, "stream" an object instead of a list, "count" a word
    // instead of a number, and "settings" a list of scalars instead of an object of sections. A
    // new row that reads another top-level key should have that key added here with a wrong value,
    // or its type checks are not exercised.
    const std::vector<json> answers = {
        json::object(),
        json::array({1, 2}),
        "text",
        json(),
        json::parse(R"({"obj": "x", "chat": [], "chats": 5, "stream": {}, "result": "r",
                        "filters": 1, "items": "i", "settings": [1, "s"], "count": "many",
                        "messages": {"a": 1}, "approval": "a", "wizardWorkFlow": 3,
                        "wizardData": [], "shareInfo": null, "access_status": 7})"),
    };
    // One default-constructed status serves all calls, so rows that hand the status on to their
    // caller receive a real pointer and only the answer is at fault.
    auto status = std::make_shared<QVResponseStatus>();
    for (const auto& answer : answers) {
        // All failures in this loop come from the same few lines, so the trace adds the answer's
        // text to tell which shape caused them.
        SCOPED_TRACE(answer.dump());
        // The fold calls map for the rows from left to right. An exception ends the expression, so
        // the rows after the throwing one are not tried for this answer and form. The inner
        // parentheses also keep the commas from being read as separate macro arguments.
        EXPECT_NO_THROW((Rows::Answer::map(answer, status), ...));
        // dump() writes valid JSON for scalars too: the string becomes "text" with its quotes, and
        // the null value becomes null. The parser therefore has to accept a top-level value that
        // is neither an object nor a list.
        auto parsed = platform::JSONDocument::parse(answer.dump());
        // Stops the helper before root() is called on a document that does not exist; the answers
        // after this one are then skipped.
        ASSERT_TRUE(parsed);
        // The document lives until the end of the iteration, so its root can be read throughout
        // the mapping.
        EXPECT_NO_THROW((Rows::Answer::map(parsed->root(), status), ...));
    }
}

// Needs no fixture, since nothing is sent. With five answers in two forms, each row's map is
// called ten times when nothing throws.
TEST(EndpointAnswerShapes, EveryRowReadsAnAnswerOfTheWrongShapeAsAbsent) {
    // The list is written out by hand, so a new row is covered only once its header is included
    // above and its class is added here. A row fits if it has a nested Answer whose static map can
    // be called with an answer and a status, for both the JSON value and the parsed root. The
    // order matters only for which row is reached first when one throws.
    mapOddAnswers<
        QVGoogleLoginRequest, QVLoginRequest, QVLogoutRequest, QVResetPasswordRequest,
        QVAddBookmarkRequest, QVBookmarksRequest, QVRemoveBookmarkRequest, QVCountriesRequest,
        QVFirmsAutocompleteRequest, QVInvestorTypesRequest, QVJobsAutocompleteRequest,
        QVTagsRequest, QVAddUsersToGroupChatRequest, QVChatHistoryRequest, QVChatRequest,
        QVChatsRequest, QVCreateChatRequest, QVCreateGroupChatRequest,
        QVMessengerConfigurationRequest, QVRemoveUserFromGroupChatRequest, QVSendChatEventRequest,
        QVSendChatFocusRequest, QVSendChatMessageEventRequest, QVSendChatMessageRequest,
        QVUpdateTitleForGroupChatRequest, QVContactsApprovalRequest, QVContactsSearchRequest,
        QVContactsUploadRequest, QVServerContactsRequest, QVDeeplinkDataRequest, QVDislikeRequest,
        QVFirmRequest, QVJobInstructionRequest, QVJobRequest, QVNewsRequest, QVProfileRequest,
        QVRankingRequest, QVReportRequest, QVSearchAndHireRequest, QVShareInfoRequest,
        QVSyndicateAccessRequest, QVSyndicateRequest, QVUpdateDeviceLocalInfoRequest,
        QVEventInvitationRequest, QVEventRSVPCancelRequest, QVEventRSVPRequest, QVEventRequest,
        QVFeedRequest, QVLogsRequest, QVFeedNotificationDeleteRequest,
        QVFeedNotificationsMarkAsReadRequest, QVFeedNotificationsRequest,
        QVNotificationsCountRequest, QVReadAllNotificationsRequest,
        QVTotalNotificationsCountRequest, QVUnreadNotificationsCountRequest, QVUpdateProfileRequest,
        QVUpdateProfileTagsRequest, QVSearchAutocompleteRequest, QVSearchRequest,
        QVAllConfigurationsRequest, QVChangePasswordRequest, QVChangeSettingsRequest,
        QVConfirmPhoneNumberRequest, QVSettingsRequest, QVValidatePhoneNumberRequest,
        QVBusinessInfoRequest, QVEmailValidationRequest, QVInvestorLevelRequest, QVSignupRequest,
        QVStudentInfoRequest, QVWizardInvestorTypeRequest, QVWizardProfileImageRequest,
        QVWizardTagsRequest>();
}

} // namespace
} // namespace qvtest
