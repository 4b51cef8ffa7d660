#pragma once

#include "Platform/Foundation/URL.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Rect.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;

namespace platform {

// A web page laid out and drawn by an HTML and CSS engine, which the application installs
// (Platform/HTML); without one, web views show a page's text only. Main thread only.
class HTMLPage {
public:
    // Fetches a linked style sheet; `done` runs once, on the main queue, empty on failure.
    using Fetch =
        std::function<void(const URL& url, std::function<void(std::optional<std::string>)> done)>;
    struct Environment {
        URL url;
        Color linkColor;
        Fetch fetch;
        // Style sheets or pictures arrived: the page must be laid out and drawn again.
        std::function<void()> changed;
    };
    // A piece of text as it is drawn, in the page's coordinates.
    struct Run {
        std::string text;
        Rect frame;
        Font font;
        Color color;
    };
    // Empty when the engine will not take the page (past its bounds): it is then shown as text.
    using Opener = std::function<std::shared_ptr<HTMLPage>(const std::string& html, Environment)>;

    virtual ~HTMLPage() = default;

    static void setOpener(Opener opener);
    static std::shared_ptr<HTMLPage> pageWithHTML(const std::string& html, Environment environment);

    // The page's <title>, empty when it has none.
    virtual std::string title() const = 0;
    // The page's height at this width; laid out again only for a new width or once something
    // arrived.
    virtual double heightForWidth(double width) = 0;
    virtual std::optional<URL> linkAtPoint(Point point) const = 0;
    // Draws the part of the page within `clip` (page coordinates) with its top left at `origin`.
    virtual void draw(cairo_t* context, Point origin, const Rect& clip) const = 0;
    // Style sheets or pictures are still on their way.
    virtual bool isLoading() const = 0;
    // The text as the last layout placed it.
    virtual std::vector<Run> runs() const = 0;
};

} // namespace platform
