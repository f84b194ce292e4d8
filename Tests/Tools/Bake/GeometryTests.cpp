// Where sprites come from in a document, and the numbers the index gives for them: bounds,
// pivots in sprite pixels and in document px, pixels per unit and nine-slice borders.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "Tests/Tools/Bake/BakeFixture.h"

namespace {

// Plain rectangles without stroke, so every bound is known exactly.
const char* Shapes = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 300">
  <defs><linearGradient id="fade"><stop offset="0" stop-color="#fff"/></linearGradient></defs>
  <rect id="box" x="10" y="20" width="100" height="50" fill="#F79A4B"/>
  <rect id="half" x="10.5" y="100" width="20" height="10" fill="url(#fade)"/>
  <g id="_parts" transform="translate(200 100)">
    <rect id="moved" x="0" y="0" width="40" height="30" fill="#4FBFB0"/>
    <g id="_deeper" transform="scale(2)"><rect id="deep" x="10" y="20" width="10" height="10" fill="#CDB8EE"/></g>
    <rect id="_hidden" x="0" y="0" width="5" height="5"/>
  </g>
  <g id="marked"><rect x="300" y="10" width="60" height="40" fill="#FFD15C"/></g>
  <circle id="marked.pivot" cx="290" cy="30" r="4" fill="#f0f"/>
  <rect id="given" x="20" y="200" width="30" height="30" fill="#84C979" data-pivot="35 230"/>
  <rect x="0" y="0" width="400" height="300" fill="none" stroke="#0ff"/>
</svg>
)svg";

struct Expected {
    const char* name;
    int w, h;
    double pivotX, pivotY, docX, docY;
};

}  // namespace

class Geometry : public BakeFixture {};

TEST_F(Geometry, SpritesAreTheIdsAtTopLevelAndInUnderscoreGroups)
{
    WriteArt("shapes.svg", Shapes);
    ASSERT_TRUE(BakeGroup().ok) << diagnostics.Format();
    const auto index = ReadIndex();
    ASSERT_TRUE(index);
    std::vector<std::string> names;
    for (const auto& sprite : index->sprites) names.push_back(sprite.name);
    EXPECT_EQ(names, (std::vector<std::string>{"box", "deep", "given", "half", "marked", "moved"}));

    const Expected table[] = {
        // Ink plus two clear pixels a side; the default pivot is the ink's centre.
        {"box", 104, 54, 52, 27, 60, 45},
        // Fractional edges round outwards: ink 10.5..30.5 becomes pixels 8..33.
        {"half", 25, 14, 12.5, 7, 20.5, 105},
        // Transforms of the folder groups place the sprite in document coordinates.
        {"moved", 44, 34, 22, 17, 220, 115},
        {"deep", 24, 24, 12, 12, 230, 150},
        // A marker outside the drawing moves the pivot without widening the sprite.
        {"marked", 64, 44, -8, 22, 290, 30},
        {"given", 34, 34, 17, 32, 35, 230},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.name);
        const Bake::AtlasSprite* sprite = index->Find(e.name);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->w, e.w);
        EXPECT_EQ(sprite->h, e.h);
        EXPECT_DOUBLE_EQ(sprite->pivotX, e.pivotX);
        EXPECT_DOUBLE_EQ(sprite->pivotY, e.pivotY);
        EXPECT_DOUBLE_EQ(sprite->docX, e.docX);
        EXPECT_DOUBLE_EQ(sprite->docY, e.docY);
        EXPECT_DOUBLE_EQ(sprite->ppu, 100);
        EXPECT_EQ(sprite->border, (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(sprite->source, "shapes.svg");
    }
}

