/*
 * Carries a card tap from the view role to the presenter.
 */
#pragma once

#include <memory>

class QVFeedObject;

class QVFeedSyndicateCarouselCollectionViewOutput {
public:
    virtual ~QVFeedSyndicateCarouselCollectionViewOutput() = default;

    /* The object is null when the tapped card no longer exists. */
    virtual void viewDidSelectCellWithObject(const std::shared_ptr<QVFeedObject>& object) = 0;
};
