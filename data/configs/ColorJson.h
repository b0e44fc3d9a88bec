#pragma once
// The JSON form of a colour in the data sets: the engine's Color record, {"r": 1, "g": 0.5, "b": 0, "a": 1},
// each channel a number in 0..1; a channel left out keeps its default (1).
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/JsonReader.h"

template <>
struct engine::JsonAdapter<engine::Color> {
    static void Read(const nlohmann::json& json, engine::Color& value, const std::string& path) {
        if (!json.is_object()) json_detail::WrongType(path, "an object", json);
        auto channel = [&](const char* name, float& field) {
            if (auto it = json.find(name); it != json.end())
                json_detail::Map(*it, field, json_detail::Child(path, name));
        };
        channel("r", value.r);
        channel("g", value.g);
        channel("b", value.b);
        channel("a", value.a);
        json_detail::NoteUnknownKeys(json, {"r", "g", "b", "a"}, path, "Color");
    }
};
