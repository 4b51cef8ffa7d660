#pragma once

class QVFeedImageView;

// Told when a feed image view's picture changed.
class QVFeedImageViewDelegate {
public:
    virtual ~QVFeedImageViewDelegate() = default;

    virtual void feedImageViewDidChangeImage([[maybe_unused]] QVFeedImageView& feedImageView) {}
};
