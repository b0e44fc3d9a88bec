/*
 * Turns a runtime type into its bare class name, falling back to the raw type name if demangling
 * fails.
 */
#include "engine/core/Record.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string detail::ShortTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    // Keep the outermost name: cut template arguments, then every qualifier.
    int depth = 0;
    std::string outer;
    // Text inside angle brackets is skipped, so a::Box<b::Item> becomes a::Box, and cutting at the
    // last "::" leaves Box.
    for (char c : full) {
        if (c == '<') depth++;
        if (depth == 0) outer += c;
        if (c == '>') depth--;
    }
    auto p = outer.rfind("::");
    return p == std::string::npos ? outer : outer.substr(p + 2);
}

}  // namespace engine
