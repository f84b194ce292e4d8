/*
 * Turns SVG text into a list of sprites and two serialised drawings, one with the pivot markers
 * and one without. Parse loads the XML and has a Scanner walk it; problems go to Diagnostics and
 * set `failed`, so one run can report several before Parse gives up. CollectIds must run before
 * CheckReferences and MatchMarkers, which look in its map, and FindSprites before MatchMarkers,
 * which needs the sprite list. The tree is rewritten once the scan has succeeded. DrawingSourceOn
 * later parses the stored drawing again to place it on another canvas.
 */
#include "Tools/Bake/SvgDocument.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include "Tools/Bake/Diagnostics.h"

namespace Bake {

namespace {

constexpr const char* MarkerSuffix = ".pivot";
constexpr double MaxScale = 8;

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Numbers separated by spaces or commas, as SVG writes lists; empty when any is not a number.
std::vector<double> ParseNumbers(const char* text)
{
    std::vector<double> numbers;
    std::string list(text);
    std::replace(list.begin(), list.end(), ',', ' ');
    std::istringstream in(list);
    in.imbue(std::locale::classic());
    std::string word;
    while (in >> word) {
        char* end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        // "4, 8 15" gives three numbers, while "4 8px" gives none, because strtod stops at the p.
        // Callers check the count, so a bad list is reported along with one of the wrong length.
        if (end == word.c_str() || *end != '\0' || !std::isfinite(value)) return {};
        numbers.push_back(value);
    }
    return numbers;
}

// Length attributes on the root may carry "px"; any other unit would make the size ambiguous.
std::optional<double> ParsePixelLength(const char* text)
{
    // "12" and "12px" give 12; "12mm" and the empty text of an absent attribute give nothing.
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text) return std::nullopt;
    const std::string_view unit(end);
    if (!unit.empty() && unit != "px") return std::nullopt;
    return value;
}

// Parts of a document that are never drawn by themselves.
bool IsNonDrawing(const pugi::xml_node& node)
{
    static const std::set<std::string_view> names{"defs", "style", "metadata", "title", "desc", "script"};
    // A colon means a namespace prefix, as on the private data that drawing editors save in the
    // file.
    const std::string_view name = node.name();
    return names.contains(name) || name.find(':') != std::string_view::npos;
}

template <class F>
void ForEachElement(const pugi::xml_node& node, const F& visit)
{
    // The node comes before its children, so elements are visited in document order and a repeated
    // id is reported at its later use.
    visit(node);
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element) ForEachElement(child, visit);
}

// Gathers what one document declares and whether it is at fault. It keeps references to the text,
// file name and diagnostics, so these must outlive it, and its ids and `failed` flag build up over
// the calls, so each document needs a Scanner of its own.
class Scanner {
public:
    Scanner(const std::string& text, const std::string& fileName, Diagnostics& diagnostics)
        : text(text), fileName(fileName), diagnostics(diagnostics)
    {
    }

    int LineOf(const pugi::xml_node& node) const
    {
        const std::ptrdiff_t offset = node.offset_debug();
        if (offset < 0) return 0;
        const auto end = text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
        return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
    }

    void Error(const pugi::xml_node& node, std::string message)
    {
        diagnostics.Error(fileName, LineOf(node), std::move(message));
        // Scanning goes on after an error; Parse looks at this flag once, when all checks have
        // run.
        failed = true;
    }

    void CollectIds(const pugi::xml_node& root)
    {
        ForEachElement(root, [this](const pugi::xml_node& node) {
            const pugi::xml_attribute attribute = node.attribute("id");
            if (!attribute) return;
            const std::string id = attribute.value();
            if (id.empty()) {
                Error(node, "empty id");
                return;
            }
            // emplace leaves an existing entry alone, so `at` still holds the line of the first
            // use for the message.
            auto [at, added] = idLines.emplace(id, LineOf(node));
            if (!added) Error(node, fmt::format("id '{}' is used twice (first on line {})", id, at->second));
        });
    }

