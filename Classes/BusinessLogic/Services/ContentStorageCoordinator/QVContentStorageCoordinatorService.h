#pragma once

#include "Classes/BusinessLogic/Services/ContentStorage/QVContentStorage.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

// The storage types a screen hands to the content pager.
enum QVContentStorageType : int32_t {
    QVContentStorageTypeNone = 0,
    QVContentStorageTypeFeed = 1,
    QVContentStorageTypeBookmarks = 2,
    QVContentStorageTypeSearchMain = 3,
    QVContentStorageTypeSearchDetails = 4,
    QVContentStorageTypeNotifications = 5,
    QVContentStorageTypeGeneric = 7,
    QVContentStorageTypeGenericList = QVContentStorageTypeGeneric,
};

// The content storages by storage type, so that the content pager can walk any list it was opened
// on. A type without a storage (0, 6 or any other) has no list: its fetches drop their completion
// unrun, which reports so.
class QVContentStorageCoordinatorService {
public:
    using ContentObjects = QVContentStorage::ContentObjects;
    using ContentCompletion = QVContentStorage::ContentCompletion;

    virtual ~QVContentStorageCoordinatorService() = default;

    virtual void
    fetchInitialContentChunkFromStorageWithTypeWithCompletion(int32_t type,
                                                              ContentCompletion completion) = 0;
    virtual void
    fetchCurrentContentChunkFromStorageWithTypeWithCompletion(int32_t type,
                                                              ContentCompletion completion) = 0;
    virtual void
    fetchNextContentChunkFromStorageWithTypeWithCompletion(int32_t type,
                                                           ContentCompletion completion) = 0;
    virtual std::optional<ContentObjects> currentContentChunkWithType(int32_t type) = 0;
    // None for an index at or past the end of the list.
    virtual std::shared_ptr<QVBaseObject> contentObjectFromStorageOfTypeAtIndex(int32_t type,
                                                                                size_t index) = 0;
    virtual bool canFetchNextContentChunkFromStorageWithType(int32_t type) = 0;
    virtual std::shared_ptr<QVContentStorage> storageServiceWithType(int32_t type) = 0;
};
