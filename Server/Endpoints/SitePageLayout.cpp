/*
 * Gives the web pages their common look: a frame with heading and footer, link buttons, and the
 * style sheet they refer to. Pages link the sheet by its path rather than carry it, so `addRoutes`
 * must have run on the same server for them to appear styled. `page` and `button` put their
 * arguments into the HTML as they stand; text that may hold special characters has to go through
 * `escaped` first.
 */
#include "Server/Endpoints/SitePageLayout.h"

#include <httplib.h>

namespace server {

// The title is used twice, for the browser's title and the heading, while the body is expected to
// be finished HTML.
std::string SitePageLayout::page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
           title + "</title><link rel=\"stylesheet\" href=\"" + kStyleSheetPath +
           "\"></head><body><div class=\"page\"><h1>" + title + "</h1>" + body +
           "</div><div class=\"footer\">Quovana &middot; for institutional investors</div>"
           "</body></html>";
}

// The secondary form adds a second class to the first, since the sheet's outlined style applies
// only to links that have both.
std::string SitePageLayout::button(const std::string& href, const std::string& label,
                                   bool secondary) {
    return "<a class=\"button" + std::string(secondary ? " secondary" : "") + "\" href=\"" + href +
           "\">" + label + "</a>";
}

// Each input character is replaced once, so an ampersand written by a replacement is not escaped
// again: "R&D" becomes "R&amp;D". Single quotes pass unchanged, so the result suits text and
// double-quoted attributes.
std::string SitePageLayout::escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

// The class names must match those written by `page`, `button` and the pages that use them, such
// as "step" and "actions"; a name changed on one side alone loses its style.
const std::string& SitePageLayout::styleSheet() {
    static const std::string sheet =
        R"css(body { margin: 0; background-color: #ffffff; color: #1c1c1e;
       font-size: 17px; line-height: 1.45; }
.page { padding: 20px 16px 8px 16px; }
h1 { font-size: 26px; line-height: 1.2; margin: 0 0 16px 0; color: #10243a; }
h2 { font-size: 20px; margin: 24px 0 8px 0; color: #10243a; }
p { margin: 0 0 14px 0; }
ul, ol { margin: 0 0 14px 0; padding-left: 24px; }
li { margin-bottom: 8px; }
.meta { color: #6d6d72; font-size: 14px; margin-bottom: 18px; }
.lead { font-size: 19px; color: #3a3a3c; }
.step { color: #6d6d72; font-size: 13px; text-transform: uppercase; margin-bottom: 6px; }
.actions { margin: 28px 0 8px 0; }
a.button { display: block; text-align: center; padding: 13px 16px; margin: 0 0 12px 0;
           border-radius: 10px; background-color: #1f6fd1; color: #ffffff; font-weight: bold; }
a.button.secondary { background-color: #ffffff; color: #1f6fd1; border: 1px solid #1f6fd1;
                     font-weight: normal; }
table { width: 100%; margin: 0 0 16px 0; }
th { color: #6d6d72; font-size: 14px; font-weight: normal; }
.footer { margin: 16px 16px 24px 16px; padding-top: 12px; border-top: 1px solid #e5e5ea;
          color: #8e8e93; font-size: 13px; }
)css";
    return sheet;
}

void SitePageLayout::addRoutes(httplib::Server& http) {
    http.Get(kStyleSheetPath, [](const httplib::Request&, httplib::Response& response) {
        response.set_content(styleSheet(), "text/css; charset=utf-8");
    });
}

} // namespace server
