#include "Platform/UI/FontSet.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace platform {

namespace {

// The stand-in faces first, then the faces that take what they lack, in a fixed order so that
// fontconfig never picks by the machine's language. The rest of the pinned set follows by
// fontconfig's own order.
constexpr const char* kFamilies = "DejaVu Sans,Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,"
                                  "Noto Sans CJK SC,Noto Color Emoji,Noto Sans Math";

// Only these files are taken from the folders; the system's scan of them is reused when current.
// Bitmap faces (the colour emoji) are scaled to the size asked for, and italic text leans the
// upright faces, as the system's own configuration does.
constexpr const char* kConfiguration = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="font">
    <test name="slant"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <times>
        <name>matrix</name>
        <matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix>
      </times>
    </edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
  </match>
  <match target="font">
    <test name="outline" compare="eq"><bool>false</bool></test>
    <edit name="pixelsizefixupfactor" mode="assign">
      <divide><name target="pattern">pixelsize</name><name target="font">pixelsize</name></divide>
    </edit>
  </match>
  <match target="font">
    <test name="outline" compare="eq"><bool>false</bool></test>
    <test name="pixelsizefixupfactor" compare="not_eq"><double>1.0</double></test>
    <edit name="matrix" mode="assign">
      <times>
        <name>matrix</name>
        <matrix>
          <name>pixelsizefixupfactor</name><double>0</double>
          <double>0</double><name>pixelsizefixupfactor</name>
        </matrix>
      </times>
    </edit>
    <edit name="size" mode="assign"><divide><name>size</name><name>pixelsizefixupfactor</name></divide></edit>
  </match>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <dir>/usr/share/fonts/truetype/noto</dir>
  <dir>/usr/share/fonts/opentype/noto</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <rejectfont><glob>*</glob></rejectfont>
    <acceptfont>
      <glob>/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf</glob>
      <glob>/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf</glob>
      %NOTO%
      <glob>/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf</glob>
      <glob>/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc</glob>
      <glob>/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc</glob>
    </acceptfont>
  </selectfont>
</fontconfig>
)";

constexpr const char* kNotoFolder = "/usr/share/fonts/truetype/noto";

// Noto Sans of every script, upright regular and bold. The symbol faces stay out: their plain
// pictographs would take emoji from the colour face.
std::string notoFaces() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(kNotoFolder, error)) {
        const std::string name = entry.path().filename().string();
        const bool weight = name.ends_with("-Regular.ttf") || name.ends_with("-Bold.ttf");
        if (name.starts_with("NotoSans") && weight && name.find("Symbols") == std::string::npos)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    std::string globs;
    for (const std::string& name : names)
        globs += "<glob>" + std::string(kNotoFolder) + "/" + name + "</glob>";
    return globs;
}

FcConfig* pinnedConfiguration() {
    static FcConfig* const configuration = [] {
        FcConfig* created = FcConfigCreate();
        std::string text = kConfiguration;
        text.replace(text.find("%NOTO%"), 6, notoFaces());
        const auto* xml = reinterpret_cast<const FcChar8*>(text.c_str());
        // Current, the pinned set is what Pango's own start of fontconfig finds, where it would
        // otherwise read the machine's configuration and font folders while the first text
        // waits for it.
        if (!created || !FcConfigParseAndLoadFromMemory(created, xml, FcTrue) ||
            !FcConfigBuildFonts(created) || !FcConfigSetCurrent(created)) {
            std::fprintf(stderr, "Text: the pinned font set could not be built\n");
        }
        return created;
    }();
    return configuration;
}

class ThreadContext {
public:
    ThreadContext() {
        FcConfig* configuration = pinnedConfiguration();
        fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        if (configuration) pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), configuration);
        context_ = pango_font_map_create_context(fontMap_);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context_, FALSE);
        pango_context_set_language(context_, pango_language_from_string("en"));
    }
    ~ThreadContext() {
        g_object_unref(context_);
        g_object_unref(fontMap_);
    }
    ThreadContext(const ThreadContext&) = delete;
    ThreadContext& operator=(const ThreadContext&) = delete;

    PangoContext* context() const { return context_; }

private:
    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
};

} // namespace

void FontSet::DescriptionDeleter::operator()(PangoFontDescription* description) const {
    pango_font_description_free(description);
}

void FontSet::loadInBackground() {
    std::thread(pinnedConfiguration).detach();
}

PangoContext* FontSet::context() {
    thread_local ThreadContext context;
    return context.context();
}

FontSet::Description FontSet::describe(const Font& font) {
    Description description(pango_font_description_new());
    pango_font_description_set_family_static(description.get(), kFamilies);
    pango_font_description_set_absolute_size(description.get(), font.pointSize * PANGO_SCALE);
    pango_font_description_set_weight(description.get(), font.usesBoldFace() ? PANGO_WEIGHT_BOLD
                                                                             : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description.get(),
                                     font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return description;
}

FontSet::Metrics FontSet::metrics(const Font& font) {
    static std::mutex mutex;
    static std::map<std::tuple<double, bool, bool>, Metrics> known;
    const auto key = std::make_tuple(font.pointSize, font.usesBoldFace(), font.italic);
    {
        std::lock_guard lock(mutex);
        if (auto it = known.find(key); it != known.end()) return it->second;
    }
    // An empty line takes the primary face's ascent and descent, as every line of its text does.
    PangoLayout* layout = pango_layout_new(context());
    const Description description = describe(font);
    pango_layout_set_font_description(layout, description.get());
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    const double baseline = pango_units_to_double(pango_layout_iter_get_baseline(iter));
    pango_layout_iter_free(iter);
    g_object_unref(layout);
    const Metrics metrics{baseline - pango_units_to_double(logical.y),
                          baseline - pango_units_to_double(logical.y + logical.height)};
    std::lock_guard lock(mutex);
    known.emplace(key, metrics);
    return metrics;
}

} // namespace platform
