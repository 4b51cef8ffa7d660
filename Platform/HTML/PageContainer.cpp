/*
 * Answers litehtml's callbacks for one document: measuring and drawing text, painting boxes, and
 * finding pictures and style sheets. Parsing asks for resources, which are looked up in the shared
 * store or noted there for the page to fetch, so a later document built over the same store finds
 * them. Painting happens between beginDrawing and endDrawing, which select either a Cairo context
 * or a list of text runs; with a list, text is recorded and the other painting callbacks do
 * nothing.
 */
#include "Platform/HTML/PageContainer.h"

#include "Platform/Drawing/DrawingPrimitives.h"
#include "Platform/Drawing/ImageDrawing.h"
#include "Platform/Drawing/TextDrawing.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/AttributedString.h"
#include "Platform/UI/LineBreakMode.h"
#include "Platform/UI/TextMeasurer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kDefaultFontSize = 17;
constexpr int kViewportHeight = 667;

Color colorOf(const litehtml::web_color& color) {
    return Color::fromClampedFractions(color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                                       color.alpha / 255.0);
}

Rect rectOf(const litehtml::position& position) {
    return {double(position.x), double(position.y), double(position.width),
            double(position.height)};
}

// Three weights cover the CSS scale: 700 gives bold, 500 medium, and 300 or 400 regular.
FontWeight weightOf(int weight) {
    if (weight >= 600) return FontWeight::Bold;
    if (weight >= 500) return FontWeight::Medium;
    return FontWeight::Regular;
}

} // namespace

// Keeps a reference, so the shared store must outlive the container. The base address starts as
// the page's own until the markup sets another.
PageContainer::PageContainer(Shared& shared) : shared_(shared), base_(shared.pageURL) {}

void PageContainer::beginDrawing(cairo_t* context, std::vector<HTMLPage::Run>* runs) {
    context_ = context;
    runs_ = runs;
    clips_ = 0;
}

// Undoes clips still open, so the caller's Cairo state is balanced. With a run list set_clip
// returns early and clips_ stays 0, so cairo_restore is not reached with a null context.
void PageContainer::endDrawing() {
    for (; clips_ > 0; --clips_)
        cairo_restore(context_);
    context_ = nullptr;
    runs_ = nullptr;
}

// Handles are positions in fonts_ counted from 1, which leaves 0 to mean no font. An unknown
// handle gets the default font. The reference points into the vector and is good until create_font
// next grows it.
const PageContainer::FontEntry& PageContainer::fontOf(litehtml::uint_ptr handle) const {
    static const FontEntry fallback{Font::systemFontOfSize(kDefaultFontSize), 0};
    return handle > 0 && handle <= fonts_.size() ? fonts_[handle - 1] : fallback;
}

// The family name is ignored and the system font used throughout. Sizes are held to 1 to 400, so a
// style sheet cannot ask for a zero or enormous font.
litehtml::uint_ptr PageContainer::create_font(const litehtml::tchar_t*, int size, int weight,
                                              litehtml::font_style italic, unsigned int decoration,
                                              litehtml::font_metrics* fm) {
    FontEntry entry{Font::systemFontOfSize(std::clamp(size, 1, 400), weightOf(weight)), decoration};
    entry.font.italic = italic == litehtml::fontStyleItalic;
    fonts_.push_back(entry);
    if (fm) {
        fm->ascent = static_cast<int>(std::ceil(entry.font.ascender()));
        // The descender is negated because litehtml wants the descent as a positive distance below
        // the baseline.
        fm->descent = static_cast<int>(std::ceil(-entry.font.descender()));
        fm->height = static_cast<int>(std::ceil(entry.font.lineHeight()));
        // An estimate from the point size: 17 gives 9.35, rounded to 9.
        fm->x_height = static_cast<int>(std::lround(entry.font.pointSize * 0.55));
        // Decorated spaces have to be drawn as well, or an underline would break between words.
        fm->draw_spaces = entry.font.italic || decoration != litehtml::font_decoration_none;
    }
    // After the push the size equals the new font's 1-based handle.
    return fonts_.size();
}

