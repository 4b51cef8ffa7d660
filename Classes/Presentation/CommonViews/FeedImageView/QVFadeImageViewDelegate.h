#pragma once

class QVFadeImageView;

// Told of every change of a fade image view's image, with the duration of the change.
class QVFadeImageViewDelegate {
public:
    virtual ~QVFadeImageViewDelegate() = default;

    virtual void fadeImageViewDidChangeImageWithDuration(QVFadeImageView& fadeImageView,
                                                         double duration) = 0;
};
