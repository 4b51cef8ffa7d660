/*
 * Provides a thin cell around a syndicate view, which the card item fetches through the accessor
 * and fills itself.
 */
#pragma once

#include "Platform/UI/CollectionViewCell.h"

#include <memory>

class QVSyndicateView;

// A syndicate card in the carousel, with rounded corners.
class QVFeedSyndicateCarouselCollectionViewCell final : public platform::CollectionViewCell {
public:
    static constexpr double kCornerRadius = 4;

    QVFeedSyndicateCarouselCollectionViewCell();

    const std::shared_ptr<QVSyndicateView>& syndicateView() const { return syndicateView_; }

    void layoutSubviews() override;

private:
    // Created with the cell and never replaced, so it is shared by each item the reused cell shows
    // in turn.
    std::shared_ptr<QVSyndicateView> syndicateView_;
};
