#pragma once
// The JSON form of a pool mission's kind and count: the record's count and its kind name under "kind",
// {"kind": "WinBattlesHandler.Data", "_winBattles": 3}. A mission left without one keeps none (the content
// check reports it); an unknown kind is a JsonError naming the field.
#include <memory>
#include <string>

#include "data/economy/AbstractMissionData.h"
#include "engine/platform/JsonReader.h"

template <>
struct engine::JsonAdapter<std::unique_ptr<data::AbstractMissionData>> {
    static void Read(const nlohmann::json& json, std::unique_ptr<data::AbstractMissionData>& value,
                     const std::string& path) {
        if (!json.is_object()) json_detail::WrongType(path, "an object", json);
        const auto kind = json.find("kind");
        if (kind == json.end() || !kind->is_string())
            json_detail::BadValue(json_detail::Child(path, "kind"), "the mission's kind is not named");
        const std::string& name = kind->get_ref<const std::string&>();
        if (!(TryRead<data::LaunchGameHandlerData>(json, name, value, path) ||
              TryRead<data::OpenChestHandlerData>(json, name, value, path) ||
              TryRead<data::PlayBattlesHandlerData>(json, name, value, path) ||
              TryRead<data::WinBattlesHandlerData>(json, name, value, path) ||
              TryRead<data::KillHeroCardHandlerData>(json, name, value, path)))
            json_detail::BadValue(json_detail::Child(path, "kind"), "'" + name + "' is not a kind of mission");
    }

private:
    template <class TData>
    static bool TryRead(const nlohmann::json& json, const std::string& name,
                        std::unique_ptr<data::AbstractMissionData>& value, const std::string& path) {
        if (name != TData::KIND_NAME) return false;
        auto record = std::make_unique<TData>();
        json_detail::MapFields(json, *record, path, {"kind"}, TData::KIND_NAME);
        value = std::move(record);
        return true;
    }
};
