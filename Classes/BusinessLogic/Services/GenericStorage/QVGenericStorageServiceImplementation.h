/*
 * Holds one list that its owner sets and that later fetches and lookups read; until it is set, the
 * list is empty.
 */
#pragma once

#include "Classes/BusinessLogic/Services/GenericStorage/QVGenericStorageService.h"

class QVGenericStorageServiceImplementation final : public QVGenericStorageService {
public:
    const ContentObjects& objects() const override { return objects_; }
    void setObjects(ContentObjects objects) override { objects_ = std::move(objects); }

    void fetchInitialContentChunkWithCompletion(ContentCompletion completion) override;
    void fetchCurrentContentChunkWithCompletion(ContentCompletion completion) override;
    void fetchNextContentChunkWithCompletion(ContentCompletion completion) override;
    /* An empty list still comes back as a value, not as nullopt. */
    std::optional<ContentObjects> currentContentChunk() const override { return objects_; }
    size_t indexOfContentObject(const std::shared_ptr<QVBaseObject>& object) const override;
    bool canFetchNextContentChunk() const override { return false; }
    /* Leaves the list in place; only setObjects replaces it. */
    void reset() override {}

private:
    ContentObjects objects_;
};
