#pragma once
// Fills the static labels of a screen with localised texts when the screen starts and again whenever the
// language changes. Each entry names a key, the text element and a case conversion.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace framework {

class TextUILocalizer : public engine::Behaviour {
public:
    enum class Cases {
        Default = 0,  // the text as it stands
        Lower = 1,    // all lower case
        Upper = 2,    // all upper case
    };
    ENGINE_ENUM_IN_CLASS(Cases, "TextUILocalizer.Cases", Default, Lower, Upper)

    struct Data {
        std::string key;
        engine::Ref<engine::Text> text;
        Cases cases = Cases::Default;
    };

    // The labels it fills (designer field).
    void SetDatas(std::vector<Data> datas) { _datas = std::move(datas); }

    // Sets every entry's text to its key's text; an entry with an empty key is logged and left alone.
    void Localize();

    void Awake() override;
    void Start() override { Localize(); }

private:
    std::vector<Data> _datas;
};

}  // namespace framework
