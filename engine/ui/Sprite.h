#pragma once
// A picture for an Image: an image file under the asset folder (PNG or SVG), with an optional nine-slice
// border in pixels. The renderer loads the file when the sprite is first drawn; a file that is missing
// or cannot be read draws as a placeholder and logs an error naming the path once.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Sprite {
public:
    // A sprite of a resource path ("Sprites/Icons/sword"); throws ResourceNotFoundError when missing.
    static std::shared_ptr<Sprite> Load(std::string_view resourcePath);
    // A sprite of a file; never throws (a missing file draws as the placeholder).
    static std::shared_ptr<Sprite> FromFile(std::filesystem::path file, std::string name = {});

    const std::string& name() const { return _name; }
    const std::filesystem::path& file() const { return _file; }
    // Nine-slice border in pixels of the picture: left, bottom, right, top.
    Vector4 border() const { return _border; }
    void SetBorder(Vector4 b) { _border = b; }
    // The picture's size in pixels once the renderer has loaded it (0 before).
    Vector2 size() const { return _size; }
    void SetSize(Vector2 s) { _size = s; }

private:
    std::string _name;
    std::filesystem::path _file;
    Vector4 _border{};
    Vector2 _size{};
};

}  // namespace engine
