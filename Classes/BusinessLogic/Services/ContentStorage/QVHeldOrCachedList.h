#pragma once

#include "Classes/BusinessLogic/Services/ApplicationSetup/QVSignOutObserver.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVContentObjects.h"
#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QVContentObjects {

// The list a paged storage holds (`held`) or, before its first page, the list it cached under
// `identifier`, taken in through `adopt(list, false)`. A first page that arrived while the cache
// was read is newer and stays; after a reset (`generation` grew: a sign-out) the answer is the
// signed-out error. Main queue.
template <class Storage, class Element>
void fetchHeldOrCachedList(
    Storage& storage, QVCacheService& cache, const std::string& identifier,
    std::optional<std::vector<std::shared_ptr<Element>>> Storage::*held,
    uint64_t Storage::*generation,
    void (Storage::*adopt)(std::optional<std::vector<std::shared_ptr<Element>>>, bool),
    QVCompletion<std::optional<std::vector<std::shared_ptr<Element>>>> completion) {
    if (storage.*held) {
        completion(storage.*held, std::nullopt);
        return;
    }
    cache.fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(
        identifier, [weak = storage.weak_from_this(), asked = storage.*generation, held, generation,
                     adopt, done = std::move(completion).block()](auto cached) {
            auto self = weak.lock();
            if (!self) return;
            if (asked != (*self).*generation) {
                done(std::nullopt, QVSignOutObserver::signedOutError());
                return;
            }
            if (!((*self).*held) && cached)
                ((*self).*adopt)(objectsOfClass<Element>(*cached), false);
            done((*self).*held, std::nullopt);
        });
}

} // namespace QVContentObjects
