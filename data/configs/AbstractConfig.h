#pragma once
// The base of every read-only data set: T is loaded from the resource "DataSets/" + T's class name (a JSON
// document over T's field list) on the first read of Instance and kept for the whole run.
//
//   const auto& ranks = data::RanksConfig::Instance();   // loads "DataSets/RanksConfig" once
//
// A data set that cannot be loaded fails at that read with a DataSetError naming the asset path and the
// reason (the asset is missing, or which field is malformed), and nothing is kept: the next read tries again.
// After the document is read, OnAfterLoad (when T has one) gives back what only code sets, such as the
// allowed enum types of reward and price fields.
//
// The JSON keys are the record field names. The stored forms of the designer containers:
//   enum field            "Rare" (member name) or 2
//   InspectorMap          {"_keyValuePairs": [{"_key": "Silver", "_value": {...}}, ...]}   one entry per
//   value InspectorMapMultyEnums {"_keyValuePairs": [{"_key": {"serializedType": {"strType": "Cards"},
//   "enumValue": 0},
//                                              "_value": {...}}, ...]}
//   EnumElementPair<T>    {"_multyEnums": {"_current": {"serializedType": {"strType": "GameResources"},
//                                                        "enumValue": 1}}, "value": <T>}
//   MultyEnums            {"_current": {"serializedType": {"strType": "Purchases"}, "enumValue": 200}}
//   ListMultyEnums<T>     {"_array": [<EnumElementPair<T>>, ...]}
//   NumberRange<T>        {"min": 1, "max": 3}
//   colour                {"r": 1, "g": 0.5, "b": 0, "a": 1}
//   image                 the sprite's resource path without extension, "Sprites/Icons/Heroes/Aldero"
#include <memory>
#include <string>

#include "data/configs/DataSetError.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"
#include "engine/platform/JsonReader.h"

namespace data {

template <class T>
class AbstractConfig {
public:
    static const T& Instance() {
        auto& slot = Slot();
        if (!slot) slot = Load();
        return *slot;
    }
    static bool IsLoaded() { return Slot() != nullptr; }
    // Forgets the loaded data set (the engine unloaded it): the next read loads it again.
    static void Unload() { Slot().reset(); }
    // The path the data set loads from: "DataSets/" + AssetName().
    static std::string AssetPath() { return "DataSets/" + AssetName(); }

protected:
    // The simple name of T (no namespace, no enclosing class).
    static const std::string& AssetName() { return engine::ShortTypeName<T>(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
    static std::unique_ptr<T> Load() {
        const std::string path = AssetPath();
        auto text = engine::Resources::TryLoadText(path);
        if (!text) throw DataSetError(path, "the asset is missing");
        auto loaded = std::make_unique<T>();
        try {
            engine::JsonReader::ReadInto(*text, *loaded);
        } catch (const engine::JsonError& e) {
            throw DataSetError(path, e.what());
        }
        if constexpr (requires(T & t) { t.OnAfterLoad(); }) loaded->OnAfterLoad();
        return loaded;
    }
};

}  // namespace data
