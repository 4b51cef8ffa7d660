/*
 * Sends every request of a table to a loopback server and compares what arrives with what the
 * table expects: method, path, query, body and file parts. A case holds a maker, which the loop
 * calls with the fixture's creator just before performing the request. The server gives the same
 * successful answer to all calls, so the differences between rows show in the recorded request and
 * not in the response. Multipart bodies are first rewritten as form text so that both kinds of
 * body share one expected column. The rows share one server, so they run one after another and
 * each must raise its request count by one.
 */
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
#include "Platform/Net/FormEncoder.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"
#include "tests/Classes/BusinessLogic/Requests/Requests/EndpointRowTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qvtest {
namespace {

class EndpointRows : public RequestTestFixture {
protected:
    EndpointRows() {
        // The routes cover the API base and nothing above it, so a request built on a wrong base
        // finds no match among them.
        for (const char* method : {"GET", "POST", "PUT", "PATCH", "DELETE"})
            server.route(method, "/api/v1/*", 200, envelope(true));
    }
};

// The table fills this struct by position, so a new member in the middle would shift the values of
// the existing rows. A member added at the end needs a default, as `files` has, for the rows that
// leave it out.
struct EndpointCase {
    std::string row;
    // Holds a recipe and not a request, so the table can be built without touching the creator.
    EndpointMaker make;
    std::string method;
    // Below the API base, as the server decodes it.
    std::string path;
    // Compared as raw text, still percent-encoded and without the leading `?`. Parameters stand in
    // name order, whatever order the row sets them in.
    std::string query;
    // A form body; for a multipart call its text fields, form-encoded in name order.
    std::string body;
    // "name:fileName:type" of each file part.
    std::vector<std::string> files = {};
};

// The text fields of a multipart body, written as a form body for comparison.
std::string encodedFields(const LoopbackServer::Request& request) {
    // A JSON object keeps its keys sorted, so the result doesn't depend on the order in which the
    // parts were sent. Should a name come twice, the later value replaces the earlier one.
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& [name, value] : request.fields)
        fields[name] = value;
    // A text part holding `Credit investor` under `miniBio` becomes `miniBio=Credit%20investor`,
    // the same notation as in the rows with a plain form body.
    return platform::FormEncoder::encode(fields);
}

// Keeps the parts in the order the server lists them, so a row with several files would have to
// name them in that order. The bytes of a file are not part of the text and are therefore not
// compared. A request without files gives an empty list, which equals the default of `files`.
std::vector<std::string> fileParts(const LoopbackServer::Request& request) {
    std::vector<std::string> parts;
    for (const auto& file : request.files)
        parts.push_back(file.name + ":" + file.fileName + ":" + file.contentType);
    return parts;
}

