#include "platform/ui/Font.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/foundation/Hasher.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace QuorvanePlatform {
namespace {

constexpr const char* family = "sans-serif";

// The face in the font file at `path`, read straight through FreeType; null when there is none.
cairo_font_face_t* faceFromFile(FT_Library library, const char* path) {
    FT_Face face = nullptr;
    if (!library || !*path || FT_New_Face(library, path, 0, &face) != 0) return nullptr;
    cairo_font_face_t* made = cairo_ft_font_face_create_for_ft_face(face, 0);
    if (cairo_font_face_status(made) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(made);
        FT_Done_Face(face);
        return nullptr;
    }
    return made;
}

// The system font's regular and bold faces, made once and kept for the process. They are read
// from the files the build found: looking the family up by name would load the machine's whole
// font configuration and its caches into the host process. Without the files, the family is
// looked up by name.
struct Faces {
    cairo_font_face_t* regular;
    cairo_font_face_t* bold;

    static const Faces& shared() {
        static const Faces faces = [] {
            FT_Library library = nullptr;
            if (FT_Init_FreeType(&library) != 0) library = nullptr;
            return Faces{orByName(faceFromFile(library, QUORVANE_SANS_FONT_FILE), CAIRO_FONT_WEIGHT_NORMAL),
                         orByName(faceFromFile(library, QUORVANE_SANS_BOLD_FONT_FILE), CAIRO_FONT_WEIGHT_BOLD)};
        }();
        return faces;
    }

