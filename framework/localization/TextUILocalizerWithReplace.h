#pragma once
// Fills labels like TextUILocalizer, replacing a part of each localised text (a placeholder such as "*")
// with a fixed text.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace framework {

class TextUILocalizerWithReplace : public engine::Behaviour {
public:
    struct Data {
        std::string key;
        std::string replaceStrFrom;  // empty: nothing is replaced
        std::string replaceStrTo;
        engine::Ref<engine::Text> text;
    };

    void SetDatas(std::vector<Data> datas) { _datas = std::move(datas); }
    void Localize();

    void Awake() override;
    void Start() override { Localize(); }

private:
    std::vector<Data> _datas;
};

}  // namespace framework
