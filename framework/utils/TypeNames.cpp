/*
 * Demangles type names through the C++ ABI, keeping the raw name on failure.
 */
#include "framework/utils/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>

namespace framework {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    // The demangler allocates this with malloc; name already holds a copy, and null is fine.
    std::free(demangled);
    return name;
}

}  // namespace framework