    cairo_font_face_t* of(Font::Weight weight) const { return weight == Font::Weight::bold ? bold : regular; }

private:
    static cairo_font_face_t* orByName(cairo_font_face_t* face, cairo_font_weight_t weight) {
        return face ? face : cairo_toy_font_face_create(family, CAIRO_FONT_SLANT_NORMAL, weight);
    }
};

const cairo_font_options_t* unhinted() {
    static const cairo_font_options_t* const options = [] {
        cairo_font_options_t* made = cairo_font_options_create();
        cairo_font_options_set_hint_style(made, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(made, CAIRO_HINT_METRICS_OFF);
        return made;
    }();
    return options;
}

using ScaledFont = std::unique_ptr<cairo_scaled_font_t, decltype(&cairo_scaled_font_destroy)>;

// The font as drawLine draws it, at one unit per point. Unhinted advances scale with the
// drawing's transformation, so these widths hold at every scale a view is rendered at.
ScaledFont makeScaledFont(const Font& font) {
    cairo_matrix_t size;
    cairo_matrix_init_scale(&size, font.pointSize, font.pointSize);
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    return ScaledFont(cairo_scaled_font_create(Faces::shared().of(font.weight), &size, &identity, unhinted()),
                      &cairo_scaled_font_destroy);
}

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 where none starts.
std::size_t sequenceLength(std::string_view text) {
    auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length) return 0;
    // The second byte's range excludes overlong forms, surrogates and code points above U+10FFFF.
    unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t index = 2; index < length; ++index) {
        if ((byte(index) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// `text` with each byte that starts no well-formed UTF-8 sequence shown as U+FFFD. Cairo refuses
// ill-formed text and would keep the refusal on a shared font or the drawing's context.
std::string wellFormed(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        std::size_t length = sequenceLength(text);
        shown += length ? text.substr(0, length) : std::string_view("\uFFFD");
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return shown;
}

// The first characters of a text, at most as many as asked for: each a well-formed UTF-8
// sequence, or a byte that starts none (shown as U+FFFD, as wellFormed shows it).
struct LeadingCharacters {
    std::string shown;              // well-formed, as Cairo takes it
    std::vector<std::size_t> ends;  // where each character ends in the text, in bytes
};

LeadingCharacters leadingCharacters(std::string_view text, std::size_t limit) {
    LeadingCharacters found;
    std::size_t offset = 0;
    while (offset < text.size() && found.ends.size() < limit) {
        std::size_t length = sequenceLength(text.substr(offset));
        found.shown += length ? text.substr(offset, length) : std::string_view("\uFFFD");
        offset += std::max<std::size_t>(length, 1);
        found.ends.push_back(offset);
    }
    return found;
}

// Views measure the same few texts in the same few fonts each time they are laid out or drawn,
// and Cairo's measuring costs far more than a look-up: each font is made once and kept, and
// widths are remembered, up to a bound past which they are forgotten all at once. Cairo guards a
// scaled font's own glyph cache, so one may be measured from any thread.
class Measurements {
public:
    static Measurements& shared() {
        static Measurements measurements;
        return measurements;
    }

    double width(const Font& font, std::string_view text) {
        std::lock_guard lock(mutex_);
        Key key{font.pointSize, font.weight, text};
        if (auto found = widths_.find(key); found != widths_.end()) return found->second;
        cairo_text_extents_t extents;
        cairo_scaled_font_text_extents(scaledFont(font), wellFormed(text).c_str(), &extents);
        double width = extents.x_advance;
        if (text.size() > longestRemembered) return width;
        if (widths_.size() >= maximumWidths) widths_.clear();
        widths_.emplace(OwnedKey{font.pointSize, font.weight, std::string(text)}, width);
        return width;
    }

    // The advance of each of `characters`, in order; empty where Cairo gives no glyph for each.
    std::vector<double> advances(const Font& font, const LeadingCharacters& characters) {
        // A space after the last character gives the position where that one ends.
        std::string shown = characters.shown + " ";
        cairo_glyph_t* glyphs = nullptr;
        int glyphCount = 0;
        std::vector<double> found;
        std::lock_guard lock(mutex_);
        auto status =
            cairo_scaled_font_text_to_glyphs(scaledFont(font), 0, 0, shown.data(), static_cast<int>(shown.size()),
                                             &glyphs, &glyphCount, nullptr, nullptr, nullptr);
        if (status == CAIRO_STATUS_SUCCESS && static_cast<std::size_t>(glyphCount) == characters.ends.size() + 1) {
            found.reserve(characters.ends.size());
            for (std::size_t index = 0; index + 1 < static_cast<std::size_t>(glyphCount); ++index) {
                found.push_back(glyphs[index + 1].x - glyphs[index].x);
            }
        }
        cairo_glyph_free(glyphs);
        return found;
    }

private:
    static constexpr std::size_t maximumWidths = 1024;
    // Longer texts are measured each time: a few server-given ones would otherwise hold megabytes.
    static constexpr std::size_t longestRemembered = 256;

    struct Key {
        double pointSize;
        Font::Weight weight;
        std::string_view text;
    };
    struct OwnedKey {
        double pointSize;
        Font::Weight weight;
        std::string text;
        operator Key() const { return {pointSize, weight, text}; }
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const Key& key) const {
            Hasher hasher;
            hasher.combine(std::hash<std::string_view>{}(key.text));
            hasher.combine(std::hash<double>{}(key.pointSize));
            hasher.combine(static_cast<std::size_t>(key.weight));
            return hasher.state;
        }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const Key& a, const Key& b) const {
            return a.pointSize == b.pointSize && a.weight == b.weight && a.text == b.text;
        }
    };

    cairo_scaled_font_t* scaledFont(const Font& font) {
        auto key = std::pair{font.pointSize, font.weight};
        auto found = fonts_.find(key);
        if (found == fonts_.end()) found = fonts_.emplace(key, makeScaledFont(font)).first;
        return found->second.get();
    }

    std::mutex mutex_;
    std::map<std::pair<double, Font::Weight>, ScaledFont> fonts_;
    std::unordered_map<OwnedKey, double, Hash, Equal> widths_;
};

}  // namespace

double Font::lineHeight() const { return std::ceil(pointSize * 1.2); }

double Font::width(std::string_view text) const {
    if (text.empty() || !(pointSize > 0)) return 0;
    return Measurements::shared().width(*this, text);
}

std::size_t Font::fittingPrefixLength(std::string_view text, double available) const {
    if (!(pointSize > 0)) return text.size();
    double used = 0;
    std::size_t offset = 0;
    // Measured a piece at a time, each twice the last, so a short fit measures little of a long text.
    for (std::size_t piece = 64; offset < text.size(); piece = std::min<std::size_t>(piece * 2, 4096)) {
        auto characters = leadingCharacters(text.substr(offset), piece);
        auto advances = Measurements::shared().advances(*this, characters);
        for (std::size_t index = 0; index < characters.ends.size(); ++index) {
            std::size_t start = index == 0 ? 0 : characters.ends[index - 1];
            used += index < advances.size() ? advances[index]
                                            : width(text.substr(offset + start, characters.ends[index] - start));
            if (used > available) return offset + start;
        }
        offset += characters.ends.back();
    }
    return text.size();
}

std::string Font::truncatedToFit(std::string_view text, double available) const {
    std::size_t fits = fittingPrefixLength(text, available);
    if (fits == text.size()) return std::string(text);
    static constexpr std::string_view ellipsis = "\u2026";
    // The longest prefix that fits with the ellipsis after it.
    std::size_t kept = fittingPrefixLength(text.substr(0, fits), available - width(ellipsis));
    return std::string(text.substr(0, kept)) + std::string(ellipsis);
}

void Font::drawLine(cairo_t* context, std::string_view text, Point origin) const {
    if (text.empty()) return;
    cairo_save(context);
    cairo_set_font_face(context, Faces::shared().of(weight));
    cairo_set_font_size(context, pointSize);
    // Unhinted outlines and advances: text keeps its shape and its glyphs' places at every
    // scale, so a frame rendered at one pixel per point shows it as the screen does.
    cairo_set_font_options(context, unhinted());
    // The baseline sits where the metrics put it: about four fifths down the line.
    cairo_move_to(context, origin.x, origin.y + lineHeight() * 0.8);
    cairo_show_text(context, wellFormed(text).c_str());
    cairo_restore(context);
}

}  // namespace QuorvanePlatform
