#pragma once

#include <cstdint>

// How far a content page got with its cached and fresh content. The order matters: below
// CachedContentRendered nothing has been rendered yet.
enum QVFeedContentModuleState : int64_t {
    QVFeedContentModuleStateInitial = 0,
    QVFeedContentModuleStateFetchingCachedContent = 1,
    QVFeedContentModuleStateCachedContentFetched = 2,
    QVFeedContentModuleStateFetchingFreshContent = 3,
    QVFeedContentModuleStateFreshContentFailed = 4,
    QVFeedContentModuleStateFreshContentFetched = 5,
    QVFeedContentModuleStateCachedContentRendered = 6,
    QVFeedContentModuleStateFreshContentRendered = 7,
};
