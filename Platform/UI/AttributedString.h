#pragma once

#include "Platform/UI/TextAttributes.h"
#include "Platform/UI/TextRange.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

// Text with runs of attributes. The text is UTF-8; ranges and indexes are in UTF-16 code units,
// as on the platform (an emoji outside the basic plane counts 2).
class AttributedString {
public:
    struct Run {
        TextRange range;
        TextAttributes attributes;
        friend bool operator==(const Run&, const Run&) = default;
    };

    AttributedString() = default;
    explicit AttributedString(std::string text, TextAttributes attributes = {});

    const std::string& string() const { return text_; }
    size_t length() const { return length_; }
    bool empty() const { return length_ == 0; }

    // Ranges are clipped to the text.
    void addAttributes(const TextAttributes& attributes, TextRange range);
    void setAttributes(const TextAttributes& attributes, TextRange range);
    void append(const AttributedString& other);

    // Adjacent runs with equal attributes are merged; the runs cover the whole text.
    const std::vector<Run>& runs() const { return runs_; }
    TextAttributes attributesAtIndex(size_t index) const;
    // Each link with the range it covers, in text order.
    std::vector<std::pair<TextRange, URL>> links() const;

    friend bool operator==(const AttributedString&, const AttributedString&) = default;

private:
    // Makes `index` a run boundary.
    void splitAt(size_t index);
    void coalesce();

    std::string text_;
    size_t length_ = 0;
    std::vector<Run> runs_;
};

} // namespace platform