// Fonts stay until the container goes. Erasing one would shift those behind it and make their
// handles, and the cached widths, refer to the wrong font.
void PageContainer::delete_font(litehtml::uint_ptr) {}

// Results are cached by handle and text, which stays valid because a handle keeps its font for the
// container's life.
int PageContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
    const auto key = std::pair{size_t(hFont), std::string(text)};
    if (auto found = widths_.find(key); found != widths_.end()) return found->second;
    const Font& font = fontOf(hFont).font;
    // Measured between two marks, since a line's trailing spaces hang and measure nothing.
    const std::string_view measured(text);
    const double width =
        measured.ends_with(' ')
            ? TextMeasurer::sizeOfString("." + std::string(measured) + ".", font).width -
                  TextMeasurer::sizeOfString("..", font).width
            : TextMeasurer::sizeOfString(measured, font).width;
    // Rounded up, so the whole-pixel box is not narrower than the text.
    const int rounded = static_cast<int>(std::ceil(width));
    widths_.emplace(key, rounded);
    return rounded;
}

void PageContainer::draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text,
                              litehtml::uint_ptr hFont, litehtml::web_color color,
                              const litehtml::position& pos) {
    const FontEntry& entry = fontOf(hFont);
    // Recording comes first and needs no context; it keeps litehtml's box, not a fresh
    // measurement.
    if (runs_) {
        runs_->push_back({text, rectOf(pos), entry.font, colorOf(color)});
        return;
    }
    if (!context_) return;
    const AttributedString string(text);
    const TextLayout layout =
        TextMeasurer::layout(string, entry.font, {0, 0}, 1, LineBreakMode::Clip);
    const Color drawn = colorOf(color);
    TextDrawing::drawLayout(context_, layout, drawn, {double(pos.x), double(pos.y)});
    const double baseline = pos.y + entry.font.ascender();
    // One sixteenth of the font size but at least 1: a 32 point font gets 2, a 12 point font gets
    // 1.
    const double thickness = std::max(1.0, entry.font.pointSize / 16);
    const auto line = [&](double y) {
        DrawingPrimitives::fillRect(context_, {double(pos.x), y, layout.size.width, thickness},
                                    drawn);
    };
    // The decorations are separate bits, so one text can have several. At 20 points the underline
    // starts 2 below the baseline and the strike-through 6 above it; the overline sits at the top
    // of the box.
    if (entry.decoration & litehtml::font_decoration_underline)
        line(baseline + entry.font.pointSize / 10);
    if (entry.decoration & litehtml::font_decoration_linethrough)
        line(baseline - entry.font.pointSize * 0.3);
    if (entry.decoration & litehtml::font_decoration_overline) line(double(pos.y));
}

int PageContainer::pt_to_px(int pt) const {
    // Multiplies before dividing, as 4 / 3 alone would be 1 in integers. 12 becomes 16, and 10
    // becomes 13 with the fraction dropped.
    return pt * 4 / 3;
}

int PageContainer::get_default_font_size() const {
    return kDefaultFontSize;
}

// Only answers litehtml's question; create_font ignores the name it is given.
const litehtml::tchar_t* PageContainer::get_default_font_name() const {
    return "DejaVu Sans";
}

void PageContainer::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
    if (!context_ || runs_) return;
    const Rect box = rectOf(marker.pos);
    const Color color = colorOf(marker.color);
    const Point center{box.midX(), box.midY()};
    // Half the shorter side less a small margin, but no smaller than 1.5: a 6 by 6 box gives 2.5.
    const double radius = std::max(1.5, std::min(box.width(), box.height()) / 2 - 0.5);
    switch (marker.marker_type) {
    case litehtml::list_style_type_disc:
        DrawingPrimitives::fillCircle(context_, center, radius, color);
        break;
    case litehtml::list_style_type_circle:
        // Clears any path left over, which the arc would otherwise join with a line.
        cairo_new_path(context_);
        // Half a pixel less, so the 1 pixel stroke ends at the same outer radius as a filled disc.
        cairo_arc(context_, center.x, center.y, radius - 0.5, 0, 2 * M_PI);
        DrawingPrimitives::setColor(context_, color);
        cairo_set_line_width(context_, 1);
        cairo_stroke(context_);
        break;
    case litehtml::list_style_type_square:
        DrawingPrimitives::fillRect(context_, box, color);
        break;
    default:
        // Numbered markers come as text, through draw_text.
        break;
    }
}

