#pragma once
// Pixels held in memory: 8-bit RGBA in straight (not premultiplied) alpha, rows from the top.
// Pictures are read into one, cut and tinted in one, and screenshots are saved from one.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Vector.h"

namespace Engine {

class Image {
public:
    Image() = default;
    Image(int width, int height);  // transparent

    // An empty image and a message in `error` when the file cannot be read.
    static Image Load(const std::filesystem::path& file, std::string* error = nullptr);
    // A PNG or JPEG file held in memory; an empty image and a message for anything else.
    static Image Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    bool SavePng(const std::filesystem::path& file, std::string* error = nullptr) const;
    // Encoded into memory; empty, with a message, for an empty image or a failed encoder.
    std::vector<std::uint8_t> EncodePng(std::string* error = nullptr) const;
    // `quality` from 1 to 100; the alpha is dropped.
    std::vector<std::uint8_t> EncodeJpg(int quality = 75, std::string* error = nullptr) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // Rows counted from the top.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    std::uint8_t* Row(int y) { return data_.data() + static_cast<std::size_t>(y) * width_ * 4; }
    const std::uint8_t* Row(int y) const { return data_.data() + static_cast<std::size_t>(y) * width_ * 4; }
    std::uint8_t* Data() { return data_.data(); }
    const std::uint8_t* Data() const { return data_.data(); }

    // The same picture in grey: luminance (Rec. 709) with the alpha kept.
    Image Grey() const;

private:
    std::vector<std::uint8_t> Encode(bool jpeg, int quality, std::string* error) const;

    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> data_;
};

}  // namespace Engine
