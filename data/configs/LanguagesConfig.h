#pragma once
// Each language's own name and flag, for the settings screen's language list.
#include <string>

#include "data/configs/AbstractConfig.h"
#include "framework/containers/IReadOnlyInspectorDictionary.h"
#include "framework/containers/InspectorMap.h"
#include "framework/localization/Languages.h"

namespace data {

class LanguagesConfig : public AbstractConfig<LanguagesConfig> {
public:
    struct Data {
        std::string caption;  // the language's own name
        std::string flagIco;  // sprite path
        ENGINE_FIELDS(caption, flagIco)
    };

    const framework::IReadOnlyInspectorDictionary<framework::Languages, Data>& Datas() const {
        return _datas;
    }

    ENGINE_FIELDS(_datas)

private:
    framework::InspectorMap<framework::Languages, Data> _datas;
};

}  // namespace data
