#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace server {

// The web site's pages as a phone's browser shows them: one small style sheet, the page's title
// in the bar and as its heading, and actions drawn as buttons.
class SitePageLayout {
public:
    static constexpr const char* kStyleSheetPath = "/site/site.css";
    static constexpr const char* kContentType = "text/html; charset=utf-8";

    // A whole page; `title` and `body` are markup already.
    static std::string page(const std::string& title, const std::string& body);
    // A link drawn as a button; `secondary` is the lighter of two.
    static std::string button(const std::string& href, const std::string& label,
                              bool secondary = false);
    static std::string escaped(const std::string& text);
    static const std::string& styleSheet();
    // Serves the style sheet.
    static void addRoutes(httplib::Server& http);
};

} // namespace server
