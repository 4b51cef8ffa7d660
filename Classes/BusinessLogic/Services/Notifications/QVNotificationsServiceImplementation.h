#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/Notifications/QVNotificationsService.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

// Answers are never written to the console: they carry other members' names and messages.
class QVNotificationsServiceImplementation final : public QVBaseService,
                                                   public QVNotificationsService {
public:
    void notificationsCountWithCompletion(CountCompletion completion) override;
    void totalNotificationsCountWithCompletion(CountCompletion completion) override;
    void feedNotificationsWithPagingCompletion(const QVFeedNotificationsPaging& paging,
                                               FeedNotificationsCompletion completion) override;
    void notificationsWithPagingCompletion(const QVNotificationsPaging& paging,
                                           NotificationsCompletion completion) override;
    void markNotificationAsReadCompletion(const std::shared_ptr<QVNotification>& notification,
                                          QVCompletion<> completion) override;
    void markAllNotificationsAsReadCompletion(QVCompletion<> completion) override;
    void deleteNotificationCompletion(const std::shared_ptr<QVNotification>& notification,
                                      QVCompletion<> completion) override;

private:
    using Page =
        std::function<void(std::optional<Notifications>, uint64_t from, std::optional<QVError>)>;
    // One page with the filter; the records are made into notifications by `make`, off the main
    // queue, and `page` receives them on it.
    void fetchPage(uint64_t from, uint64_t limit, const std::string& filter,
                   Notifications (*make)(const nlohmann::json&), bool timed, Page page);
};