    // Every url(#id) in any attribute (style included) and every local href must name an element.
    void CheckReferences(const pugi::xml_node& root)
    {
        ForEachElement(root, [this](const pugi::xml_node& node) {
            for (pugi::xml_attribute attribute : node.attributes()) {
                const std::string_view name = attribute.name();
                const std::string_view value = attribute.value();
                if ((name == "href" || EndsWith(name, ":href")) && value.starts_with('#'))
                    CheckReference(node, name, value.substr(1));
                // One attribute can hold several references, as a style with both a fill and a
                // filter does, so the search resumes after each "url(".
                for (std::size_t at = value.find("url("); at != std::string_view::npos;
                     at = value.find("url(", at + 4)) {
                    std::size_t begin = at + 4;
                    while (begin < value.size() && (value[begin] == '\'' || value[begin] == '"' || value[begin] == ' '))
                        ++begin;
                    // A url that does not start with # points outside the document and is not
                    // checked.
                    if (begin >= value.size() || value[begin] != '#') continue;
                    const std::size_t close = value.find_first_of(")'\" ", begin);
                    // In "url(#glow)" the # is at 4 and the bracket at 9, so the id has 9 - 4 - 1
                    // = 4 characters. With no closing character, npos makes substr take the rest.
                    const std::size_t length = close == std::string_view::npos ? close : close - begin - 1;
                    CheckReference(node, name, value.substr(begin + 1, length));
                }
            }
        });
    }

    void CheckReference(const pugi::xml_node& node, std::string_view attribute, std::string_view id)
    {
        if (!idLines.contains(std::string(id)))
            Error(node, fmt::format("'{}' refers to #{}, which is not in the document", attribute, id));
    }

    // Gives nothing both when the attribute is absent and when it is bad. The caller's fallback
    // scale does no harm in the second case, because the error makes Parse reject the document.
    std::optional<double> ReadScale(const pugi::xml_node& node)
    {
        const pugi::xml_attribute attribute = node.attribute("data-scale");
        if (!attribute) return std::nullopt;
        const std::vector<double> numbers = ParseNumbers(attribute.value());
        if (numbers.size() != 1 || !(numbers[0] > 0) || numbers[0] > MaxScale) {
            Error(node, fmt::format("data-scale must be one number above 0 and at most {}, not '{}'", MaxScale,
                                    attribute.value()));
            return std::nullopt;
        }
        return numbers[0];
    }

    // An element with an id becomes one sprite and its inside is not searched further. A `g` whose
    // id starts with an underscore is a folder instead: `_trees` holding `oak` gives the sprite
    // `oak`. Elements without an id are passed over together with their contents.
    void FindSprites(const pugi::xml_node& parent, double documentScale, std::vector<SpriteSource>& sprites)
    {
        for (pugi::xml_node node : parent.children()) {
            if (node.type() != pugi::node_element || IsNonDrawing(node)) continue;
            const std::string id = node.attribute("id").value();
            if (id.empty() || EndsWith(id, MarkerSuffix)) continue;
            if (id.starts_with('_')) {
                if (std::string_view(node.name()) == "g") FindSprites(node, documentScale, sprites);
                continue;
            }
            sprites.push_back(ReadSprite(node, id, documentScale));
        }
    }

    // Returns a sprite even when an attribute is bad, so the remaining attributes and elements are
    // still checked; Parse discards the whole list if there was an error.
    SpriteSource ReadSprite(const pugi::xml_node& node, const std::string& id, double documentScale)
    {
        SpriteSource sprite;
        sprite.name = id;
        sprite.line = LineOf(node);
        // The element's own data-scale wins, then the one on the root, then the scale of the
        // group.
        sprite.scale = ReadScale(node).value_or(documentScale);
        if (const pugi::xml_attribute pivot = node.attribute("data-pivot")) {
            const std::vector<double> numbers = ParseNumbers(pivot.value());
            if (numbers.size() == 2)
                sprite.pivot = DocumentPoint{numbers[0], numbers[1]};
            else
                Error(node, fmt::format("data-pivot must be two numbers 'x y' in SVG px, not '{}'", pivot.value()));
        }
        if (const pugi::xml_attribute slice = node.attribute("data-slice")) {
            const std::vector<double> numbers = ParseNumbers(slice.value());
            // Two or three values are refused rather than expanded as CSS would, and so is a list
            // that failed to parse, which arrives empty.
            const bool valid = (numbers.size() == 1 || numbers.size() == 4) &&
                               std::all_of(numbers.begin(), numbers.end(), [](double v) { return v >= 0; });
            if (!valid)
                Error(node,
                      fmt::format("data-slice must be 'left top right bottom' (or one number) in SVG px, not '{}'",
                                  slice.value()));
            else if (numbers.size() == 1)
                sprite.slice = {numbers[0], numbers[0], numbers[0], numbers[0]};
            else
                sprite.slice = {numbers[0], numbers[1], numbers[2], numbers[3]};
        }
        return sprite;
    }