// The given base may itself be relative, so it is resolved first. On a page at /docs/page, base
// css/main.css and source bg.png give /docs/css/bg.png. A missing or unusable base falls back to
// the document's.
std::optional<URL> PageContainer::resolve(const std::string& source, const char* base) const {
    URL against = base_;
    if (base && *base)
        if (auto given = base_.resolve(base)) against = *given;
    return against.resolve(source);
}

void PageContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                               bool) {
    auto url = resolve(src, baseurl);
    if (!url) return;
    const std::string key = url->absoluteString();
    // A known address is not requested again, even after a rebuild or while its load is pending.
    // Past the limit no entry is made, so such a picture does not count as loading.
    if (shared_.images.contains(key) || shared_.images.size() >= kMaximumImages) return;
    // The empty entry marks the picture as requested, and isLoading() reads it as pending.
    shared_.images.emplace(key, std::nullopt);
    if (shared_.loadImage) shared_.loadImage(*url);
}

// Null covers an unusable address, a picture not requested, and one that is pending or failed.
// Otherwise the pointer refers into the shared store, so use it at once and don't keep it.
const Image* PageContainer::imageAt(const std::string& source, const char* base) const {
    auto url = resolve(source, base);
    if (!url) return nullptr;
    auto found = shared_.images.find(url->absoluteString());
    return found != shared_.images.end() && found->second ? &*found->second : nullptr;
}

void PageContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                                   litehtml::size& sz) {
    const Image* image = imageAt(src, baseurl);
    if (!image) {
        // A picture not yet here takes no room; its arrival makes the layout stale, and the next
        // one sees the real size.
        sz.width = sz.height = 0;
        return;
    }
    const Size size = image->size();
    sz.width = static_cast<int>(std::lround(size.width));
    sz.height = static_cast<int>(std::lround(size.height));
}

void PageContainer::draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) {
    if (!context_ || runs_) return;
    const Rect box = rectOf(bg.border_box);
    // The top left radius stands for all four corners.
    const double radius = bg.border_radius.top_left_x;
    // The clip below would otherwise apply to everything drawn afterwards.
    cairo_save(context_);
    DrawingPrimitives::addRoundedRect(context_, rectOf(bg.clip_box), radius);
    cairo_clip(context_);
    if (bg.color.alpha > 0) DrawingPrimitives::fillRect(context_, box, colorOf(bg.color), radius);
    // Painted after the colour, so it lies on top. The lookup uses the base that came with the
    // background, which may be a style sheet's address.
    if (!bg.image.empty())
        if (const Image* image = imageAt(bg.image, bg.baseurl.c_str()))
            ImageDrawing::draw(context_, *image,
                               {double(bg.position_x), double(bg.position_y),
                                double(bg.image_size.width), double(bg.image_size.height)});
    cairo_restore(context_);
}

void PageContainer::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                                 const litehtml::position& draw_pos, bool) {
    if (!context_ || runs_) return;
    const Rect box = rectOf(draw_pos);
    // The style only decides whether a side shows; a visible one is painted solid.
    const auto shows = [](const litehtml::border& side) {
        return side.width > 0 && side.style != litehtml::border_style_none &&
               side.style != litehtml::border_style_hidden && side.color.alpha > 0;
    };
    const auto same = [](const litehtml::border& a, const litehtml::border& b) {
        return a.width == b.width && a.style == b.style && a.color.red == b.color.red &&
               a.color.green == b.color.green && a.color.blue == b.color.blue &&
               a.color.alpha == b.color.alpha;
    };
    const auto& top = borders.top;
    // Four equal sides go as one stroke, which can follow rounded corners. Otherwise each visible
    // side is a straight strip and the radius is not used.
    if (shows(top) && same(top, borders.left) && same(top, borders.right) &&
        same(top, borders.bottom)) {
        DrawingPrimitives::strokeRect(context_, box, colorOf(top.color), top.width,
                                      borders.radius.top_left_x);
        return;
    }
    const auto side = [&](const litehtml::border& border, Rect strip) {
        if (shows(border)) DrawingPrimitives::fillRect(context_, strip, colorOf(border.color));
    };
    // Strips overlap at the corners, and the later left and right ones win there. In a box 100
    // wide, a right border of 4 starts at 96.
    side(top, {box.minX(), box.minY(), box.width(), double(top.width)});
    side(borders.bottom, {box.minX(), box.maxY() - borders.bottom.width, box.width(),
                          double(borders.bottom.width)});
    side(borders.left, {box.minX(), box.minY(), double(borders.left.width), box.height()});
    side(borders.right,
         {box.maxX() - borders.right.width, box.minY(), double(borders.right.width), box.height()});
}

