/*
 * Keeps the bookmark filter in force, falling back to a locally made "All bookmarks" entry.
 */
#include "Classes/BusinessLogic/Models/States/BookmarksMain/QVBookmarksMainState.h"

#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkType.h"
#include "Platform/Foundation/LocalizedString.h"

std::shared_ptr<QVBookmarkType> QVBookmarksMainState::allBookmarksType() {
    if (!allBookmarksType_) {
        allBookmarksType_ = std::make_shared<QVBookmarkType>();
        allBookmarksType_->title = QVLocalizedString("All bookmarks");
    }
    return allBookmarksType_;
}

std::shared_ptr<QVBookmarkType> QVBookmarksMainState::currentBookmarkType() {
    // The fallback is stored, so a later setAllBookmarksType leaves the current filter as it is
    // until it is set again.
    if (!currentBookmarkType_) currentBookmarkType_ = allBookmarksType();
    return currentBookmarkType_;
}

std::optional<std::string> QVBookmarksMainState::currentBookmarkTypeIdentifier() {
    // Needs no null check, because currentBookmarkType fills an empty filter first.
    return currentBookmarkType()->identifier;
}