    // Marks the sprites that a NAME.pivot element belongs to; returns the markers, to be taken out.
    std::vector<pugi::xml_node> MatchMarkers(const pugi::xml_node& root, std::vector<SpriteSource>& sprites)
    {
        std::vector<pugi::xml_node> markers;
        for (const auto& [id, line] : idLines) {
            if (!EndsWith(id, MarkerSuffix)) continue;
            const pugi::xml_node marker = root.find_node([&id](const pugi::xml_node& n) {
                return n.type() == pugi::node_element && id == n.attribute("id").value();
            });
            markers.push_back(marker);
            // The marker "oak.pivot" belongs to the sprite "oak".
            const std::string owner = id.substr(0, id.size() - std::strlen(MarkerSuffix));
            // The match sets a flag on the sprite; the marker's position is not worked out here.
            auto sprite =
                std::find_if(sprites.begin(), sprites.end(), [&](const SpriteSource& s) { return s.name == owner; });
            if (sprite == sprites.end())
                Error(marker, fmt::format("pivot marker '{}' names no sprite '{}'", id, owner));
            else if (sprite->pivot)
                Error(marker, fmt::format("sprite '{}' has both data-pivot and a pivot marker", owner));
            else
                sprite->pivotFromMarker = true;
        }
        return markers;
    }

    bool failed = false;

private:
    const std::string& text;
    const std::string& fileName;
    Diagnostics& diagnostics;
    // Each id with the line of its first use.
    std::map<std::string, int> idLines;
};

std::optional<ViewBox> ReadViewBox(const pugi::xml_node& root, Scanner& scanner)
{
    // A viewBox takes precedence, and a bad one is an error rather than a reason to fall back on
    // width and height.
    if (const pugi::xml_attribute box = root.attribute("viewBox")) {
        const std::vector<double> numbers = ParseNumbers(box.value());
        if (numbers.size() == 4 && numbers[2] > 0 && numbers[3] > 0)
            return ViewBox{numbers[0], numbers[1], numbers[2], numbers[3]};
        scanner.Error(root, fmt::format("viewBox must be four numbers with a positive size, not '{}'", box.value()));
        return std::nullopt;
    }
    const auto width = ParsePixelLength(root.attribute("width").value());
    const auto height = ParsePixelLength(root.attribute("height").value());
    if (width && height && *width > 0 && *height > 0) return ViewBox{0, 0, *width, *height};
    scanner.Error(root, "the root needs a viewBox, or a width and height in px");
    return std::nullopt;
}

std::string Serialise(const pugi::xml_document& xml)
{
    std::ostringstream out;
    // Raw format adds no indentation. Added blanks would become spaces between text spans, and one
    // before the inner svg would be parsed back as a text node and be taken for it by
    // PlaceOnCanvas.
    xml.save(out, "", pugi::format_raw);
    return out.str();
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value)
{
    // A pugixml node is a handle, so this alters the tree although `node` is passed by value.
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) attribute = node.append_attribute(name);
    attribute.set_value(value.c_str());
}

// Moves the content into an inner viewport that shows the document's own view box, unclipped; it
// keeps percentages relative to that view box wherever PlaceOnCanvas puts it.
void WrapContent(pugi::xml_node root, const ViewBox& box)
{
    // The children are listed first, because moving a node changes the sibling links the loop
    // follows, and because the inner svg must not end up in its own list.
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node child : root.children()) children.push_back(child);
    pugi::xml_node inner = root.prepend_child("svg");
    for (pugi::xml_node child : children) inner.append_move(child);
    // The size equals the view box, so the inner viewport shifts the content without scaling it.
    SetAttribute(inner, "width", fmt::format("{}", box.width));
    SetAttribute(inner, "height", fmt::format("{}", box.height));
    SetAttribute(inner, "viewBox", fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height));
    // A nested svg clips to its viewport by default, which would cut off art drawn beyond the view
    // box.
    SetAttribute(inner, "overflow", "visible");
}

