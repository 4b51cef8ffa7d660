/*
 * Answers each fetch straight from the list in memory: the first and the current chunk are both
 * the whole list, so neither fetch can fail.
 */
#include "Classes/BusinessLogic/Services/GenericStorage/QVGenericStorageServiceImplementation.h"

#include "Classes/BusinessLogic/Services/ContentStorage/QVContentObjects.h"

void QVGenericStorageServiceImplementation::fetchInitialContentChunkWithCompletion(
    ContentCompletion completion) {
    completion(objects_, std::nullopt);
}

void QVGenericStorageServiceImplementation::fetchCurrentContentChunkWithCompletion(
    ContentCompletion completion) {
    completion(objects_, std::nullopt);
}

void QVGenericStorageServiceImplementation::fetchNextContentChunkWithCompletion(
    ContentCompletion completion) {
    // Neither objects nor an error: nothing follows the list, and reaching its end is not a
    // failure.
    completion(std::nullopt, std::nullopt);
}

size_t QVGenericStorageServiceImplementation::indexOfContentObject(
    const std::shared_ptr<QVBaseObject>& object) const {
    return QVContentObjects::indexOfObject(objects_, object);
}
