/*
 * Turns UTF-8 text into one texture per line and adds the lines to a draw list as quads. Layout
 * decodes the text, cuts it at line feeds and at the wrap width, and takes each line from a cache
 * or renders it: first split into bidirectional runs, then into pieces of one font, then merged on
 * one baseline. Draw only places a finished block, so a new colour or position renders no glyphs.
 * Fonts, cached lines and the clock that ages them share one static state with no locking, so
 * calls belong on one thread. Layout and FamilyFor call Ready first, because the helpers index the
 * face list.
 */
#include "Engine/Graphics/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <fribidi.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "Engine/Core/FrameSpans.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Texture.h"

namespace Engine::TextRenderer {

namespace {

// One font family, the file found for it and the handles opened from it. A face can be resolved,
// meaning looked up, and still not available; it is then passed over for the next one.
struct Face {
    std::string family;
    std::string file;
    int index = 0;
    bool resolved = false;
    bool available = false;
    std::map<std::pair<int, int>, TTF_Font*> sizes;  // (pixel size, outline)
};

// The outline stays null when the style has none, and the size is that of the fill alone, without
// the outline's margin.
struct CachedLine {
    std::shared_ptr<Texture> texture, outline;
    Vec2 size;
    std::uint64_t lastUse = 0;
};

struct State {
    // In order of preference: the first family that has a character draws it, and the very first
    // also sets the line height.
    std::vector<std::string> families{"Andika", "Noto Sans", "Noto Sans Arabic", "WenQuanYi Micro Hei"};
    // Matches the families index for index; empty until Ready fills it.
    std::vector<Face> faces;
    std::unordered_map<std::string, CachedLine> cache;
    std::uint64_t clock = 0;
    bool ready = false;
};

State& S()
{
    static State state;
    return state;
}

bool Ready()
{
    State& s = S();
    if (!s.ready) {
        // A failed start leaves the flag false, so the next call tries again.
        if (TTF_Init() != 0) {
            Log::Error("cannot start the font renderer: {}", TTF_GetError());
            return false;
        }
        s.ready = true;
    }
    // Only the counts are compared, so a change of families has to empty the faces first, as
    // SetFamilies does through Shutdown.
    if (s.faces.size() != s.families.size()) {
        s.faces.clear();
        for (auto& f : s.families) s.faces.push_back({.family = f});
    }
    return true;
}

bool SameFamily(std::string_view a, std::string_view b)
{
    // The casts keep bytes above 127 from reaching tolower as negative numbers, which it does not
    // accept.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void Resolve(Face& face)
{
    // Set before the search, so that a family that is not found is not searched for again at every
    // character.
    face.resolved = true;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face.family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    // Fontconfig answers with the nearest font it has even when the family is not installed, so
    // the match counts only if it carries the family name asked for.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        SameFamily(reinterpret_cast<const char*>(family), face.family)) {
        // The strings belong to the match and are freed with it, so the path is copied. The index
        // picks one font out of a collection file and stays 0 if none is given.
        face.file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
        face.available = true;
    } else {
        Log::Warning("font family \"{}\" is not installed; its characters are drawn by the others", face.family);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
}

// Finds the files of all the families at once and then closes the font configuration, which keeps
// its caches of the system's fonts mapped and its index of them on the heap while it is open; it
// is asked nothing more until the families change.
void ResolveAll()
{
    FcInit();
    for (Face& face : S().faces)
        if (!face.resolved) Resolve(face);
    FcFini();
}

TTF_Font* Open(Face& face, int size, int outline)
{
    // The first face needing a lookup resolves all of them, so the font configuration is opened
    // once for the whole list.
    if (!face.resolved) ResolveAll();
    if (!face.available) return nullptr;
    // The outline is a setting of the handle, so each outline width gets a handle of its own and
    // none has to be switched between fill and outline.
    auto key = std::make_pair(size, outline);
    if (auto it = face.sizes.find(key); it != face.sizes.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), size, face.index);
    if (!font) {
        Log::Error("cannot open font {}: {}", face.file, TTF_GetError());
        // One failure rules the face out at every size, and its characters then fall to the other
        // families.
        face.available = false;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontOutline(font, outline);
    face.sizes[key] = font;
    return font;
}

// --- UTF-8 ---------------------------------------------------------------------------------

std::u32string Decode(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the number of bytes that follow and the top bits of the code point.
        // For C3 A9, one byte follows and the lead leaves 3; then 3 shifted by six, or'ed with
        // 0x29, is 0xE9.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        // A continuation byte with no lead before it becomes one replacement character.
        if (c >= 0x80 && c < 0xC0) extra = 0, cp = 0xFFFD;
        std::size_t j = i + 1;
        for (int k = 0; k < extra; ++k, ++j) {
            // A sequence cut short gives one replacement character, and decoding goes on at the
            // byte that broke it, so a letter right after a broken sequence is kept.
            if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) {
                cp = 0xFFFD;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
        }
        out.push_back(cp);
        i = j;
    }
    return out;
}

// The reverse of Decode, since SDL_ttf is given UTF-8: 0xE9 is below 0x800 and becomes 0xC0 | 3
// and 0x80 | 0x29, the bytes C3 A9.
std::string Encode(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0x800)
            out += static_cast<char>(0xC0 | (c >> 6)), out += static_cast<char>(0x80 | (c & 0x3F));
        else if (c < 0x10000)
            out += static_cast<char>(0xE0 | (c >> 12)), out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                out += static_cast<char>(0x80 | (c & 0x3F));
        else
            out += static_cast<char>(0xF0 | (c >> 18)), out += static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

bool IsArabic(char32_t c)
{
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}
// Wider than the ideographs alone: the first range also holds kana and the ideographic space, the
// last the fullwidth forms, so Wrap may break beside those too.
bool IsHan(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}
bool IsCyrillic(char32_t c)
{
    return c >= 0x0400 && c <= 0x052F;
}
bool IsSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == 0x3000;
}

// The first character of a known script decides for the whole run, so leading digits or
// punctuation do not hide it. The result is a four-letter ISO 15924 tag for the shaper.
const char* ScriptOf(std::u32string_view run)
{
    for (char32_t c : run) {
        if (IsArabic(c)) return "Arab";
        if (IsHan(c)) return "Hani";
        if (IsCyrillic(c)) return "Cyrl";
    }
    return "Latn";
}

// --- Fonts for characters ------------------------------------------------------------------

int FaceFor(char32_t c, int size)
{
    // Faces are tried in family order and opened at this size as they are reached; a later one is
    // not opened while an earlier one has the glyph.
    State& s = S();
    for (std::size_t i = 0; i < s.faces.size(); ++i)
        if (TTF_Font* font = Open(s.faces[i], size, 0); font && TTF_GlyphIsProvided32(font, c))
            return static_cast<int>(i);
    return -1;
}

// A stretch of one font, in logical order.
struct Piece {
    int face;
    std::u32string text;
};

// Cuts text wherever the font changes. With a Chinese character that only a later face has, "Hi"
// and a space form one piece and the character the next.
std::vector<Piece> SplitByFont(std::u32string_view text, int size)
{
    std::vector<Piece> pieces;
    for (char32_t c : text) {
        // Spaces and marks stay with the font before them, so words are not cut into pieces.
        bool neutral = IsSpace(c) || (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F);
        // A space or mark at the very start has no piece to join and is looked up like any other
        // character.
        int face = neutral && !pieces.empty() ? pieces.back().face : FaceFor(c, size);
        // A character no font has goes to the first face, so it still takes part in measuring and
        // drawing.
        if (face < 0) face = 0;
        if (pieces.empty() || pieces.back().face != face)
            pieces.push_back({face, {c}});
        else
            pieces.back().text.push_back(c);
    }
    return pieces;
}

// Adds up the widths of the pieces in logical order and without outline. Wrap calls this before
// the line is put into display order, and the outline does not affect where lines break.
float Measure(std::u32string_view text, int size)
{
    float width = 0;
    for (auto& piece : SplitByFont(text, size)) {
        TTF_Font* font = Open(S().faces[piece.face], size, 0);
        int w = 0, h = 0;
        if (font && TTF_SizeUTF8(font, Encode(piece.text).c_str(), &w, &h) == 0) width += static_cast<float>(w);
    }
    return width;
}

// --- Bidirectional order -------------------------------------------------------------------

struct Run {
    std::u32string text;  // logical order inside the run
    bool rightToLeft;
};

// Splits a line into runs of one embedding level and puts them in display order (rule L2).
std::vector<Run> VisualRuns(std::u32string_view line, bool& paragraphRightToLeft)
{
    std::vector<Run> runs;
    if (line.empty()) return runs;
    auto n = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiChar> chars(line.begin(), line.end());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    // Starts as neutral, so FriBidi takes the paragraph's direction from its first strong
    // character and writes it back here.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // On failure the whole line is kept as one left-to-right run, so the text still shows.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, levels.data())) {
        paragraphRightToLeft = false;
        return {{std::u32string(line), false}};
    }
    paragraphRightToLeft = FRIBIDI_IS_RTL(direction);
    std::vector<int> runLevels;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (runs.empty() || runLevels.back() != levels[i]) {
            // Odd levels read right to left. The characters stay in logical order, because the
            // direction set on the font in RenderLine orders the glyphs.
            runs.push_back({{}, (levels[i] & 1) != 0});
            runLevels.push_back(levels[i]);
        }
        runs.back().text.push_back(line[i]);
    }
    int highest = *std::max_element(runLevels.begin(), runLevels.end());
    int lowestOdd = highest;
    for (int l : runLevels)
        if (l & 1) lowestOdd = std::min(lowestOdd, l);
    // From the highest level down to the lowest odd one, each stretch at or above the level is
    // reversed. Runs A, B, C at levels 1, 2, 1 stay put at level 2, where B stands alone, and
    // become C, B, A at level 1. A line all at level 0 is left as it is.
    for (int level = highest; level >= lowestOdd && level > 0; --level)
        for (std::size_t i = 0; i < runs.size();) {
            if (runLevels[i] < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < runs.size() && runLevels[j] >= level) ++j;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(j));
            // The levels must move with their runs, or the next pass would read them against the
            // wrong text.
            std::reverse(runLevels.begin() + static_cast<std::ptrdiff_t>(i),
                         runLevels.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    return runs;
}

