#pragma once

#include <memory>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// A sign-up page whose logo and title take part in the sign-up transition: the title
// cross-fades, and the logo flies to its place on the next page when that place differs.
class QVSignUpAnimatedTransitioning {
public:
    virtual ~QVSignUpAnimatedTransitioning() = default;

    // In the page's own view, or the navigation item's title view.
    virtual const std::shared_ptr<platform::ImageView>& logoImageView() const = 0;
    virtual const std::shared_ptr<platform::Label>& titleLabel() const = 0;
};
