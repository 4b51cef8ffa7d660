#pragma once

#include <cstdint>
#include <memory>

class QVBaseObject;
class QVFeedContentModule;
namespace platform {
class ModuleOutput;
}

// What the content pager asks of the storages and the page-module factory.
class QVContentPagesInteractorInput {
public:
    virtual ~QVContentPagesInteractorInput() = default;

    // A new page module configured with the object (none: the paging page).
    virtual std::shared_ptr<QVFeedContentModule>
    moduleForObjectWithOutput(const std::shared_ptr<QVBaseObject>& object,
                              const std::shared_ptr<platform::ModuleOutput>& output) = 0;
    virtual bool hasPageForObject(const std::shared_ptr<QVBaseObject>& object) = 0;
    // Answers through the output before returning.
    virtual void fetchCurrentObjectsChunkWithType(int32_t type) = 0;
    virtual void fetchNextObjectsChunkWithType(int32_t type) = 0;
    virtual bool canFetchNextContentChunkWithType(int32_t type) = 0;
};