// --- Rendering a line ----------------------------------------------------------------------

// Lays the rendered runs of a line side by side on their common baseline.
Image RenderLine(const std::vector<Run>& runs, int size, int outline)
{
    State& s = S();
    struct Part {
        SDL_Surface* surface;
        int x, ascent;
    };
    std::vector<Part> parts;
    int x = 0, ascent = 0, descent = 0;
    // The main font sets the least height, so a line drawn wholly by another font is no shorter.
    // SDL_ttf gives descent as a negative number, hence the sign.
    if (TTF_Font* main = Open(s.faces[0], size, outline))
        ascent = TTF_FontAscent(main), descent = -TTF_FontDescent(main);
    for (const Run& run : runs) {
        auto pieces = SplitByFont(run.text, size);
        // The pieces come in logical order, while x grows to the right, so the first piece of a
        // right-to-left run must be placed last.
        if (run.rightToLeft) std::reverse(pieces.begin(), pieces.end());
        for (const Piece& piece : pieces) {
            TTF_Font* font = Open(s.faces[piece.face], size, outline);
            if (!font) continue;
            // Handles are shared by all runs, so direction and script are set anew for each piece,
            // before it is measured and rendered.
            TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            TTF_SetFontScriptName(font, ScriptOf(piece.text));
            std::string utf8 = Encode(piece.text);
            int advance = 0, h = 0;
            TTF_SizeUTF8(font, utf8.c_str(), &advance, &h);
            // Drawn in white so that the tint given in Draw makes the colour, and one cached
            // texture serves text of every colour.
            SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), {255, 255, 255, 255});
            if (rendered) {
                // This format puts the bytes in the order red, green, blue, alpha on every
                // platform, which lets the copy below read alpha at offset 3.
                SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(rendered);
                if (rgba) parts.push_back({rgba, x, TTF_FontAscent(font)});
            }
            ascent = std::max(ascent, TTF_FontAscent(font));
            descent = std::max(descent, -TTF_FontDescent(font));
            // The measured width includes the outline on both sides. Taking it off keeps the
            // outlined pieces in step with the fill: a width of 34 with outline 2 advances by 30.
            x += outline > 0 ? advance - 2 * outline : advance;
        }
    }
    int width = x + 2 * outline, height = ascent + descent + 2 * outline;
    // A glyph can reach past its advance, so the picture widens to the furthest surface; at least
    // one pixel each way is kept for a line that drew nothing.
    for (auto& part : parts) width = std::max(width, part.x + part.surface->w);
    Image image(std::max(width, 1), std::max(height, 1));
    for (auto& part : parts) {
        SDL_LockSurface(part.surface);
        // Lowers a piece with a smaller ascent onto the common baseline: with 20 for the line and
        // 16 for the piece it starts 4 rows down.
        int top = ascent - part.ascent;
        for (int y = 0; y < part.surface->h; ++y) {
            int ty = top + y;
            if (ty < 0 || ty >= image.Height()) continue;
            const auto* src =
                static_cast<const std::uint8_t*>(part.surface->pixels) + std::ptrdiff_t(y) * part.surface->pitch;
            std::uint8_t* dst = image.Row(ty);
            for (int px = 0; px < part.surface->w; ++px) {
                int tx = part.x + px;
                if (tx < 0 || tx >= image.Width()) continue;
                std::uint8_t a = src[px * 4 + 3];
                std::uint8_t* pixel = dst + std::ptrdiff_t(tx) * 4;
                // Neighbouring pieces can overlap, above all with outlines. Keeping the stronger
                // alpha stops an empty or faint pixel of one from wiping out the other.
                if (a > pixel[3]) {
                    pixel[0] = pixel[1] = pixel[2] = 255;
                    pixel[3] = a;
                }
            }
        }
        SDL_UnlockSurface(part.surface);
        SDL_FreeSurface(part.surface);
    }
    return image;
}

