/*
 * Lets litehtml lay out and paint a page by answering its callbacks. During layout litehtml
 * creates fonts, measures text, sizes images and imports style sheets; during painting it hands
 * over text, backgrounds, borders, list markers and clips, between beginDrawing and endDrawing.
 * Fetched sheets and images live in Shared, outside the container, while fonts, caption and base
 * address belong to the container itself. A litehtml document keeps a plain pointer to its
 * container and gives its fonts back when destroyed, so the container has to outlive the document,
 * and Shared has to outlive the container.
 */
#pragma once

#include "Platform/Foundation/URL.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/HTMLPage.h"
#include "Platform/UI/Image.h"

#include <litehtml.h>

#include <cairo.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

// litehtml's view of the world, over the project's text measuring and drawing, Cairo and the
// image loader. Style sheets come from what the page has fetched so far: one not fetched yet is
// noted in `wanted` and taken as empty, and the page builds the document again once it arrives.
// Only LitehtmlPage includes this header.
class PageContainer final : public litehtml::document_container {
public:
    static constexpr size_t kMaximumStyleSheets = 16;
    static constexpr size_t kMaximumStyleSheetBytes = 256 * 1024;
    static constexpr size_t kMaximumImages = 64;

    struct Shared {
        explicit Shared(URL url) : pageURL(std::move(url)) {}

        URL pageURL;
        // Fetched sheets by address (empty text for a sheet that failed or was too large).
        std::map<std::string, std::string> styleSheets;
        // A set, so a sheet that a page imports several times is noted once.
        std::set<std::string> wanted;
        // Keeps three states apart: an address with no entry, an entry without an image, and an
        // entry with one.
        std::map<std::string, std::optional<Image>> images;
        // Empty until someone sets it, and calling an empty std::function throws
        // std::bad_function_call.
        std::function<void(const URL&)> loadImage;
    };

    explicit PageContainer(Shared& shared);

    const std::string& caption() const { return caption_; }
    const URL& baseURL() const { return base_; }
    // Stores the width and nothing more: a document already laid out keeps its layout until
    // litehtml renders it again.
    void setViewport(int width) { viewportWidth_ = width; }
    // Draws into this context; none records the text instead.
    void beginDrawing(cairo_t* context, std::vector<HTMLPage::Run>* runs);
    // Pairs with beginDrawing; the context and the vector given there have to stay alive until
    // this call.
    void endDrawing();

    // The returned handle is opaque to litehtml, which passes it back to text_width, draw_text and
    // delete_font. The metrics filled into fm decide line heights and baselines.
    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                    bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                        litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                      const litehtml::position& draw_pos, bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc,
              const litehtml::element::ptr& el) override;
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    // Both text and baseurl are in-out: litehtml parses what is left in text and resolves the
    // sheet's relative addresses against baseurl.
    void import_css(litehtml::tstring& text, const litehtml::tstring& url,
                    litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius,
                  bool valid_x, bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    // An empty result makes litehtml create its own element for the tag.
    std::shared_ptr<litehtml::element>
    create_element(const litehtml::tchar_t* tag_name, const litehtml::string_map& attributes,
                   const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

private:
    // Keeps the decoration beside the font because litehtml gives it to create_font alone;
    // draw_text gets just the handle.
    struct FontEntry {
        Font font;
        unsigned int decoration = 0;
    };

    const FontEntry& fontOf(litehtml::uint_ptr handle) const;
    std::optional<URL> resolve(const std::string& source, const char* base) const;
    const Image* imageAt(const std::string& source, const char* base) const;

    Shared& shared_;
    URL base_;
    std::string caption_;
    // Adding an entry can move the others in memory, so no reference to an entry may be held
    // across an addition.
    std::vector<FontEntry> fonts_;
    std::map<std::pair<size_t, std::string>, int> widths_;
    std::set<std::string> imported_;
    // Used for layouts made before the first setViewport call.
    int viewportWidth_ = 375;
    cairo_t* context_ = nullptr;
    std::vector<HTMLPage::Run>* runs_ = nullptr;
    int clips_ = 0;
};

} // namespace platform
