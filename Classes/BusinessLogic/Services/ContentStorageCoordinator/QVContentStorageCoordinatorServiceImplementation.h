/*
 * Holds the storages that the content pager reaches by type and declares the calls that go to
 * them. The pointers are public and start out null; they are assigned from outside, and until then
 * a call for that type is treated as one for a type without a storage. They are read anew on each
 * call, so a replaced storage takes effect with the next one.
 */
#pragma once

#include "Classes/BusinessLogic/Services/ContentStorageCoordinator/QVContentStorageCoordinatorService.h"

#include <memory>

class QVContentStorageCoordinatorServiceImplementation final
    : public QVContentStorageCoordinatorService {
public:
    /* Ownership is shared: the service keeps an assigned storage alive, and storageServiceWithType
       hands out a further owner. */
    std::shared_ptr<QVContentStorage> feedStorageService;
    std::shared_ptr<QVContentStorage> bookmarksStorageService;
    std::shared_ptr<QVContentStorage> searchMainStorageService;
    std::shared_ptr<QVContentStorage> searchDetailsStorageService;
    std::shared_ptr<QVContentStorage> notificationsStorageService;
    std::shared_ptr<QVContentStorage> genericStorageService;

    void fetchInitialContentChunkFromStorageWithTypeWithCompletion(
        int32_t type, ContentCompletion completion) override;
    void fetchCurrentContentChunkFromStorageWithTypeWithCompletion(
        int32_t type, ContentCompletion completion) override;
    void
    fetchNextContentChunkFromStorageWithTypeWithCompletion(int32_t type,
                                                           ContentCompletion completion) override;
    /* Returned by value, so the caller's list stays as it was when the storage later loads or
       resets. */
    std::optional<ContentObjects> currentContentChunkWithType(int32_t type) override;
    std::shared_ptr<QVBaseObject> contentObjectFromStorageOfTypeAtIndex(int32_t type,
                                                                        size_t index) override;
    bool canFetchNextContentChunkFromStorageWithType(int32_t type) override;
    std::shared_ptr<QVContentStorage> storageServiceWithType(int32_t type) override;
};
