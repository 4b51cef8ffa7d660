#pragma once

#include "Platform/Foundation/QVError.h"

#include <functional>
#include <string>

// What every presenter can ask of its screen: the empty-state placeholder, an information alert
// and the connection-error bar that retries by itself.
class QVBaseViewInput {
public:
    using Block = std::function<void()>;

    virtual ~QVBaseViewInput() = default;

    virtual void showPlaceholder() = 0;
    virtual void hidePlaceholder() = 0;
    virtual void showInfoAlertWithTitleMessage(const std::string& title,
                                               const std::string& message) = 0;
    virtual void showConnectionErrorWithRetryBlock(const QVError& error, Block retryBlock) = 0;
    virtual void showConnectionErrorWithRetryBlockCancelBlock(const QVError& error,
                                                              Block retryBlock,
                                                              Block cancelBlock) = 0;
    // A load succeeded: the next connection error starts the retry delays from the first again.
    virtual void resetConnectionErrorRetrySchedule() = 0;
    virtual void didTriggerRetryButton() = 0;
};
