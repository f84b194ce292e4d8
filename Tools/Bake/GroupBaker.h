#pragma once
// Bakes one art group, a folder of SVG files, into atlas pages and their JSON index: it renders
// the files that changed since the last bake, reuses the rest from the cache, and packs them all.

#include <string>

namespace Bake {

class Diagnostics;

struct BakeOptions {
    std::string groupDirectory;   // Art/<Group>; the group is named after the folder
    std::string outputDirectory;  // gets <Group>.json and <Group>-<page>.png
    std::string cacheDirectory;   // rendered sprites kept between bakes
    int maxPageSize = 2048;
};

struct BakeReport {
    bool ok = false;
    bool upToDate = false;  // nothing had changed, so nothing was written
    int filesRendered = 0;
    int filesReused = 0;
    int spritesRendered = 0;
    int spritesReused = 0;
    int pages = 0;
    double seconds = 0;
};

class GroupBaker {
public:
    static BakeReport Bake(const BakeOptions& options, Diagnostics& diagnostics);
};

}  // namespace Bake
