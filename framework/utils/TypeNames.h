#pragma once
// The full (namespace-qualified) name of a type, for messages.
#include <string>
#include <typeinfo>

namespace framework {

std::string FullTypeName(const std::type_info& type);
template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

}  // namespace framework
