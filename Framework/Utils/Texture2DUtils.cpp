/*
 * Moves icon pictures between files, encoded bytes, textures and sprites. Loading by alias finds
 * the icon path and goes through TryLoadSprite to TryLoad and Create; saving by alias encodes to
 * PNG and writes to the path from the same lookup. The load calls reset their output before
 * anything can fail, so a caller that gets false is not left with an older picture.
 */
#include "Framework/Utils/Texture2DUtils.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Storage/Files.h"
#include "Framework/Store/ConstSettings.h"
#include "Framework/Utils/Utils.h"

namespace Qel {

bool Texture2DUtils::TryLoad(const std::string& path, std::shared_ptr<Engine::Texture>& texture)
{
    texture = nullptr;
    try {
        if (!Engine::Files::Exists(path)) return false;
        auto bytes = Engine::Files::ReadBytes(path);
        texture = Create(bytes);
        // Thrown to the handler below, so bytes that do not decode are logged the same way as a
        // failed read.
        if (!texture) throw std::runtime_error(path + " is not a PNG or JPEG picture");
        return true;
    } catch (...) {
        Utils::LogException(std::current_exception(), "Read texture");
        texture = nullptr;
        return false;
    }
}

std::shared_ptr<Engine::Texture> Texture2DUtils::Create(std::span<const std::uint8_t> bytes)
{
    Engine::Image image = Engine::Image::Decode(bytes);
    if (image.Empty()) return nullptr;
    auto texture = Engine::Texture::FromImage(std::move(image), "downloaded");
    texture->SetFilter(Engine::Texture::Filter::Linear);
    return texture;
}

std::vector<std::uint8_t> Texture2DUtils::EncodeToPNG(const Engine::Texture& texture)
{
    return texture.Pixels().EncodePng();
}

std::vector<std::uint8_t> Texture2DUtils::EncodeToJPG(const Engine::Texture& texture)
{
    return texture.Pixels().EncodeJpg();
}

void Texture2DUtils::CacheLikeIconFor(std::string_view alias, const Engine::Texture& icon)
{
    auto path = ConstSettings::GetStorageIconPath(alias);
    if (!path || path->empty()) return;
    try {
        auto bytes = EncodeToPNG(icon);
        // Stopping here keeps an empty result from overwriting an icon file that is already
        // stored.
        if (bytes.empty()) throw std::runtime_error("the icon could not be encoded");
        Engine::Files::WriteBytes(*path, bytes);
    } catch (...) {
        Utils::LogException(std::current_exception(), "Save Icon.");
    }
}

bool Texture2DUtils::TryLoadSprite(const std::string& path, std::shared_ptr<Engine::Sprite>& sprite)
{
    sprite = nullptr;
    bool exists = false;
    try {
        // Existence is checked before TryLoad because its false does not tell a missing file from
        // an unreadable one, and a missing file must not reach the error and the deletion below.
        exists = Engine::Files::Exists(path);
    } catch (...) {
        return false;
    }
    if (!exists) return false;
    std::shared_ptr<Engine::Texture> texture;
    if (TryLoad(path, texture)) {
        sprite = Engine::Sprite::Create(texture, {0.5f, 0.5f});
        return true;
    }
    Engine::Log::Error("Can't read content at {}", path);
    // A failed deletion is only logged; the caller still gets false and a null sprite.
    try {
        Engine::Files::Delete(path);
    } catch (...) {
        Utils::LogException(std::current_exception(), "Delete corrupted cache");
    }
    return false;
}

bool Texture2DUtils::TryLoadIconFor(std::string_view alias, std::shared_ptr<Engine::Sprite>& sprite)
{
    auto path = ConstSettings::GetStorageIconPath(alias);
    if (!path || path->empty()) {
        sprite = nullptr;
        return false;
    }
    return TryLoadSprite(*path, sprite);
}

}  // namespace Qel