TEST_F(EndpointRows, EveryRowSendsItsMethodPathAndEncodedParameters) {
    auto contactsFile = folder() / "contacts.json";
    // The upload row near the end of the table reads this file, so it must exist before the loop.
    // The temporary stream closes at the end of this statement, which puts the content on disk
    // before any request runs.
    std::ofstream(contactsFile) << "[]";
    // Returns the filler that makeRow expects. The inner lambda copies the three arguments because
    // it runs later, when this call has long returned.
    auto feedPage = [](uint64_t sequenceNumber, bool isDefault, bool testMode) {
        return [=](QVFeedRequestParameters& p) {
            // Zero stands for the first page and leaves the field unset, so `seq_num` is absent
            // from that query; 120 gives `seq_num=120`.
            if (sequenceNumber != 0) p.lastSequenceNumber = sequenceNumber;
            p.limit = 50;
            // This flag travels as a digit, `default=1` or `default=0`, while the one below
            // travels as a word, `testData=true` or `testData=false`. The two forms are not
            // interchangeable in the expected query.
            p.defaultStream = isDefault;
            p.testMode = testMode;
        };
    };
    // The encoded form, for use in expected bodies. The rows set the plain address, with `@`, and
    // the request has to turn it into `%40`.
    const std::string email = "ada%40example.com";
    // makeRow skips a filler only when its type is Unset, so `[](auto&) {}` is not the same as
    // passing nothing: the fill call still happens, but sets no field. The row that marks all
    // notifications as read uses this to get path components without an id, and its path then ends
    // at the list.
    const std::vector<EndpointCase> cases = {
        // Feed, search and bookmarks.
        {"QVFeedRequest first page", makeRow<QVFeedRequest>(feedPage(0, true, false)), "GET",
         "stream/summary/", "default=1&limit=50&testData=false", ""},
        {"QVFeedRequest next page", makeRow<QVFeedRequest>(feedPage(120, false, true)), "GET",
         "stream/summary/", "default=0&limit=50&seq_num=120&testData=true", ""},
        {"QVSearchRequest", makeRow<QVSearchRequest>([](auto& p) { p.query = "fund managers"; }),
         "GET", "search/", "q=fund%20managers", ""},
        {"QVSearchRequest one kind", makeRow<QVSearchRequest>([](auto& p) {
             // The expected query starts with `filters` and ends with `q`, although the query text
             // is set first here: the order comes from the parameter names.
             p.query = "fund";
             p.filters = "NEWS";
             p.from = 50;
             p.limit = 50;
         }),
         "GET", "search/", "filters=NEWS&from=50&limit=50&q=fund", ""},
        {"QVSearchAutocompleteRequest",
         makeRow<QVSearchAutocompleteRequest>([](auto& p) { p.query = "Ba"; }), "GET",
         "search/typeahead/", "q=Ba", ""},
        {"QVBookmarksRequest all", makeRow<QVBookmarksRequest>([](auto& p) {
             // Zero is a real value here and is sent as `from=0`. Just an unset field is left out,
             // unlike the feed's sequence number above, where the helper turns zero into unset.
             p.from = 0;
             p.limit = 50;
         }),
         "GET", "bookmarks/", "from=0&limit=50", ""},
        {"QVBookmarksRequest filtered", makeRow<QVBookmarksRequest>([](auto& p) {
             // The parameter is `filter` in this row but `filters` in the search row, so the two
             // can't share an expected query.
             p.filter = "NEWS";
             p.from = 50;
             p.limit = 50;
         }),
         "GET", "bookmarks/", "filter=NEWS&from=50&limit=50", ""},
        {"QVAddBookmarkRequest", makeRow<QVAddBookmarkRequest>([](auto& p) {
             p.type = "NEWS";
             // This id is a parameter and goes into the body as `item_id`. In the row that removes
             // a bookmark the id is a path component and becomes part of the path.
             p.uniqueID = "n-1";
         }),
         "POST", "bookmarks/", "", "item_id=n-1&item_type=NEWS"},
        {"QVRemoveBookmarkRequest",
         makeRow<QVRemoveBookmarkRequest>({}, QVBasePathComponents::withUniqueID("abc")), "DELETE",
         "bookmarks/abc/", "", ""},
        // Content pages and row actions.
        {"QVDeeplinkDataRequest", makeRow<QVDeeplinkDataRequest>([](auto& p) {
             // A whole address as a single value shows which characters the form encoder escapes:
             // `:` becomes `%3A` and the inner `=` becomes `%3D`, while `/` and `?` stay as they
             // are.
             p.slug = "https://quovana.example/news/n-1?ref=mail";
         }),
         "POST", "data/deeplink/", "", "url=https%3A//quovana.example/news/n-1?ref%3Dmail"},
        {"QVShareInfoRequest",
         makeRow<QVShareInfoRequest>({}, QVBasePathComponents::withUniqueID("n-1")), "GET",
         "data/n-1/shareinfo/", "", ""},
        {"QVDislikeRequest",
         makeRow<QVDislikeRequest>({}, QVBasePathComponents::withUniqueID("n-1")), "POST",
         "data/n-1/dislike/", "", ""},
        {"QVReportRequest",
         makeRow<QVReportRequest>([](auto& p) { p.comment = "Spam & ads"; },
                                  QVBasePathComponents::withUniqueID("n-1")),
         "POST", "data/n-1/flag/", "", "comment=Spam%20%26%20ads"},
        {"QVReportRequest without a reason",
         makeRow<QVReportRequest>(Unset{}, QVBasePathComponents::withUniqueID("n-1")), "POST",
         "data/n-1/flag/", "", ""},
        {"QVNewsRequest", makeRow<QVNewsRequest>({}, QVBasePathComponents::withUniqueID("n-1")),
         "GET", "news/n-1/", "", ""},
        {"QVEventRequest", makeRow<QVEventRequest>({}, QVBasePathComponents::withUniqueID("e-1")),
         "GET", "events/e-1/", "", ""},
        {"QVEventInvitationRequest",
         makeRow<QVEventInvitationRequest>({}, QVBasePathComponents::withUniqueID("e-1")), "POST",
         "events/e-1/request-invite/", "", ""},
        {"QVEventRSVPRequest",
         makeRow<QVEventRSVPRequest>({}, QVBasePathComponents::withUniqueID("e-1")), "POST",
         "events/e-1/rsvp/", "", ""},
        {"QVEventRSVPCancelRequest",
         makeRow<QVEventRSVPCancelRequest>({}, QVBasePathComponents::withUniqueID("e-1")), "POST",
         "events/e-1/cancel/", "", ""},
        {"QVJobRequest", makeRow<QVJobRequest>({}, QVBasePathComponents::withUniqueID("j-1")),
         "GET", "jobs/j-1/", "", ""},
        {"QVJobInstructionRequest",
         makeRow<QVJobInstructionRequest>({}, QVBasePathComponents::withUniqueID("j-1")), "GET",
         "jobs/instruction/j-1/", "", ""},
        {"QVSearchAndHireRequest",
         makeRow<QVSearchAndHireRequest>({}, QVBasePathComponents::withUniqueID("s-1")), "GET",
         "snh/s-1/", "", ""},
        {"QVFirmRequest", makeRow<QVFirmRequest>({}, QVBasePathComponents::withUniqueID("f-1")),
         "GET", "firm/f-1/", "", ""},
        {"QVProfileRequest",
         makeRow<QVProfileRequest>({}, QVBasePathComponents::withUniqueID("u-1")), "GET",
         "profile/u-1/", "", ""},
        {"QVRankingRequest",
         makeRow<QVRankingRequest>({}, QVBasePathComponents::withUniqueID("r-1")), "GET",
         "ranking-lists/r-1/", "", ""},
        {"QVSyndicateRequest",
         makeRow<QVSyndicateRequest>({}, QVBasePathComponents::withUniqueID("y-1")), "GET",
         "syndicate/y-1/", "", ""},
        {"QVSyndicateAccessRequest",
         makeRow<QVSyndicateAccessRequest>({}, QVBasePathComponents::withUniqueID("y-1")), "POST",
         "syndicate/request-access/y-1/", "", ""},
        // Messenger.
        {"QVChatsRequest", makeRow<QVChatsRequest>([](auto& p) {
             p.q = "Ada";
             // Given as text, so all sixteen digits arrive exactly as written.
             p.from = "1700000000000001";
             p.limit = 20;
         }),
         "GET", "messenger/list2/", "from=1700000000000001&limit=20&q=Ada", ""},
        {"QVChatRequest", makeRow<QVChatRequest>({}, QVBasePathComponents::withUniqueID("c-1")),
         "GET", "messenger/detail/c-1/", "", ""},
        {"QVCreateChatRequest", makeRow<QVCreateChatRequest>([](auto& p) { p.userID = "u-2"; }),
         "POST", "messenger/chat/", "", "profile_id=u-2"},
        {"QVCreateGroupChatRequest", makeRow<QVCreateGroupChatRequest>([](auto& p) {
             p.groupTitle = "Deal team";
             // This row takes the ids already joined by a comma. The comma belongs to the value,
             // so it is escaped: `u-2,u-3` arrives as `u-2%2Cu-3`.
             p.userIDsString = "u-2,u-3";
         }),
         "POST", "messenger/group/", "", "group_title=Deal%20team&members=u-2%2Cu-3"},
        {"QVAddUsersToGroupChatRequest",
         makeRow<QVAddUsersToGroupChatRequest>(
             [](auto& p) {
                 // Here the ids are given as a list and the request joins them itself, yet the
                 // result has the same form as in the row above: `members=A%2CB`.
                 p.userIDs = {{"A", "B"}};
             },
             QVBasePathComponents::withUniqueID("C")),
         "PUT", "messenger/group/C/", "", "members=A%2CB"},
        {"QVRemoveUserFromGroupChatRequest",
         makeRow<QVRemoveUserFromGroupChatRequest>({},
                                                   [](auto& c) {
                                                       // The chat id comes first in the path and the user
                                                       // id second, giving `messenger/group/C/P/`. Two
                                                       // different letters make a swap visible.
                                                       c.chatID = "C";
                                                       c.userID = "P";
                                                   }),
         "DELETE", "messenger/group/C/P/", "", ""},
        {"QVUpdateTitleForGroupChatRequest",
         makeRow<QVUpdateTitleForGroupChatRequest>([](auto& p) { p.title = "Q3"; },
                                                   QVBasePathComponents::withUniqueID("c-1")),
         "POST", "messenger/group-title/c-1/", "", "group_title=Q3"},
        {"QVChatHistoryRequest newest page",
         makeRow<QVChatHistoryRequest>([](auto& p) { p.limit = 30; },
                                       QVBasePathComponents::withUniqueID("c-1")),
         "GET", "messenger/history/c-1/", "limit=30", ""},
        {"QVChatHistoryRequest older page",
         makeRow<QVChatHistoryRequest>(
             [](auto& p) {
                 // Sent under the name `timestamp`. The row for the newest page leaves it unset,
                 // and its query then holds nothing but the limit.
                 p.pageID = "1699999999";
                 p.limit = 30;
             },
             QVBasePathComponents::withUniqueID("c-1")),
         "GET", "messenger/history/c-1/", "limit=30&timestamp=1699999999", ""},
        {"QVSendChatMessageRequest", makeRow<QVSendChatMessageRequest>([](auto& p) {
             // The sent names differ from the field names: the chat id goes out as `identifier`
             // and the object id as `message_object`. The expected body follows the order of the
             // sent names, so `identifier` comes before `local_uuid`.
             p.localUUID = "L-1";
             p.chatID = "c-1";
             p.message = "Hi there";
             p.messageObjectID = "o-1";
         }),
         "POST", "messenger/publish/", "",
         "identifier=c-1&local_uuid=L-1&message=Hi%20there&message_object=o-1"},
        {"QVSendChatEventRequest",
         makeRow<QVSendChatEventRequest>({},
                                         [](auto& c) {
                                             // Both values go into the path, on either side of the
                                             // fixed `notification` segment, and the body stays
                                             // empty although the method is POST.
                                             c.chatID = "c-1";
                                             c.reportType = "typing";
                                         }),
         "POST", "messenger/c-1/notification/typing/", "", ""},
        {"QVSendChatMessageEventRequest",
         makeRow<QVSendChatMessageEventRequest>({},
                                                [](auto& c) {
                                                    c.chatID = "c-1";
                                                    c.reportType = "viewed";
                                                    // The message id adds one more segment after the
                                                    // report type: `viewed/m-9/`.
                                                    c.messageID = "m-9";
                                                }),
         "POST", "messenger/c-1/notification/viewed/m-9/", "", ""},
        {"QVSendChatFocusRequest",
         makeRow<QVSendChatFocusRequest>({}, QVBasePathComponents::withUniqueID("c-1")), "POST",
         "messenger/c-1/notification/focus/", "", ""},
        {"QVMessengerConfigurationRequest", makeRow<QVMessengerConfigurationRequest>(), "GET",
         "messenger/config/", "", ""},
        // Notifications.
        {"QVFeedNotificationsRequest", makeRow<QVFeedNotificationsRequest>([](auto& p) {
             // Sent as `from=0`, so the first page names its offset too.
             p.from = 0;
             p.limit = 20;
             p.filter = "STREAM";
         }),
         "GET", "notifications/", "filter=STREAM&from=0&limit=20", ""},
        {"QVFeedNotificationsMarkAsReadRequest one",
         makeRow<QVFeedNotificationsMarkAsReadRequest>({},
                                                       QVBasePathComponents::withUniqueID("nt-1")),
         "PUT", "notifications/nt-1/", "", ""},
        {"QVFeedNotificationsMarkAsReadRequest all",
         makeRow<QVFeedNotificationsMarkAsReadRequest>({}, [](auto&) {}), "PUT", "notifications/",
         "", ""},
        {"QVReadAllNotificationsRequest", makeRow<QVReadAllNotificationsRequest>(), "PUT",
         "notifications/", "", ""},
        {"QVFeedNotificationDeleteRequest",
         makeRow<QVFeedNotificationDeleteRequest>({}, QVBasePathComponents::withUniqueID("nt-1")),
         "DELETE", "notifications/nt-1/", "", ""},
        {"QVNotificationsCountRequest", makeRow<QVNotificationsCountRequest>(), "GET",
         "notifications/count/", "filter=LIST", ""},
        {"QVTotalNotificationsCountRequest", makeRow<QVTotalNotificationsCountRequest>(), "GET",
         "notifications/count/", "", ""},
        {"QVUnreadNotificationsCountRequest", makeRow<QVUnreadNotificationsCountRequest>(), "GET",
         "data/unread-count/", "", ""},
        // Sign-in and sign-up.
        {"QVLoginRequest", makeRow<QVLoginRequest>([](auto& p) {
             p.email = "ada@example.com";
             // The space has to arrive as `%20`; the exact comparison would reject a `+`. The next
             // row leaves the password unset and expects no `password` name at all, not an empty
             // one.
             p.password = "s3cret pass";
         }),
         "POST", "auth/", "", "email=" + email + "&password=s3cret%20pass"},
        {"QVLoginRequest without password",
         makeRow<QVLoginRequest>([](auto& p) { p.email = "ada@example.com"; }), "POST", "auth/", "",
         "email=" + email},
        {"QVGoogleLoginRequest",
         makeRow<QVGoogleLoginRequest>([](auto& p) { p.accessToken = "ya29.token"; }), "POST",
         "auth/google/", "", "access_token=ya29.token"},
        {"QVResetPasswordRequest",
         makeRow<QVResetPasswordRequest>([](auto& p) { p.email = "ada@example.com"; }), "POST",
         "auth/password/reset/", "", "email=" + email},
        {"QVLogoutRequest", makeRow<QVLogoutRequest>(), "GET", "logout/", "", ""},
        {"QVEmailValidationRequest",
         makeRow<QVEmailValidationRequest>([](auto& p) { p.email = "ada@example.com"; }), "POST",
         "wizard/QVSUW_STEP0100_EMAIL/", "", "email=" + email},
        {"QVSignupRequest", makeRow<QVSignupRequest>([](auto& p) {
             p.email = "ada@example.com";
             // The sign-up step sends `firstName` in the same spelling as the field, whereas the
             // profile update further down sends `first_name`.
             p.firstName = "Ada";
             p.lastName = "Lovelace";
             p.password = "pw";
         }),
         "POST", "wizard/QVSUW_STEP0200_NAME/", "",
         "email=" + email + "&firstName=Ada&lastName=Lovelace&password=pw"},
        {"QVInvestorLevelRequest",
         makeRow<QVInvestorLevelRequest>([](auto& p) { p.level = "SENIOR"; }), "POST",
         "wizard/QVSUW_STEP_0300_SENIORITY/", "", "roleCode=SENIOR"},
        {"QVBusinessInfoRequest", makeRow<QVBusinessInfoRequest>([](auto& p) {
             p.jobTitle = "Analyst";
             // Sent as `firmName`, which is why it stands between `countryCode` and `jobTitle` in
             // the expected body.
             p.company = "Acme Capital";
             p.countryCode = "GB";
             p.type = "retired";
         }),
         "POST", "wizard/QVSUW_STEP_0400_TITLE/", "",
         "countryCode=GB&firmName=Acme%20Capital&jobTitle=Analyst&type=retired"},
        {"QVStudentInfoRequest", makeRow<QVStudentInfoRequest>([](auto& p) {
             p.schoolName = "LSE";
             p.degree = "MSc";
             p.field = "Finance";
             // The year is set as text and arrives unchanged.
             p.graduationYear = "2024";
             p.countryCode = "GB";
         }),
         "POST", "wizard/QVSUW_STEP_0400_EDUCATION/", "",
         "countryCode=GB&degree=MSc&field=Finance&graduationYear=2024&schoolName=LSE"},
        {"QVWizardInvestorTypeRequest",
         makeRow<QVWizardInvestorTypeRequest>([](auto& p) { p.investorTypeCode = "HF"; }), "POST",
         "wizard/QVSUW_STEP_0500_INVESTORTYPE/", "", "investorType=HF"},
        {"QVWizardTagsRequest", makeRow<QVWizardTagsRequest>([](auto& p) {
             // The list becomes one value joined by commas, in the order given here and not
             // sorted. The row after it sets no tags and still expects `tags=`, so an empty choice
             // is sent and not dropped.
             p.slugs = {"equities", "credit", "macro"};
         }),
         "POST", "wizard/QVSUW_STEP_0600_TAGS/", "", "tags=equities%2Ccredit%2Cmacro"},
        {"QVWizardTagsRequest without tags", makeRow<QVWizardTagsRequest>([](auto&) {}), "POST",
         "wizard/QVSUW_STEP_0600_TAGS/", "", "tags="},
        {"QVWizardProfileImageRequest",
         makeRow<QVWizardProfileImageRequest>(
             [](auto& p) {
                 // Sent as the text field `miniBio`. Since the picture makes this a multipart
                 // call, the expected body shows the field as the helper above rewrites it.
                 p.biography = "Credit investor";
                 // The escape ends before `P`, which is not a hex digit, so the data starts with
                 // the single byte 0x89. The part's name, file name and type are not set here;
                 // they come from the request.
                 p.imageData = "\x89PNG";
             }),
         "POST",
         "wizard/QVSUW_STEP_0700_PICTURE/",
         "",
         "miniBio=Credit%20investor",
         {"profilePicture:image.png:image/png"}},
        // Settings, profile, device and logs.
        {"QVAllConfigurationsRequest", makeRow<QVAllConfigurationsRequest>(), "POST",
         "settings/all-configs/", "", ""},
        {"QVSettingsRequest", makeRow<QVSettingsRequest>(), "GET", "settings/", "", ""},
        {"QVChangeSettingsRequest on",
         makeRow<QVChangeSettingsRequest>({},
                                          [](auto& c) {
                                              c.settingCode = "LS-SOUND";
                                              // The value travels in the query, as `value=1`, even
                                              // though the method is PUT, and the body stays
                                              // empty.
                                              c.settingValue = true;
                                          }),
         "PUT", "settings/LS-SOUND/", "value=1", ""},
        {"QVChangeSettingsRequest off",
         makeRow<QVChangeSettingsRequest>({},
                                          [](auto& c) {
                                              c.settingCode = "LS-SOUND";
                                              // False is a value and not a missing one, so it must
                                              // be sent as `value=0`. Leaving the value unset is
                                              // an error, which the path safety tests cover.
                                              c.settingValue = false;
                                          }),
         "PUT", "settings/LS-SOUND/", "value=0", ""},
        {"QVChangeSettingsRequest choice",
         makeRow<QVChangeSettingsRequest>({},
                                          [](auto& c) {
                                              c.settingCode = "DIGEST";
                                              // The same field also takes text. `&` and `=` have
                                              // to be escaped, giving `A%26B%3DC`; otherwise the
                                              // server would read a second parameter named `B`.
                                              c.settingValue = "A&B=C";
                                          }),
         "PUT", "settings/DIGEST/", "value=A%26B%3DC", ""},
        {"QVChangePasswordRequest", makeRow<QVChangePasswordRequest>([](auto& p) {
             p.oldPassword = "old";
             // Sent as `new_password`, so it comes before `old_password` in the expected body
             // although it is set second.
             p.changedPassword = "new";
         }),
         "POST", "settings/password/", "", "new_password=new&old_password=old"},
        {"QVValidatePhoneNumberRequest",
         makeRow<QVValidatePhoneNumberRequest>([](auto& p) { p.phoneNumber = "+447700900123"; }),
         "POST", "settings/phone/validate/", "", "phone_number=%2B447700900123"},
        {"QVConfirmPhoneNumberRequest", makeRow<QVConfirmPhoneNumberRequest>([](auto& p) {
             // The leading plus must arrive as `%2B`, because a bare `+` in a form body is read as
             // a space and the number would lose its prefix.
             p.phoneNumber = "+447700900123";
             p.code = "123456";
         }),
         "POST", "settings/phone/confirm/", "", "code=123456&phone_number=%2B447700900123"},
        {"QVLogsRequest",
         makeRow<QVLogsRequest>(
             [](auto& p) {
                 // The file name is chosen by the caller here and must reach the server unchanged,
                 // while the picture rows expect the fixed name `image.png`. With no text fields,
                 // the expected body is empty even though the call is multipart.
                 p.fileName = "qv_log.zip";
                 p.fileData = "PK";
             }),
         "POST",
         "settings/log/",
         "",
         "",
         {"logFile:qv_log.zip:application/zip"}},
        {"QVUpdateProfileRequest",
         makeRow<QVUpdateProfileRequest>(
             [](auto& p) {
                 p.firstName = "Ada";
                 // Sent as `firm`, which sorts before `first_name`.
                 p.companyName = "Acme";
                 // The part is called `avatar` here but `profilePicture` in the sign-up step, with
                 // the same file name and type in both.
                 p.imageData = "\x89PNG";
             }),
         "PUT",
         "profile/general/",
         "",
         "firm=Acme&first_name=Ada",
         {"avatar:image.png:image/png"}},
        {"QVUpdateProfileTagsRequest", makeRow<QVUpdateProfileTagsRequest>([](auto& p) {
             // Joined and escaped as in the sign-up step for tags: `a` and `b` arrive as `a%2Cb`.
             p.slugs = {"a", "b"};
         }),
         "POST", "profile/tags/", "", "tags=a%2Cb"},
        {"QVUpdateDeviceLocalInfoRequest", makeRow<QVUpdateDeviceLocalInfoRequest>([](auto& p) {
             // Sent as `local_timezone`, and the slash stays unescaped: `Europe/London`.
             p.timezone = "Europe/London";
             p.countryCode = "GB";
             p.wifiName = "Office";
             // The apostrophe is escaped as `%27` and the space as `%20`.
             p.deviceName = "Ada's phone";
         }),
         "POST", "profile/device/local/", "",
         "country=GB&device_name=Ada%27s%20phone&local_timezone=Europe/London&wifi_name=Office"},
        // Catalogues.
        {"QVFirmsAutocompleteRequest",
         makeRow<QVFirmsAutocompleteRequest>([](auto& p) { p.query = "Smith & Co #1"; }), "GET",
         "catalogue/firms/", "q=Smith%20%26%20Co%20%231", ""},
        {"QVJobsAutocompleteRequest",
         makeRow<QVJobsAutocompleteRequest>([](auto& p) { p.query = "Portfolio manager"; }), "GET",
         "catalogue/job-titles/", "q=Portfolio%20manager", ""},
        {"QVInvestorTypesRequest", makeRow<QVInvestorTypesRequest>(), "GET",
         "catalogue/investor-types/", "", ""},
        {"QVTagsRequest", makeRow<QVTagsRequest>(), "GET", "catalogue/tags/", "", ""},
        {"QVCountriesRequest", makeRow<QVCountriesRequest>(), "GET", "countries", "", ""},
        // Contacts.
        {"QVServerContactsRequest", makeRow<QVServerContactsRequest>([](auto& p) {
             p.from = 0;
             p.limit = 50;
             // Text in this row, while the feed sets its own test flag as a boolean. Both arrive
             // as `testData=false`.
             p.testData = "false";
         }),
         "GET", "contacts/", "from=0&limit=50&testData=false", ""},
        {"QVContactsSearchRequest", makeRow<QVContactsSearchRequest>([](auto& p) {
             p.query = "Ada L";
             // The second page of fifty. All three values arrive in the query, where the search
             // text is named `q`.
             p.from = 50;
             p.limit = 50;
         }),
         "GET", "contacts/search/", "from=50&limit=50&q=Ada%20L", ""},
        {"QVContactsApprovalRequest", makeRow<QVContactsApprovalRequest>([](auto& p) {
             p.fileHash = "d41d8cd9";
             // The numbers are written in plain decimal, and this one is sent as `count`, without
             // the word record.
             p.recordCount = 12;
             p.fileSize = 2048;
             // An ordinary body field that happens to hold the name of a method. The method of the
             // request itself is checked separately.
             p.actionType = "POST";
         }),
         "POST", "contacts/request-approval/", "",
         "actionType=POST&count=12&fileHash=d41d8cd9&fileSize=2048"},
        {"QVContactsUploadRequest",
         makeRow<QVContactsUploadRequest>(
             [&](auto& p) {
                 // This filler captures by reference, and makeRow stores a copy of it that still
                 // refers to `contactsFile`. That works because the path is declared before the
                 // table and outlives the loop.
                 p.approvalId = "ap-1";
                 p.fileHash = "d41d8cd9";
                 p.fileFormat = "IOSRAW";
                 // The request gets a path and not the data. The file name the server sees,
                 // `contacts.json`, is the last part of that path.
                 p.fileURL = contactsFile;
             }),
         "POST",
         "contacts/",
         "",
         "approvalId=ap-1&fileFormat=IOSRAW&fileHash=d41d8cd9",
         {"fileContent:contacts.json:application/json"}},
    };

    for (const auto& c : cases) {
        // Names the row in each failure message, since all rows fail on the same source lines.
        SCOPED_TRACE(c.row);
        // The count keeps growing over the whole loop, so each row is measured against the value
        // just before it.
        size_t sent = server.requestCount();
        auto outcome = performAndWait(c.make(*requestCreator));
        // With `value_or`, the message never reads an empty optional. A failure here doesn't stop
        // the row, so the request that was sent is still compared.
        EXPECT_FALSE(outcome->error) << outcome->error.value_or(QVError{}).localizedDescription();
        // Exactly one request may be added, so a repeated send fails as well. This check ends the
        // test, because without a new request the last one recorded would belong to the previous
        // row.
        ASSERT_EQ(server.requestCount(), sent + 1);
        auto recorded = *server.lastRequest();
        EXPECT_EQ(recorded.method, c.method);
        // The path is compared after decoding, so it can't show how a segment was escaped. The
        // query below is compared in its escaped form.
        EXPECT_EQ(recorded.path, "/api/v1/" + c.path);
        EXPECT_EQ(recorded.query, c.query);
        // Only the beginning is compared, because a multipart content type goes on with its
        // boundary.
        bool multipart = recorded.header("content-type").starts_with("multipart/form-data");
        // The raw text of a multipart body contains the boundary and part headers, so its fields
        // are compared instead. For other requests the body is compared exactly as sent, which
        // makes the order and escaping of its fields part of the check.
        EXPECT_EQ(multipart ? encodedFields(recorded) : recorded.body, c.body);
        // For a row without files this also makes sure that no file part was sent.
        EXPECT_EQ(fileParts(recorded), c.files);
        // The id must be present on every request, but its value isn't compared.
        EXPECT_FALSE(recorded.header("qv-requestid").empty());
    }
}

} // namespace
} // namespace qvtest
