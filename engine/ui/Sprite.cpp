/*
 * Builds sprites from a resource path or a file by recording only a name and a path.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Resources.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Load(std::string_view resourcePath) {
    static const std::vector<std::string> ext{"", ".png", ".svg"};
    return FromFile(Resources::Resolve(resourcePath, ext), std::string(resourcePath));
}

std::shared_ptr<Sprite> Sprite::FromFile(std::filesystem::path file, std::string name) {
    auto s = std::make_shared<Sprite>();
    // The stem has to be read before file is moved from below.
    s->_name = name.empty() ? file.stem().string() : std::move(name);
    s->_file = std::move(file);
    return s;
}

}  // namespace engine
