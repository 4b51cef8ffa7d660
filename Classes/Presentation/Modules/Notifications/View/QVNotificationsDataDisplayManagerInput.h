#pragma once

#include <memory>
#include <string>

class QVNotification;

// What the notification rows report to the list.
class QVNotificationsDataDisplayManagerInput {
public:
    virtual ~QVNotificationsDataDisplayManagerInput() = default;

    virtual void didSelectCellWithObject(const std::shared_ptr<QVNotification>& object) = 0;
    virtual void didDeleteCellWithObject(const std::shared_ptr<QVNotification>& object) = 0;
    virtual void didSelectProfileWithUniqueID(const std::string& uniqueID) = 0;
};
