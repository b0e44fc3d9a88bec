#pragma once
// A material: a shader name and a bag of shader properties set and read by id or by name.
// Property ids come from names once per run (PropertyToID). Graphics share a material unless they ask
// for a copy of their own (Clone), which then changes independently.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Math.h"

namespace engine {

class Material {
public:
    using Value = std::variant<int, float, Color, Vector4, std::string>;  // std::string: a texture resource

    explicit Material(std::string shader = "UI/Default", std::string name = {});

    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    const std::string& shader() const { return _shader; }
    const std::string& name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }

    void SetInt(int id, int v) { _values[id] = v; }
    void SetFloat(int id, float v) { _values[id] = v; }
    void SetColor(int id, Color v) { _values[id] = v; }
    void SetVector(int id, Vector4 v) { _values[id] = v; }
    void SetTexture(int id, std::string texture) { _values[id] = std::move(texture); }
    void SetInt(std::string_view n, int v) { SetInt(PropertyToID(n), v); }
    void SetFloat(std::string_view n, float v) { SetFloat(PropertyToID(n), v); }
    void SetColor(std::string_view n, Color v) { SetColor(PropertyToID(n), v); }
    void SetVector(std::string_view n, Vector4 v) { SetVector(PropertyToID(n), v); }
    void SetTexture(std::string_view n, std::string t) { SetTexture(PropertyToID(n), std::move(t)); }

    // Unset properties read as 0, black-transparent, zero or an empty texture name.
    int GetInt(int id) const;
    float GetFloat(int id) const;
    Color GetColor(int id) const;
    Vector4 GetVector(int id) const;
    std::string GetTexture(int id) const;
    int GetInt(std::string_view n) const { return GetInt(PropertyToID(n)); }
    float GetFloat(std::string_view n) const { return GetFloat(PropertyToID(n)); }
    Color GetColor(std::string_view n) const { return GetColor(PropertyToID(n)); }
    Vector4 GetVector(std::string_view n) const { return GetVector(PropertyToID(n)); }
    std::string GetTexture(std::string_view n) const { return GetTexture(PropertyToID(n)); }

    bool HasProperty(int id) const { return _values.count(id) > 0; }
    bool HasProperty(std::string_view n) const { return HasProperty(PropertyToID(n)); }
    const std::map<int, Value>& Properties() const { return _values; }

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::string _shader;
    std::string _name;
    std::map<int, Value> _values;
};

}  // namespace engine
