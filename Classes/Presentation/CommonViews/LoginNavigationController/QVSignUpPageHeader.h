#pragma once

#include <memory>
#include <string_view>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// The head of the sign-up wizard's pages: the small logo the navigation bar shows and the page's
// light two-line title.
class QVSignUpPageHeader final {
public:
    static std::shared_ptr<platform::ImageView> makeLogoImageView();
    // `title` is the English text, looked up in the string table.
    static std::shared_ptr<platform::Label> makeTitleLabel(std::string_view title);
};
