#pragma once
// The pictures the lobby screens draw their backgrounds from.
#include <string>
#include <vector>

#include "data/configs/AbstractConfig.h"

namespace data {

class ImagesConfig : public AbstractConfig<ImagesConfig> {
public:
    struct Data {
        const std::string& Image() const { return _image; }

        std::string _image;  // sprite path
        ENGINE_FIELDS(_image)
    };
    struct BackgroundData : Data {};

    const std::vector<BackgroundData>& Backgrounds() const { return _backgrounds; }

    ENGINE_FIELDS(_backgrounds)

private:
    std::vector<BackgroundData> _backgrounds;
};

}  // namespace data