TEST_F(Geometry, AViewBoxAwayFromTheOriginAndARootSizeOfItsOwnKeepDocumentCoordinates)
{
    // Figures are drawn around their feet, so their view boxes start below zero; an editor may also
    // have given the root a width and height that differ from the view box.
    WriteArt("figure.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="350"
        viewBox="-300 -600 600 700" data-scale="2">
  <g id="_parts" transform="translate(10 0)"><rect id="arm" x="-50" y="-100" width="100" height="50" fill="#F79A4B"/></g>
  <circle id="arm.pivot" cx="0" cy="-50" r="3" fill="#f0f"/>
  <g id="shade" opacity="0.3"><rect x="100" y="-300" width="50" height="50" fill="#4A3340"/></g>
</svg>
)svg");
    ASSERT_TRUE(BakeGroup().ok) << diagnostics.Format();
    const auto index = ReadIndex();
    ASSERT_TRUE(index);
    const Bake::AtlasSprite* arm = index->Find("arm");
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm->w, 204);
    EXPECT_EQ(arm->h, 104);
    EXPECT_DOUBLE_EQ(arm->docX, 0);
    EXPECT_DOUBLE_EQ(arm->docY, -50);
    EXPECT_DOUBLE_EQ(arm->pivotX, 82);
    EXPECT_DOUBLE_EQ(arm->pivotY, 102);
    // A layer with opacity is measured where it stands, too.
    const Bake::AtlasSprite* shade = index->Find("shade");
    ASSERT_TRUE(shade);
    EXPECT_EQ(shade->w, 104);
    EXPECT_DOUBLE_EQ(shade->docX, 125);
    EXPECT_DOUBLE_EQ(shade->docY, -275);
}

