/*
 * Picks one of six storages by a numeric type and passes the call on to it. The operations all
 * resolve the type through storageServiceWithType, so a type without a storage and a storage that
 * was not set behave alike: both come back null. The fetches then run no completion, and the reads
 * answer with no list, no object or false. No list is kept here; an answer reflects the storage at
 * the time of the call.
 */
#include "Classes/BusinessLogic/Services/ContentStorageCoordinator/QVContentStorageCoordinatorServiceImplementation.h"

void QVContentStorageCoordinatorServiceImplementation::
    fetchInitialContentChunkFromStorageWithTypeWithCompletion(int32_t type,
                                                              ContentCompletion completion) {
    // The completion is moved on only when a storage takes it; otherwise it is destroyed here
    // unrun, which is how the caller learns that there is no list.
    if (auto storage = storageServiceWithType(type))
        storage->fetchInitialContentChunkWithCompletion(std::move(completion));
}

void QVContentStorageCoordinatorServiceImplementation::
    fetchCurrentContentChunkFromStorageWithTypeWithCompletion(int32_t type,
                                                              ContentCompletion completion) {
    if (auto storage = storageServiceWithType(type))
        storage->fetchCurrentContentChunkWithCompletion(std::move(completion));
}

void QVContentStorageCoordinatorServiceImplementation::
    fetchNextContentChunkFromStorageWithTypeWithCompletion(int32_t type,
                                                           ContentCompletion completion) {
    if (auto storage = storageServiceWithType(type))
        storage->fetchNextContentChunkWithCompletion(std::move(completion));
}

std::optional<QVContentStorageCoordinatorService::ContentObjects>
QVContentStorageCoordinatorServiceImplementation::currentContentChunkWithType(int32_t type) {
    auto storage = storageServiceWithType(type);
    // None stands both for a missing storage and for one that has not loaded a list yet.
    return storage ? storage->currentContentChunk() : std::nullopt;
}

std::shared_ptr<QVBaseObject>
QVContentStorageCoordinatorServiceImplementation::contentObjectFromStorageOfTypeAtIndex(
    int32_t type, size_t index) {
    auto objects = currentContentChunkWithType(type);
    // An index equal to the size is already outside: a list of 3 serves 0 to 2. A
    // kQVContentObjectNotFound handed on from a failed lookup ends here too.
    if (!objects || index >= objects->size()) return nullptr;
    // The entry itself may be null, so a null result does not prove that the index was past the
    // end.
    return (*objects)[index];
}

bool QVContentStorageCoordinatorServiceImplementation::canFetchNextContentChunkFromStorageWithType(
    int32_t type) {
    auto storage = storageServiceWithType(type);
    return storage && storage->canFetchNextContentChunk();
}

std::shared_ptr<QVContentStorage>
QVContentStorageCoordinatorServiceImplementation::storageServiceWithType(int32_t type) {
    // The type is a plain integer, so values outside the enum can arrive and take the default
    // branch. QVContentStorageTypeGenericList equals QVContentStorageTypeGeneric, 7, and shares
    // its case; a second label for it would not compile.
    switch (type) {
    case QVContentStorageTypeFeed:
        return feedStorageService;
    case QVContentStorageTypeBookmarks:
        return bookmarksStorageService;
    case QVContentStorageTypeSearchMain:
        return searchMainStorageService;
    case QVContentStorageTypeSearchDetails:
        return searchDetailsStorageService;
    case QVContentStorageTypeNotifications:
        return notificationsStorageService;
    case QVContentStorageTypeGeneric:
        return genericStorageService;
    default:
        return nullptr;
    }
}
