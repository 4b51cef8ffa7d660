#pragma once

#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"

// Forwards each operation to the object cache, keeping its threading.
class QVCacheServiceImplementation final : public QVCacheService {
public:
    void fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(
        const std::string& identifier,
        std::function<void(std::optional<Objects>)> completion) override;
    void cacheObjectWithCompletionBlock(
        const std::shared_ptr<QVBaseObject>& object,
        std::function<void(std::shared_ptr<QVBaseObject>)> completion) override;
    void cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
        const std::string& identifier, Objects objects,
        std::function<void(Objects)> completion) override;
};
