#pragma once
// One property of a material, typed: bool (an int property, true exactly when it is 1), float, int,
// texture (std::string, the texture resource's name), colour, 2D vector (x and y of a vector property) and
// 4D vector. Made from a property name (turned into the engine's id) or from an id. Reading or writing a
// property of any other type fails with "Type undefined " and the type's name.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/materials/Material.h"

namespace framework {

// The id of a property whose name is a constant of the program (a card effect's, say): looked up once per run,
// not at every property made from it.
template <const char* const& Name>
int PropertyId() {
    static const int id = engine::Material::PropertyToID(Name);
    return id;
}

template <class T>
class ShaderProperty {
public:
    ShaderProperty(std::shared_ptr<engine::Material> material, std::string_view name)
        : _propertyID(engine::Material::PropertyToID(name)), _material(std::move(material)) {}
    ShaderProperty(std::shared_ptr<engine::Material> material, int propertyID)
        : _propertyID(propertyID), _material(std::move(material)) {}

    const std::type_index typeOf{typeid(T)};

    int PropertyID() const { return _propertyID; }

    T Value() const {
        auto& m = *_material;
        if constexpr (std::is_same_v<T, bool>)
            return m.GetInt(_propertyID) == 1;
        else if constexpr (std::is_same_v<T, float>)
            return m.GetFloat(_propertyID);
        else if constexpr (std::is_same_v<T, int>)
            return m.GetInt(_propertyID);
        else if constexpr (std::is_same_v<T, std::string>)
            return m.GetTexture(_propertyID);
        else if constexpr (std::is_same_v<T, engine::Color>)
            return m.GetColor(_propertyID);
        else if constexpr (std::is_same_v<T, engine::Vector2>) {
            auto v = m.GetVector(_propertyID);
            return engine::Vector2(v.x, v.y);
        } else if constexpr (std::is_same_v<T, engine::Vector4>)
            return m.GetVector(_propertyID);
        else
            ThrowUndefined();
    }

    void SetValue(const T& value) const {
        auto& m = *_material;
        if constexpr (std::is_same_v<T, bool>)
            m.SetInt(_propertyID, value ? 1 : 0);
        else if constexpr (std::is_same_v<T, float>)
            m.SetFloat(_propertyID, value);
        else if constexpr (std::is_same_v<T, int>)
            m.SetInt(_propertyID, value);
        else if constexpr (std::is_same_v<T, std::string>)
            m.SetTexture(_propertyID, value);
        else if constexpr (std::is_same_v<T, engine::Color>)
            m.SetColor(_propertyID, value);
        else if constexpr (std::is_same_v<T, engine::Vector2>)
            m.SetVector(_propertyID, {value.x, value.y, 0, 0});
        else if constexpr (std::is_same_v<T, engine::Vector4>)
            m.SetVector(_propertyID, value);
        else
            ThrowUndefined();
    }

private:
    [[noreturn]] static void ThrowUndefined() {
        throw std::invalid_argument("Type undefined " + engine::ShortTypeName(typeid(T)));
    }

    int _propertyID;
    std::shared_ptr<engine::Material> _material;
};

}  // namespace framework