TEST_F(Geometry, OpacityDrawsTheWholeSpriteWhereverItLies)
{
    // Each drawing is baked twice: see-through by `opacity`, which the renderer draws through a
    // layer of its own, and by `fill-opacity`, which it draws straight; with one unstroked shape
    // the two must look the same, also where the drawing reaches past the view box.
    struct Case {
        const char* name;
        const char* root;     // attributes of the root beside the namespace
        const char* drawing;  // {id} and {alpha} are filled in
    };
    const Case cases[] = {
        {"shapeLeftAbove", R"(viewBox="0 0 400 300")",
         R"svg(<rect id="{id}" x="-40" y="-20" width="80" height="40" fill="#4A3340" {alpha}/>)svg"},
        {"groupLeftAbove", R"(viewBox="0 0 400 300")",
         R"svg(<g id="{id}" {alpha}><rect x="-40" y="-20" width="80" height="40" fill="#4A3340"/></g>)svg"},
        {"groupInside", R"(viewBox="0 0 400 300")",
         R"svg(<g id="{id}" {alpha}><rect x="40" y="20" width="80" height="40" fill="#4A3340"/></g>)svg"},
        {"groupRightBelow", R"(viewBox="0 0 400 300")",
         R"svg(<g id="{id}" {alpha}><rect x="360" y="280" width="80" height="40" fill="#4A3340"/></g>)svg"},
        {"turnedInAFolder", R"(viewBox="0 0 400 300")",
         R"svg(<g id="_f{id}" transform="translate(-60 150)"><g id="{id}" transform="rotate(30)" {alpha}>)svg"
         R"svg(<rect x="-30" y="-30" width="60" height="60" fill="#4FBFB0"/></g></g>)svg"},
        {"clipped", R"(viewBox="0 0 400 300")",
         R"svg(<defs><clipPath id="c{id}"><circle cx="-10" cy="0" r="30"/></clipPath></defs>)svg"
         R"svg(<g id="{id}" clip-path="url(#c{id})" {alpha}><rect x="-40" y="-40" width="100" height="80" fill="#F79A4B"/></g>)svg"},
        // Layers lie on the sprite's pixel grid even where the view box's corner does not.
        {"scaledInAnUnevenViewBox", R"svg(viewBox="-300 -595.4 600 655.4" data-scale="1.5")svg",
         R"svg(<g id="{id}" {alpha}><rect x="-20.3" y="-100.2" width="50" height="30" fill="#4A3340"/></g>)svg"},
        {"scaledAwayFromTheOrigin", R"(viewBox="-300 -600 600 700" data-scale="1.5")",
         R"svg(<g id="{id}" {alpha}><ellipse cx="-320" cy="-20" rx="50" ry="15" fill="#4A3340"/></g>)svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string group = c.name;
        for (const char* alpha : {"opacity", "fill-opacity"}) {
            const std::string id = fmt::format("{}-{}", c.name, alpha);
            const std::string drawing = fmt::format(fmt::runtime(c.drawing), fmt::arg("id", id),
                                                    fmt::arg("alpha", fmt::format(R"({}="0.5")", alpha)));
            WriteArt(std::string(alpha) + ".svg",
                     fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)svg", c.root, drawing),
                     group);
        }
        ASSERT_TRUE(BakeGroup(group).ok) << diagnostics.Format();
        const auto index = ReadIndex(group);
        ASSERT_TRUE(index);
        const Bake::AtlasSprite& layered = *index->Find(group + "-opacity");
        const Bake::AtlasSprite& straight = *index->Find(group + "-fill-opacity");
        EXPECT_EQ(layered.w, straight.w);
        EXPECT_EQ(layered.h, straight.h);
        EXPECT_DOUBLE_EQ(layered.docX, straight.docX);
        EXPECT_DOUBLE_EQ(layered.docY, straight.docY);
        if (layered.w != straight.w || layered.h != straight.h) continue;
        const Bake::Image a = Cut(*index, layered);
        const Bake::Image b = Cut(*index, straight);
        // Compared premultiplied: at the faint edge pixels the straight colours mean little.
        int worst = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i) {
            const std::size_t alpha = i - i % 4 + 3;
            const int pa = i == alpha ? a.rgba[i] : a.rgba[i] * a.rgba[alpha] / 255;
            const int pb = i == alpha ? b.rgba[i] : b.rgba[i] * b.rgba[alpha] / 255;
            worst = std::max(worst, std::abs(pa - pb));
        }
        EXPECT_LE(worst, 2);
        EXPECT_NEAR(a.Alpha(a.width / 2, a.height / 2), 128, 2);
    }
}

TEST_F(Geometry, ScaleComesFromElementThenRootThenGroup)
{
    struct Case {
        const char* groupSetting;  // bake.json, or none
        const char* rootScale;
        const char* elementScale;
        double ppu;
        int w, h;
    };
    const Case cases[] = {
        {nullptr, "", "", 100, 104, 54},
        {R"({"scale": 3})", "", "", 300, 304, 154},
        {R"({"scale": 3})", R"(data-scale="2")", "", 200, 204, 104},
        {nullptr, R"(data-scale="2")", R"(data-scale="0.5")", 50, 54, 29},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string group = fmt::format("Scale{}", n++);
        SCOPED_TRACE(group);
        if (c.groupSetting) WriteArt("bake.json", c.groupSetting, group);
        WriteArt("box.svg",
                 fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" {}>)"
                             R"(<rect id="box" x="10" y="20" width="100" height="50" fill="#F79A4B" {}/></svg>)",
                             c.rootScale, c.elementScale),
                 group);
        ASSERT_TRUE(BakeGroup(group).ok) << diagnostics.Format();
        const auto index = ReadIndex(group);
        ASSERT_TRUE(index);
        const Bake::AtlasSprite& box = *index->Find("box");
        const double s = c.ppu / 100;
        EXPECT_DOUBLE_EQ(box.ppu, c.ppu);
        EXPECT_EQ(box.w, c.w);
        EXPECT_EQ(box.h, c.h);
        // The pivot scales in pixels and stays put in the document.
        EXPECT_DOUBLE_EQ(box.pivotX, 2 + 50 * s);
        EXPECT_DOUBLE_EQ(box.pivotY, 2 + 25 * s);
        EXPECT_DOUBLE_EQ(box.docX, 60);
        EXPECT_DOUBLE_EQ(box.docY, 45);
        // A scaled sprite is drawn at its size, not blown up: the ink fills the crop.
        const Bake::Image image = Cut(*index, box);
        EXPECT_EQ(image.Alpha(2, 2), 255);
        EXPECT_EQ(image.Alpha(box.w - 3, box.h - 3), 255);
        EXPECT_EQ(image.Alpha(1, 1), 0);
    }
}

TEST_F(Geometry, SliceBordersCountFromTheSpriteEdgeInPagePixels)
{
    WriteArt("panel.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" data-scale="2">)"
                          R"(<rect id="panel" x="10" y="10" width="100" height="60" fill="#FFF6E5")"
                          R"( data-slice="10 12 14 16"/>)"
                          R"(<rect id="even" x="10" y="80" width="100" height="10" data-slice="3"/></svg>)");
    ASSERT_TRUE(BakeGroup().ok) << diagnostics.Format();
    const auto index = ReadIndex();
    ASSERT_TRUE(index);
    // Each side: the slice in SVG px times the scale, plus the two clear pixels.
    EXPECT_EQ(index->Find("panel")->border, (std::array<int, 4>{22, 26, 30, 34}));
    EXPECT_EQ(index->Find("even")->border, (std::array<int, 4>{8, 8, 8, 8}));
}

TEST_F(Geometry, FullPagesSpillOntoNewOnes)
{
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 100">)";
    for (int i = 0; i < 9; ++i)
        svg += fmt::format(R"(<rect id="tile{}" x="{}" y="0" width="56" height="56" fill="#A9D4F5"/>)", i, i * 100);
    WriteArt("tiles.svg", svg + "</svg>");
    const Bake::BakeReport report = BakeGroup("Group", 128);
    ASSERT_TRUE(report.ok) << diagnostics.Format();
    // Four 60 px tiles fit a 128 px page, so nine need three pages.
    EXPECT_EQ(report.pages, 3);
    const auto index = ReadIndex();
    ASSERT_TRUE(index);
    ASSERT_EQ(index->pages.size(), 3u);
    for (const Bake::AtlasPage& page : index->pages) {
        EXPECT_LE(page.width, 128);
        EXPECT_LE(page.height, 128);
    }
    for (const Bake::AtlasSprite& sprite : index->sprites) EXPECT_EQ(Cut(*index, sprite).Alpha(30, 30), 255);
}

// A page costs its width times its height: two long strips and a square go side by side on an
// oblong page (408x104 px), where the smallest square that holds them leaves a corner empty
// (304x192 once cut down).
TEST_F(Geometry, APageIsTheOblongThatHoldsItsSpritesInTheFewestPixels)
{
    WriteArt("strips.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 400">)"
                           R"(<rect id="long" x="0" y="0" width="300" height="40" fill="#A9D4F5"/>)"
                           R"(<rect id="longer" x="0" y="100" width="300" height="40" fill="#A9D4F5"/>)"
                           R"(<rect id="square" x="400" y="0" width="100" height="100" fill="#A9D4F5"/></svg>)");
    ASSERT_TRUE(BakeGroup().ok) << diagnostics.Format();
    const auto index = ReadIndex();
    ASSERT_TRUE(index);
    ASSERT_EQ(index->pages.size(), 1u);
    EXPECT_EQ(index->pages[0].width * index->pages[0].height, 408 * 104);
    for (const Bake::AtlasSprite& sprite : index->sprites) EXPECT_EQ(Cut(*index, sprite).Alpha(30, 30), 255);
}

// A group whose scenes show one sprite or one file of it at a time keeps each on pages of its own,
// no larger than what they hold, so drawing one reads no other.
TEST_F(Geometry, AGroupCanGiveEachSpriteOrEachFilePagesOfItsOwn)
{
    const char* first = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 100">
  <rect id="wide" x="0" y="0" width="80" height="20" fill="#A9D4F5"/>
  <rect id="tall" x="100" y="0" width="20" height="60" fill="#A9D4F5"/></svg>)";
    const char* second = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 100">
  <rect id="small" x="0" y="0" width="10" height="10" fill="#A9D4F5"/></svg>)";
    struct Case {
        const char* setting;
        std::map<std::string, int> pageOf;  // the sprites that share a page share a number
    };
    const Case cases[] = {
        {R"({"pagePerSprite": true})", {{"wide", 0}, {"tall", 1}, {"small", 2}}},
        {R"({"pagePerFile": true})", {{"wide", 0}, {"tall", 0}, {"small", 1}}},
        {R"({"pagePerFile": ["b.svg"]})", {{"wide", 0}, {"tall", 0}, {"small", 1}}},
        {R"({"pagePerFile": ["a.svg"]})", {{"wide", 0}, {"tall", 0}, {"small", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        const std::string group = fmt::format("Own{}", &c - cases);
        WriteArt("bake.json", c.setting, group);
        WriteArt("a.svg", first, group);
        WriteArt("b.svg", second, group);
        const Bake::BakeReport report = BakeGroup(group);
        ASSERT_TRUE(report.ok) << diagnostics.Format();
        const auto index = ReadIndex(group);
        ASSERT_TRUE(index);
        std::set<int> distinct;
        for (const auto& [name, page] : c.pageOf) distinct.insert(page);
        ASSERT_EQ(index->pages.size(), distinct.size());
        std::map<int, int> pageFor;  // the case's number to the index's page
        for (const Bake::AtlasSprite& sprite : index->sprites) {
            const int expected = c.pageOf.at(sprite.name);
            auto [at, added] = pageFor.emplace(expected, sprite.page);
            EXPECT_EQ(at->second, sprite.page) << sprite.name;
            if (c.pageOf.size() == index->pages.size()) {
                const Bake::AtlasPage& page = index->pages[static_cast<std::size_t>(sprite.page)];
                EXPECT_LE(page.width, sprite.w + 4) << sprite.name;
                EXPECT_LE(page.height, sprite.h + 4) << sprite.name;
            }
            EXPECT_EQ(Cut(*index, sprite).Alpha(sprite.w / 2, sprite.h / 2), 255) << sprite.name;
        }
        EXPECT_EQ(pageFor.size(), distinct.size()) << "sprites that should be apart share a page";
    }
}

TEST_F(Geometry, AClippedSpriteIsOnlyAsLargeAsWhatItShowsAndKeepsItsPlace)
{
    // A tall bar clipped to its top 40 px; one with a given pivot, one with the default.
    WriteArt("clip.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 400">
  <defs><clipPath id="top"><rect x="0" y="0" width="400" height="60"/></clipPath></defs>
  <g id="given" clip-path="url(#top)" data-pivot="40 20"><rect x="20" y="20" width="40" height="300" fill="#F79A4B"/></g>
  <g id="centred" clip-path="url(#top)"><rect x="120" y="20" width="40" height="300" fill="#4FBFB0"/></g>
</svg>
)svg");
    ASSERT_TRUE(BakeGroup().ok) << diagnostics.Format();
    const auto index = ReadIndex();
    ASSERT_TRUE(index);
    const Bake::AtlasSprite& given = *index->Find("given");
    EXPECT_EQ(given.w, 44);
    EXPECT_EQ(given.h, 44);
    // The pivot stays on the same document point, now counted from the cropped corner.
    EXPECT_DOUBLE_EQ(given.pivotX, 22);
    EXPECT_DOUBLE_EQ(given.pivotY, 2);
    EXPECT_DOUBLE_EQ(given.docY, 20);
    const Bake::AtlasSprite& centred = *index->Find("centred");
    EXPECT_EQ(centred.h, 44);
    EXPECT_DOUBLE_EQ(centred.pivotY, 22);
    EXPECT_DOUBLE_EQ(centred.docX, 140);
    EXPECT_DOUBLE_EQ(centred.docY, 40);
}

TEST_F(Geometry, TheBlankBetweenTwoSpansOfATextIsDrawn)
{
    auto words = [](const char* between) {
        return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 200">
  <text id="words" x="20" y="120" font-family="Andika" font-size="80" fill="#4A3340"><tspan>ab</tspan>{}<tspan>cd</tspan></text>
</svg>
)svg",
                           between);
    };
    WriteArt("apart.svg", words(" "));
    WriteArt("together.svg", words(""), "Other");
    ASSERT_TRUE(BakeGroup().ok) << diagnostics.Format();
    ASSERT_TRUE(BakeGroup("Other").ok) << diagnostics.Format();
    EXPECT_GT(ReadIndex()->Find("words")->w, ReadIndex("Other")->Find("words")->w + 10);
}