// Finds a line in the cache or renders it. The reference holds until the entry is erased, as the
// map does not move its elements when it grows; Layout copies the shared pointers out, so a block
// outlives trimming.
const CachedLine& Line(std::u32string_view text, const TextStyle& style, bool& rightToLeft)
{
    State& s = S();
    // Needed even when the line is cached, because the caller is told the paragraph direction
    // through this call.
    auto runs = VisualRuns(text, rightToLeft);
    // Only what changes the pixels is in the key, such as "24|2|Hello"; colour, alignment and
    // spacing are applied later and share the entry.
    std::string key = fmt::format("{}|{}|{}", style.pixelSize, style.outlinePixels, Encode(text));
    auto [it, fresh] = s.cache.try_emplace(key);
    CachedLine& line = it->second;
    // Marks the line as used now, for TrimCache.
    line.lastUse = s.clock;
    if (!fresh) return line;
    Image picture = RenderLine(runs, style.pixelSize, 0);
    line.size = {static_cast<float>(picture.Width()), static_cast<float>(picture.Height())};
    line.texture = Texture::FromImage(std::move(picture), "text");
    if (style.outlinePixels > 0)
        line.outline = Texture::FromImage(RenderLine(runs, style.pixelSize, style.outlinePixels), "text outline");
    return line;
}

