#pragma once

#include <string>

// The bookmark button of a content page; the two successes also set the icon.
class QVFeedContentPresenterOutput {
public:
    virtual ~QVFeedContentPresenterOutput() = default;

    virtual void showBookmarkFailedWithMessage(const std::string& message) = 0;
    virtual void showBookmarkSuccess() = 0;
    virtual void showBookmarkRemoveFailedWithMessage(const std::string& message) = 0;
    virtual void showBookmarkRemoveSuccess() = 0;
};
