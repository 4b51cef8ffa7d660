#pragma once

#include "Platform/UI/AttributedString.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/LineBreakMode.h"
#include "Platform/UI/Size.h"
#include "Platform/UI/TextAlignment.h"
#include "Platform/UI/TextLine.h"

#include <cstdint>
#include <string_view>
#include <vector>

typedef struct _PangoLayout PangoLayout;

namespace platform {

// One Pango layout of attributed text, made on the calling thread and kept unchanged: the lines
// it shows within the width, height and line limit, and what they measure. `TextLayout` shares it.
class PangoText {
public:
    PangoText(const AttributedString& text, const Font& font, Size size, int64_t numberOfLines,
              LineBreakMode mode, TextAlignment alignment);
    ~PangoText();
    PangoText(const PangoText&) = delete;
    PangoText& operator=(const PangoText&) = delete;

    PangoLayout* layout() const { return layout_; }
    const std::vector<TextLine>& lines() const { return lines_; }
    Size size() const { return size_; }
    bool truncated() const { return truncated_; }

    static size_t utf16Index(std::string_view text, size_t byteIndex);
    static size_t byteIndex(std::string_view text, size_t utf16Index);

private:
    void limitLines(Size size, int64_t numberOfLines, LineBreakMode mode);
    void collectLines(int count);

    PangoLayout* layout_ = nullptr;
    std::vector<TextLine> lines_;
    Size size_;
    bool truncated_ = false;
};

} // namespace platform