// Break opportunities: after a space, and on either side of a Chinese character.
std::vector<std::u32string> Wrap(std::u32string_view paragraph, const TextStyle& style)
{
    std::vector<std::u32string> lines;
    // A width of zero or less turns wrapping off, and an empty paragraph still gives one line, so
    // blank lines keep their height.
    if (style.wrapWidth <= 0 || paragraph.empty()) return {std::u32string(paragraph)};
    std::size_t start = 0;
    while (start < paragraph.size()) {
        std::size_t lastBreak = std::u32string_view::npos;
        std::size_t end = start;
        for (; end < paragraph.size(); ++end) {
            // With "one two three" and room for "one two", the breaks at 4 and 8 both fit. The
            // whole rest does not, so the line ends at 8 and "three" starts the next.
            bool canBreak =
                end > start && (IsSpace(paragraph[end - 1]) || IsHan(paragraph[end]) || IsHan(paragraph[end - 1]));
            if (canBreak) {
                auto candidate = paragraph.substr(start, end - start);
                while (!candidate.empty() && IsSpace(candidate.back())) candidate.remove_suffix(1);
                // Trailing spaces were dropped before measuring, so a space at the edge does not
                // push its word to the next line.
                if (Measure(candidate, style.pixelSize) > style.wrapWidth) break;
                lastBreak = end;
            }
        }
        // The end of the text is not a break the loop tests, so the remainder is measured here;
        // leaving the loop early skips this.
        if (end == paragraph.size() && Measure(paragraph.substr(start), style.pixelSize) <= style.wrapWidth)
            lastBreak = end;
        // A word longer than the box stays whole on its own line.
        if (lastBreak == std::u32string_view::npos || lastBreak == start) {
            // Starting one past the start makes each pass take at least one character, so the
            // outer loop ends however narrow the box is.
            lastBreak = start + 1;
            while (lastBreak < paragraph.size() && !IsSpace(paragraph[lastBreak - 1]) && !IsHan(paragraph[lastBreak]))
                ++lastBreak;
        }
        auto line = paragraph.substr(start, lastBreak - start);
        while (!line.empty() && IsSpace(line.back())) line.remove_suffix(1);
        lines.emplace_back(line);
        start = lastBreak;
        while (start < paragraph.size() && IsSpace(paragraph[start])) ++start;
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}

}  // namespace

