#pragma once
// Picture helpers for the icon cache of promoted apps: reading a PNG or JPEG file or byte block
// into a texture or a centred sprite, encoding a texture back, and keeping an app's icon on disk
// under its alias. Nothing here throws: failures are logged and answered with false or null.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
struct Sprite;
class Texture;
}  // namespace Engine

namespace Qel {

class Texture2DUtils {
public:
    // False without a file (silently) or when it is not a picture (logged, "Read texture").
    static bool TryLoad(const std::string& path, std::shared_ptr<Engine::Texture>& texture);
    // Null when the bytes are not a PNG or JPEG picture.
    static std::shared_ptr<Engine::Texture> Create(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> EncodeToPNG(const Engine::Texture& texture);
    static std::vector<std::uint8_t> EncodeToJPG(const Engine::Texture& texture);

    // Writes the icon as PNG to the alias's icon file; nothing for an alias with no icon file.
    static void CacheLikeIconFor(std::string_view alias, const Engine::Texture& icon);
    // A sprite over the whole picture, pivot in the centre. A file that is there but unreadable is
    // deleted, so that a damaged cache entry is fetched again.
    static bool TryLoadSprite(const std::string& path, std::shared_ptr<Engine::Sprite>& sprite);
    static bool TryLoadIconFor(std::string_view alias, std::shared_ptr<Engine::Sprite>& sprite);
};

}  // namespace Qel
