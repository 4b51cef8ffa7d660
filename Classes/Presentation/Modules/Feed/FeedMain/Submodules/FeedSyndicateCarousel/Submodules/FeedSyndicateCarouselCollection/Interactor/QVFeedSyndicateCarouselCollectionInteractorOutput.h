/*
 * An interface with no callbacks, kept as the type of the interactor's back reference.
 */
#pragma once

class QVFeedSyndicateCarouselCollectionInteractorOutput {
public:
    virtual ~QVFeedSyndicateCarouselCollectionInteractorOutput() = default;
};