void SetFamilies(std::vector<std::string> families)
{
    // Open handles and cached lines came from the old families, so both go before the new list is
    // set; Ready then builds new faces.
    Shutdown();
    S().families = std::move(families);
}

const std::vector<std::string>& Families()
{
    return S().families;
}

std::string FamilyFor(char32_t codepoint)
{
    if (!Ready()) return {};
    // Coverage is asked at one fixed size, whose handles stay open for later use. The result is
    // empty when no face has the character.
    int face = FaceFor(codepoint, 24);
    return face < 0 ? std::string() : S().faces[face].family;
}

TextBlock Layout(std::string_view utf8, const TextStyle& style, Vec2 boxSize)
{
    FrameSpans::Scope span("text");
    TextBlock block;
    if (!Ready() || style.pixelSize <= 0) return block;
    std::u32string text = Decode(utf8);
    std::vector<std::u32string> lines;
    // Runs once more after the last line feed, so empty text gives one empty line and "a" with a
    // line feed gives two.
    for (std::size_t start = 0;;) {
        auto end = text.find(U'\n', start);
        auto paragraph = std::u32string_view(text).substr(start, end == std::u32string::npos ? end : end - start);
        for (auto& line : Wrap(paragraph, style)) lines.push_back(std::move(line));
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
    float lineHeight = 0;
    if (TTF_Font* main = Open(S().faces[0], style.pixelSize, 0))
        lineHeight = static_cast<float>(TTF_FontLineSkip(main));
    lineHeight *= style.lineSpacing;
    float y = 0;
    for (auto& text32 : lines) {
        TextLine line;
        // Empty lines get no texture and no width but still move y down.
        if (!text32.empty()) {
            const CachedLine& cached = Line(text32, style, line.rightToLeft);
            line.texture = cached.texture;
            line.outline = cached.outline;
            line.size = cached.size;
        }
        line.position = {0, y};
        block.size.x = std::max(block.size.x, line.size.x);
        // A line taller than the main font's spacing, from a fallback font for instance, pushes
        // the next one down instead of overlapping it.
        y += std::max(lineHeight, line.size.y);
        block.lines.push_back(std::move(line));
    }
    block.size.y = y;
    // Without a box width, lines are aligned within the widest of them.
    float boxWidth = boxSize.x > 0 ? boxSize.x : block.size.x;
    float top = 0;
    if (boxSize.y > 0 && style.verticalAlign == TextVerticalAlign::Middle) top = (boxSize.y - block.size.y) / 2;
    if (boxSize.y > 0 && style.verticalAlign == TextVerticalAlign::Bottom) top = boxSize.y - block.size.y;
    for (auto& line : block.lines) {
        // In a box of 200 a line of 150 leaves 50, so it starts at 25 when centred and at 50 on
        // the right. A line wider than the box gives a negative number and sticks out on the left.
        float free = boxWidth - line.size.x;
        line.position.x = style.align == TextAlign::Center ? free / 2 : style.align == TextAlign::Right ? free : 0;
        line.position.y += top;
    }
    return block;
}

void Draw(DrawList& list, const TextBlock& block, const Affine& pixelsToWorld, Color color, const TextStyle& style,
          SortKey key)
{
    auto quad = [&](const Texture* texture, Vec2 topLeft, Vec2 size, Color tint) {
        auto world = [&](Vec2 p) {
            Vec3 w = pixelsToWorld.Apply({p.x, p.y, 0});
            return Vec2{w.x, w.y};
        };
        // Pixel y grows downwards, so the corners go bottom left, bottom right, top right, top
        // left.
        Vec2 corners[4] = {world({topLeft.x, topLeft.y + size.y}), world({topLeft.x + size.x, topLeft.y + size.y}),
                           world({topLeft.x + size.x, topLeft.y}), world(topLeft)};
        list.AddQuad(texture, corners, {0, 0, 1, 1}, tint, key);
    };
    // All outlines are added before any fill, so that the outline of one line does not follow the
    // letters of its neighbour.
    for (const auto& line : block.lines)
        if (line.outline) {
            auto o = static_cast<float>(style.outlinePixels);
            // The outline picture has a margin of its width on each side, so it starts that far up
            // and left to sit around the fill. Its alpha is multiplied by the text's, so 0.5 with
            // a text at 0.8 gives 0.4 and both fade together.
            quad(line.outline.get(), line.position - Vec2{o, o},
                 {static_cast<float>(line.outline->Width()), static_cast<float>(line.outline->Height())},
                 style.outlineColor.WithAlpha(style.outlineColor.a * color.a));
        }
    for (const auto& line : block.lines)
        if (line.texture) quad(line.texture.get(), line.position, line.size, color);
}

void TrimCache()
{
    State& s = S();
    // The clock counts calls to this function, so the ages of lines are measured in calls and not
    // in time.
    ++s.clock;
    // Lines unused for some seconds go; a text shown every frame stays.
    constexpr std::uint64_t keepFrames = 300;
    // A small cache is left alone whatever its age. From 256 lines on, a line last used at clock
    // 100 goes at 401, when its age first passes 300.
    if (s.cache.size() < 256) return;
    std::erase_if(s.cache, [&](const auto& entry) { return s.clock - entry.second.lastUse > keepFrames; });
}

std::size_t CacheSize()
{
    return S().cache.size();
}

void Shutdown()
{
    // The families and the started font library are kept, so the next Layout builds the faces
    // again and text can still be drawn after this.
    State& s = S();
    s.cache.clear();
    for (auto& face : s.faces)
        for (auto& [key, font] : face.sizes) TTF_CloseFont(font);
    s.faces.clear();
}

}  // namespace Engine::TextRenderer
