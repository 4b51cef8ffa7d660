/*
 * Sends the notification requests and turns their answers into model objects. The two paged lists
 * share fetchPage(), differing in filter, factory function and whether the fetch is reported; it
 * converts the records on a global queue and returns to the main queue to deliver them. Marking
 * read and deleting change the caller's own notification object: it is flagged as pending before
 * the request starts and released in the answer, before the completion runs.
 */
#include "Classes/BusinessLogic/Services/Notifications/QVNotificationsServiceImplementation.h"

#include "Classes/BusinessLogic/Factories/QVNotificationsFactory.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVFeedNotificationDeleteRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVFeedNotificationsMarkAsReadRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVFeedNotificationsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVNotificationsCountRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVReadAllNotificationsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Notifications/QVTotalNotificationsCountRequest.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/JSON.h"

namespace {

// The filter is what separates the two lists, since both use the same request type.
constexpr const char* kFeedFilter = "STREAM";
constexpr const char* kListFilter = "LIST";

} // namespace

void QVNotificationsServiceImplementation::notificationsCountWithCompletion(
    CountCompletion completion) {
    request<QVNotificationsCountRequest>()->perform(std::move(completion));
}

void QVNotificationsServiceImplementation::totalNotificationsCountWithCompletion(
    CountCompletion completion) {
    request<QVTotalNotificationsCountRequest>()->perform(std::move(completion));
}

void QVNotificationsServiceImplementation::feedNotificationsWithPagingCompletion(
    const QVFeedNotificationsPaging& paging, FeedNotificationsCompletion completion) {
    // The limit is copied into the callback, because the caller's paging may be gone by the time
    // the answer arrives. The false leaves the feed's fetch without an action report.
    fetchPage(paging.from, paging.limit, kFeedFilter,
              &QVNotificationsFactory::feedNotificationsFromObjects, false,
              [limit = paging.limit, done = std::move(completion).block()](
                  auto notifications, uint64_t from, auto error) {
                  if (error) {
                      done(std::nullopt, std::nullopt, std::move(error));
                      return;
                  }
                  // The answer's paging describes the next page: the cursor from the server with
                  // the limit of this call, ready to be passed in again.
                  QVFeedNotificationsPaging answer;
                  answer.from = from;
                  answer.limit = limit;
                  done(std::move(notifications), answer, std::nullopt);
              });
}

void QVNotificationsServiceImplementation::notificationsWithPagingCompletion(
    const QVNotificationsPaging& paging, NotificationsCompletion completion) {
    // Works like the feed's fetch, but with the list's filter and factory function, and with the
    // action report switched on.
    fetchPage(paging.from, paging.limit, kListFilter,
              &QVNotificationsFactory::notificationsFromObjects, true,
              [limit = paging.limit, done = std::move(completion).block()](
                  auto notifications, uint64_t from, auto error) {
                  if (error) {
                      done(std::nullopt, std::nullopt, std::move(error));
                      return;
                  }
                  done(std::move(notifications), QVNotificationsPaging{from, limit}, std::nullopt);
              });
}

// Runs in three steps: the request's answer, the conversion by make on a global queue, and the
// delivery on the main queue. An error skips the last two and calls page at once with no
// notifications and cursor 0.
void QVNotificationsServiceImplementation::fetchPage(uint64_t from, uint64_t limit,
                                                     const std::string& filter,
                                                     Notifications (*make)(const nlohmann::json&),
                                                     bool timed, Page page) {
    auto request = this->request<QVFeedNotificationsRequest>();
    // Left empty for an untimed fetch, which is why it is tested before it is called.
    auto report = timed ? networkRequestActionReporter(QVNetworkRequestActionTypeNotifications)
                        : std::function<void(const QVRequest&)>();
    // This block refers to from, limit and filter by reference, so it must run before fetchPage()
    // returns; the answer callback copies what it needs.
    request->perform(
        [&](QVFeedNotificationsRequestParameters& parameters) {
            // A cursor of 0 stands for the first page and is left out of the request.
            if (from != 0) parameters.from = static_cast<int64_t>(from);
            parameters.limit = static_cast<int64_t>(limit);
            parameters.filter = filter;
        },
        [request, make, report, page](nlohmann::json records, int64_t nextFrom,
                                      std::optional<QVError> error) {
            if (error) {
                page(std::nullopt, 0, std::move(error));
                return;
            }
            // A negative value must not reach the unsigned cast: -1 would become
            // 18446744073709551615. It is turned into 0, while 40 stays 40.
            const uint64_t cursor = nextFrom > 0 ? static_cast<uint64_t>(nextFrom) : 0;
            platform::DispatchQueue::global(platform::QueuePriority::High)
                ->async([request, make, report, page, records = std::move(records), cursor] {
                    // Runs off the main queue, so a function passed as make must not touch state
                    // that belongs to the main queue.
                    auto notifications = make(records);
                    platform::DispatchQueue::main()->async(
                        [request, report, page, notifications = std::move(notifications), cursor] {
                            // Reported only after the conversion, so a failed fetch is not
                            // reported. The request was captured through both hops to be still
                            // alive here.
                            if (report) report(*request);
                            page(notifications, cursor, std::nullopt);
                        });
                });
        });
}

void QVNotificationsServiceImplementation::markNotificationAsReadCompletion(
    const std::shared_ptr<QVNotification>& notification, QVCompletion<> completion) {
    // Set before the request starts, so that the flag covers the whole time until the answer.
    notification->isOperationPending = true;
    request<QVFeedNotificationsMarkAsReadRequest>()->perform(
        [&](QVBasePathComponents& components) { components.uniqueID = notification->uniqueID; },
        [notification, done = std::move(completion).block()](auto, std::optional<QVError> error) {
            // Both flags are settled before the completion runs, so a caller that redraws from it
            // sees the final state. The captured pointer keeps the notification alive until then.
            notification->isRead = true;
            notification->isOperationPending = false;
            done(std::move(error));
        });
}

// Touches no notification objects; a caller that shows some has to update them itself.
void QVNotificationsServiceImplementation::markAllNotificationsAsReadCompletion(
    QVCompletion<> completion) {
    request<QVReadAllNotificationsRequest>()->perform(
        [done = std::move(completion).block()](auto, std::optional<QVError> error) {
            done(std::move(error));
        });
}

void QVNotificationsServiceImplementation::deleteNotificationCompletion(
    const std::shared_ptr<QVNotification>& notification, QVCompletion<> completion) {
    notification->isOperationPending = true;
    request<QVFeedNotificationDeleteRequest>()->perform(
        [&](QVBasePathComponents& components) { components.uniqueID = notification->uniqueID; },
        [notification, done = std::move(completion).block()](auto, std::optional<QVError> error) {
            // Cleared on failure as well, so the notification does not stay pending. Removing it
            // from a list is left to the caller.
            notification->isOperationPending = false;
            done(std::move(error));
        });
}
