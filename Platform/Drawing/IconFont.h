#pragma once

#include "Platform/UI/Color.h"
#include "Platform/UI/Rect.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

typedef struct _cairo cairo_t;
typedef struct _cairo_font_face cairo_font_face_t;
struct FT_FaceRec_;

namespace platform {

// The application's icons: Material Design Icons, as Debian's fonts-material-design-icons-iconfont
// installs them, looked up by icon name ("play_arrow") through the code points its style sheet
// lists. Opened once for the process. Main thread only.
class IconFont {
public:
    static constexpr const char* kFontPath =
        "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
    static constexpr const char* kStyleSheetPath =
        "/usr/share/fonts-material-design-icons-iconfont/css/material-design-icons.css";

    static const IconFont& shared();

    ~IconFont();
    IconFont(const IconFont&) = delete;
    IconFont& operator=(const IconFont&) = delete;

    // Empty for a name the style sheet does not list.
    std::optional<char32_t> codePointNamed(std::string_view name) const;
    // Draws the icon centred in `box`, its em square as large as the box's shorter side; false,
    // drawing nothing, when the style sheet or the font lacks it or the font did not open.
    bool drawIcon(cairo_t* context, std::string_view name, const Color& color,
                  const Rect& box) const;

    // The style sheet's "name: code point" pairs, from rules such as
    // `.material-icons.play_arrow:before { content: "\e037"; }`; a name that starts with a digit
    // is written there after an underscore, which is dropped.
    static std::map<std::string, char32_t, std::less<>> parseCodePoints(std::string_view css);

private:
    IconFont();

    std::map<std::string, char32_t, std::less<>> codePoints_;
    // Owned by the Cairo face.
    FT_FaceRec_* face_ = nullptr;
    cairo_font_face_t* cairoFace_ = nullptr;
};

} // namespace platform
