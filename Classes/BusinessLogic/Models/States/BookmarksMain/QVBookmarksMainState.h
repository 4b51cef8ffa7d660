#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVBookmarkType;

// The bookmarks tab's state: the filter in force and the filters the server offers.
class QVBookmarksMainState final : public QVBaseState {
public:
    // "All bookmarks", made on first read and the same object from then on.
    std::shared_ptr<QVBookmarkType> allBookmarksType();
    void setAllBookmarksType(std::shared_ptr<QVBookmarkType> type) {
        allBookmarksType_ = std::move(type);
    }
    // Never empty: none in force reads as "All bookmarks".
    std::shared_ptr<QVBookmarkType> currentBookmarkType();
    void setCurrentBookmarkType(std::shared_ptr<QVBookmarkType> type) {
        currentBookmarkType_ = std::move(type);
    }
    // The identifier of the filter in force; none for all bookmarks.
    std::optional<std::string> currentBookmarkTypeIdentifier();

    // The server's filters, in its order, as the last successful first page brought them.
    std::optional<std::vector<std::shared_ptr<QVBookmarkType>>> bookmarksTypes;
    // Reported with the next page's analytics.
    uint64_t pageIndex = 0;

private:
    std::shared_ptr<QVBookmarkType> allBookmarksType_;
    std::shared_ptr<QVBookmarkType> currentBookmarkType_;
};