// Makes `canvas`, a rectangle in document coordinates, the whole of what the renderer is given: a
// root view box at 0 0 as large as the canvas, with the wrapped content placed in it. The renderer
// measures a layer with opacity from the root view box's corner rather than from the document's
// origin, and it draws such a layer through a surface no larger than the root viewport, so that
// whatever lies outside the canvas is cut from it.
void PlaceOnCanvas(pugi::xml_node root, const ViewBox& box, const ViewBox& canvas)
{
    // Relies on WrapContent having made the inner svg the root's first child. The attributes are
    // overwritten, so a drawing already placed can be placed again.
    const pugi::xml_node inner = root.first_child();
    // With a box at 10 20 and a canvas at 4 15, the inner svg goes to 6 5, so a document point
    // lands at its distance from the canvas corner.
    SetAttribute(inner, "x", fmt::format("{}", box.x - canvas.x));
    SetAttribute(inner, "y", fmt::format("{}", box.y - canvas.y));
    SetAttribute(root, "width", fmt::format("{}", canvas.width));
    SetAttribute(root, "height", fmt::format("{}", canvas.height));
    SetAttribute(root, "viewBox", fmt::format("0 0 {} {}", canvas.width, canvas.height));
}

}  // namespace

std::optional<SvgDocument> SvgDocument::Parse(const std::string& text, const std::string& fileName, double groupScale,
                                              Diagnostics& diagnostics)
{
    pugi::xml_document xml;
    // Blanks between the spans of a text are words' spaces: the drawing written back keeps them.
    const pugi::xml_parse_result parsed =
        xml.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        const auto end =
            text.begin() + std::min<std::ptrdiff_t>(parsed.offset, static_cast<std::ptrdiff_t>(text.size()));
        diagnostics.Error(fileName, 1 + static_cast<int>(std::count(text.begin(), end, '\n')),
                          fmt::format("malformed XML: {}", parsed.description()));
        return std::nullopt;
    }
    Scanner scanner(text, fileName, diagnostics);
    const pugi::xml_node root = xml.document_element();
    if (std::string_view(root.name()) != "svg") {
        scanner.Error(root, fmt::format("the root element is <{}>, not <svg>", root.name()));
        return std::nullopt;
    }

    SvgDocument document;
    document.fileName = fileName;
    const std::optional<ViewBox> box = ReadViewBox(root, scanner);
    // Without a box the scan still goes on, to report further problems; ReadViewBox has set
    // `failed`, so the default box is not used for drawing.
    if (box) document.viewBox = *box;
    scanner.CollectIds(root);
    scanner.CheckReferences(root);
    const double documentScale = scanner.ReadScale(root).value_or(groupScale);
    scanner.FindSprites(root, documentScale, document.sprites);
    const std::vector<pugi::xml_node> markers = scanner.MatchMarkers(root, document.sprites);
    if (scanner.failed) return std::nullopt;

    WrapContent(root, document.viewBox);
    PlaceOnCanvas(root, document.viewBox, document.viewBox);
    // Must be taken before the markers are removed, as this is the copy that shows them.
    document.source = Serialise(xml);
    document.hasMarkers = !markers.empty();
    // The handles were found before WrapContent ran and still hold, since it moves nodes instead
    // of copying them.
    for (const pugi::xml_node& marker : markers) marker.parent().remove_child(marker);
    document.drawingSource = document.hasMarkers ? Serialise(xml) : document.source;
    return document;
}

std::string SvgDocument::DrawingSourceOn(const ViewBox& canvas) const
{
    // Starts from the stored text at each call, so the document stays unchanged and canvases do
    // not affect one another.
    pugi::xml_document xml;
    // The same flags as in Parse, or the blanks between text spans would be lost here.
    xml.load_buffer(drawingSource.data(), drawingSource.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    // Passes the document's own view box, not the last canvas, since the inner svg still shows
    // that box.
    PlaceOnCanvas(xml.document_element(), viewBox, canvas);
    return Serialise(xml);
}

}  // namespace Bake
