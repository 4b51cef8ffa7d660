#pragma once

#include <memory>

class QVBaseObject;
class QVFeedObject;

// Told, on the main queue, of every bookmark change another module made.
class QVBookmarksStorageServiceObserver {
public:
    virtual ~QVBookmarksStorageServiceObserver() = default;

    // The content object is the full object of the reference, when one was given or cached.
    virtual void
    bookmarkDidChangeContentObject(const std::shared_ptr<QVFeedObject>& feedObject,
                                   const std::shared_ptr<QVBaseObject>& contentObject) = 0;
};