void PageContainer::set_caption(const litehtml::tchar_t* caption) {
    caption_ = trimmingWhitespaceAndNewlines(caption);
}

void PageContainer::set_base_url(const litehtml::tchar_t* base_url) {
    // Resolved against the page's address, not the current base, so repeated calls don't build on
    // one another. An unusable address leaves the base as it was.
    if (auto given = shared_.pageURL.resolve(base_url)) base_ = *given;
}

// Nothing to do, since litehtml asks for linked style sheets through import_css.
void PageContainer::link(const std::shared_ptr<litehtml::document>&,
                         const litehtml::element::ptr&) {}

// Links are found by LitehtmlPage::linkAtPoint instead.
void PageContainer::on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) {}

void PageContainer::set_cursor(const litehtml::tchar_t*) {}

// Other transforms, capitalize among them, leave the text unchanged.
void PageContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    if (tt == litehtml::text_transform_uppercase) text = uppercaseString(text);
    if (tt == litehtml::text_transform_lowercase) text = lowercaseString(text);
}

// Fills text with the sheet if it has been fetched. Otherwise text stays empty, the address is
// added to the wanted set, and the document is parsed without it until the page fetches it and
// builds again.
void PageContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url,
                               litehtml::tstring& baseurl) {
    text.clear();
    auto address = resolve(url, baseurl.c_str());
    if (!address) return;
    const std::string key = address->absoluteString();
    // A sheet is taken once per document, so one that imports itself, directly or round
    // about, ends there.
    if (!imported_.insert(key).second) return;
    // Handed back to litehtml so that addresses inside the sheet resolve against the sheet rather
    // than the page.
    baseurl = key;
    auto fetched = shared_.styleSheets.find(key);
    if (fetched != shared_.styleSheets.end()) {
        text = fetched->second;
        return;
    }
    if (shared_.styleSheets.size() + shared_.wanted.size() < kMaximumStyleSheets)
        shared_.wanted.insert(key);
}

// Clips to the plain rectangle, ignoring the radii. Each call saves the Cairo state, for del_clip
// or endDrawing to restore.
void PageContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool,
                             bool) {
    if (!context_ || runs_) return;
    cairo_save(context_);
    cairo_rectangle(context_, pos.x, pos.y, pos.width, pos.height);
    cairo_clip(context_);
    ++clips_;
}

void PageContainer::del_clip() {
    // With no clip open, a restore would pop the state saved by whoever started the drawing.
    if (!context_ || runs_ || clips_ == 0) return;
    cairo_restore(context_);
    --clips_;
}

// The width follows the current layout, but the height is fixed, so parts sized by the viewport's
// height don't depend on the real view.
void PageContainer::get_client_rect(litehtml::position& client) const {
    client = litehtml::position(0, 0, viewportWidth_, kViewportHeight);
}

std::shared_ptr<litehtml::element>
PageContainer::create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                              const std::shared_ptr<litehtml::document>&) {
    // Null makes litehtml create its own element for the tag.
    return nullptr;
}

// Media queries see the same width and fixed height as get_client_rect, so the two must be changed
// together.
void PageContainer::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = viewportWidth_;
    media.height = media.device_height = kViewportHeight;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 326;
}

void PageContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "en";
    culture.clear();
}

} // namespace platform
