#pragma once
// The JSON form of a designer-chosen enum getter in a data set: the getter's own fields and its class name
// under "kind", {"kind": "RandomEnumsGetter", "_range": {"min": 1, "max": 1}, "_arr": [...]}. A getter
// left out keeps none (the content check reports it); a kind that is not one of the four built-in ones is
// a JsonError naming the field.
#include <memory>
#include <string>

#include "engine/core/Record.h"
#include "engine/platform/JsonReader.h"
#include "framework/containers/AbstractEnumsGetter.h"
#include "framework/containers/ByChanceEnumsGetter.h"
#include "framework/containers/DefineEnumsGetter.h"
#include "framework/containers/RandomEnumsGetter.h"
#include "framework/containers/RandomUniqueEnumsGetter.h"

template <>
struct engine::JsonAdapter<std::unique_ptr<framework::AbstractEnumsGetter>> {
    static void Read(const nlohmann::json& json, std::unique_ptr<framework::AbstractEnumsGetter>& value,
                     const std::string& path) {
        if (!json.is_object()) json_detail::WrongType(path, "an object", json);
        const auto kind = json.find("kind");
        if (kind == json.end() || !kind->is_string())
            json_detail::BadValue(json_detail::Child(path, "kind"), "the getter's kind is not named");
        const std::string& name = kind->get_ref<const std::string&>();
        if (!(TryRead<framework::DefineEnumsGetter>(json, name, value, path) ||
              TryRead<framework::RandomEnumsGetter>(json, name, value, path) ||
              TryRead<framework::RandomUniqueEnumsGetter>(json, name, value, path) ||
              TryRead<framework::ByChanceEnumsGetter>(json, name, value, path)))
            json_detail::BadValue(json_detail::Child(path, "kind"), "'" + name + "' is not a kind of enum getter");
    }

private:
    template <class TGetter>
    static bool TryRead(const nlohmann::json& json, const std::string& name,
                        std::unique_ptr<framework::AbstractEnumsGetter>& value, const std::string& path) {
        if (name != engine::ShortTypeName<TGetter>()) return false;
        auto getter = std::make_unique<TGetter>();
        json_detail::MapFields(json, *getter, path, {"kind"});
        value = std::move(getter);
        return true;
    }
};
