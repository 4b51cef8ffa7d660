/*
 * Builds the default style sheet of a page from a fixed CSS text with one placeholder, which is
 * replaced by the link colour on each call. The caller gets its own string, so the fixed text
 * stays as it is and pages with different tints do not affect each other.
 */
#include "Platform/HTML/UserAgentStyleSheet.h"

namespace platform {

namespace {

// Sizes in em follow the element's own font size: an h1 of 28px gets a top margin of 0.5em, which
// is 14px, and lines of 28 * 1.2 = 33.6px. Nested lists drop their bottom margin so that the gap
// after a list is not added once per level.
constexpr const char* kSheet = R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3,
h4, h5, h6, noframes, ol, p, ul, center, dir, hr, menu, pre, article, aside, footer, header,
main, nav, section, figure, figcaption, details, summary { display: block; }
head, script, style, title, meta, link, noscript, template, iframe, object, embed, base, area,
param, datalist { display: none; }
html { background-color: #ffffff; }
body { margin: 16px; color: #000000; font-size: 17px; line-height: 1.35;
       font-family: "DejaVu Sans"; }
h1 { font-size: 28px; font-weight: bold; margin: 0.5em 0 0.4em 0; line-height: 1.2; }
h2 { font-size: 22px; font-weight: bold; margin: 0.9em 0 0.4em 0; line-height: 1.2; }
h3 { font-size: 19px; font-weight: bold; margin: 0.9em 0 0.3em 0; }
h4, h5, h6 { font-size: 17px; font-weight: bold; margin: 0.9em 0 0.3em 0; }
p, dl, pre, blockquote, figure { margin: 0 0 0.8em 0; }
blockquote { margin-left: 16px; padding-left: 12px; border-left: 3px solid #d0d0d5; color: #555555; }
ul, ol, menu, dir { margin: 0 0 0.8em 0; padding-left: 28px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul { list-style-type: circle; margin-bottom: 0; }
ol ol, ol ul, ul ol { margin-bottom: 0; }
li { display: list-item; margin-bottom: 0.3em; }
dd { margin-left: 24px; }
b, strong, th { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 14px; }
big { font-size: 20px; }
sub { vertical-align: sub; font-size: smaller; }
sup { vertical-align: super; font-size: smaller; }
pre, code, kbd, samp, tt { font-family: "DejaVu Sans Mono"; font-size: 15px; }
pre { white-space: pre; }
center { text-align: center; }
hr { border: none; border-top: 1px solid #c8c7cc; margin: 12px 0; height: 0; }
a:link, a:visited { color: LINKCOLOR; text-decoration: none; }
img { display: inline-block; max-width: 100%; }
table { display: table; border-collapse: collapse; border-spacing: 0; margin: 0 0 0.8em 0; }
caption { display: table-caption; text-align: center; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 6px 8px; border-bottom: 1px solid #d8d8dc;
         vertical-align: top; text-align: left; }
col { display: table-column; }
colgroup { display: table-column-group; }
input, button, select, textarea { display: inline-block; }
br { display: block; }
)css";

} // namespace

std::string UserAgentStyleSheet::text(const Color& linkColor) {
    std::string sheet = kSheet;
    // Must match the placeholder in the sheet letter for letter: if find came back with npos,
    // replace would throw std::out_of_range.
    const std::string marker = "LINKCOLOR";
    // Replaces the first occurrence, which is enough while a single rule, shared by visited and
    // unvisited links, uses the placeholder. The alpha is set to 1 first, so a translucent tint
    // still gives opaque links.
    sheet.replace(sheet.find(marker), marker.size(), linkColor.withAlpha(1).hexString());
    return sheet;
}

} // namespace platform
