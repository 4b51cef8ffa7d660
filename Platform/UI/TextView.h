#pragma once

#include "Platform/Foundation/URL.h"
#include "Platform/UI/AttributedString.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/DataDetectorTypes.h"
#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TextAlignment.h"
#include "Platform/UI/TextContainer.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/TextLayout.h"
#include "Platform/UI/TextRange.h"
#include "Platform/UI/TouchResponder.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class TextViewDelegate;

// Multi-line text, editable or read-only. Typing arrives through TextInput and asks the delegate
// as the platform does (see Platform/UI/README.md); text set in code asks and posts nothing. A
// return typed while the return key is off (no text, enabled automatically) inserts nothing. Runs
// without a font of their own use the view's font; setting the font applies it to the whole
// text. A tap on a link (an attributed link, or, while not editable, what the data detectors find)
// of a selectable view asks the delegate and then hands the URL to the link opener; any other tap
// on an editable view begins editing with the caret there. The text-did-change notification names
// the view (as a View pointer) as sender and carries it, as std::shared_ptr<TextView>, as object.
// It scrolls over its text: layout sets the content size to the text's, insets included.
class TextView : public ScrollView, public TextInput, public TouchResponder {
public:
    using LinkOpener = std::function<void(const URL& url)>;

    TextView();
    explicit TextView(const Rect& frame);
    ~TextView() override;

    const std::string& text() const { return attributedText_.string(); }
    virtual void setText(std::string text);
    const AttributedString& attributedText() const { return attributedText_; }
    virtual void setAttributedText(AttributedString text);
    const Font& font() const { return font_; }
    virtual void setFont(const Font& font);
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color) { textColor_ = color; }
    TextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(TextAlignment alignment) { textAlignment_ = alignment; }
    const EdgeInsets& textContainerInset() const { return textContainerInset_; }
    void setTextContainerInset(const EdgeInsets& inset);
    TextContainer& textContainer() { return textContainer_; }
    const TextContainer& textContainer() const { return textContainer_; }

    bool isEditable() const { return editable_; }
    void setEditable(bool editable);
    bool isSelectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    DataDetectorTypes dataDetectorTypes() const { return dataDetectorTypes_; }
    void setDataDetectorTypes(DataDetectorTypes types) { dataDetectorTypes_ = types; }

    std::shared_ptr<TextViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<TextViewDelegate> delegate) { delegate_ = std::move(delegate); }

    // An empty range is the caret. Setting it in code tells nobody.
    TextRange selectedRange() const { return selectedRange_; }
    void setSelectedRange(TextRange range);

    // The text laid out in the container as it is drawn (links in the tint), and each line's
    // fragment: the container's width, in the coordinates of the content.
    TextLayout textLayout() const;
    std::vector<Rect> lineFragmentRects() const;
    // Attributed links, then (while not editable) detected ones that do not overlap them.
    std::vector<std::pair<TextRange, URL>> links() const;
    std::optional<size_t> characterIndexAtPoint(Point point) const;
    // The caret before a UTF-16 position, in the coordinates of the content.
    Rect caretRectForPosition(size_t position) const;

    // Where the URL of a link tap goes when the delegate agrees (the application installs the
    // system's opener); nothing happens without one.
    static void setLinkOpener(LinkOpener opener);

    bool canBecomeFirstResponder() const override { return editable_; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void willMoveToWindow(const std::shared_ptr<Window>& newWindow) override;

    bool hasText() const override { return !text().empty(); }
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void moveCaret(Direction direction) override;

    bool acceptsTouches() const override { return editable_ || selectable_; }
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches& touches) override;

    void layoutSubviews() override;
    // The given width (0: what the text needs) and the height the text needs there.
    Size sizeThatFits(Size size) const override;
    std::string describe() const override;

protected:
    bool textInputShouldEndEditing() override;
    void textInputDidEndEditing() override;

private:
    std::shared_ptr<TextView> sharedTextView();
    TextLayout layoutForWidth(const AttributedString& text, double width) const;
    Point textOrigin() const;
    void tapAt(Point point);
    bool replaceCharacters(TextRange range, const std::string& replacement);
    void moveCaretTo(size_t position);

    AttributedString attributedText_;
    Font font_ = Font::systemFontOfSize(12);
    Color textColor_ = Color::blackColor();
    TextAlignment textAlignment_ = TextAlignment::Natural;
    EdgeInsets textContainerInset_{8, 0, 8, 0};
    TextContainer textContainer_;
    bool editable_ = true;
    bool selectable_ = true;
    DataDetectorTypes dataDetectorTypes_ = DataDetectorTypes::None;
    std::weak_ptr<TextViewDelegate> delegate_;
    TextRange selectedRange_;
    std::optional<Point> touchStart_;
    // An edit moved the caret: the next layout scrolls it into view, as typing goes on past the
    // bottom of a view that has stopped growing.
    bool revealsCaret_ = false;
};

} // namespace platform
