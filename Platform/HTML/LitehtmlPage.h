#pragma once

#include "Platform/UI/HTMLPage.h"

#include <memory>
#include <string>

namespace platform {

// A web page laid out and drawn by litehtml (Debian's liblitehtml) through our own container over
// the project's text layout and Cairo. The markup is bounded first (MarkupBounds); linked and
// imported style sheets are fetched through the web view, at most 16 of 256 KiB each, and the
// document is built again when they arrive; pictures come through the image loader. No script
// runs. Main thread only.
class LitehtmlPage final : public HTMLPage {
public:
    // Makes it the web views' HTML engine.
    static void install();
    // Empty for markup past the bounds.
    static std::shared_ptr<LitehtmlPage> pageWithHTML(const std::string& html,
                                                      Environment environment);
    ~LitehtmlPage() override;

    std::string title() const override;
    double heightForWidth(double width) override;
    std::optional<URL> linkAtPoint(Point point) const override;
    void draw(cairo_t* context, Point origin, const Rect& clip) const override;
    bool isLoading() const override;
    std::vector<Run> runs() const override;

private:
    struct State;
    explicit LitehtmlPage(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
};

} // namespace platform
