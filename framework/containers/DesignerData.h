#pragma once
// Walks designer data (data-set records and the containers inside them) the way the designer's editor
// would before storing it. No editor stores our data, so:
//  - Check lists what the before-store hooks would change or cannot accept (an incomplete enum map, an
//    undefined or repeated key, a type name that names no enum): a data-set test asserts it is empty.
//  - Normalize runs every before-store hook, outermost first: for tools that write data sets.
// The walk goes through record fields (ENGINE_FIELDS), vectors and owned pointers; a polymorphic designer
// object takes part through virtual OnBeforeSerialize/ContentProblems that walk its own fields (WalkFields).
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Record.h"

namespace framework {

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOwningPointer : std::false_type {};
template <class T, class D>
struct IsOwningPointer<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsOwningPointer<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

class DesignerData {
public:
    template <class T>
    static std::vector<std::string> Check(const T& record, const std::string& rootName = engine::ShortTypeName<T>()) {
        std::vector<std::string> problems;
        CheckInto(record, rootName, problems);
        return problems;
    }
    template <class T>
    static void CheckInto(const T& value, const std::string& path, std::vector<std::string>& problems) {
        Walk(value, path, [&problems](const auto& node, const std::string& at) {
            if constexpr (requires { node.ContentProblems(at, problems); }) node.ContentProblems(at, problems);
        });
    }
    template <class T>
    static void Normalize(T& record) {
        Walk(record, std::string(), [](auto& node, const std::string&) {
            if constexpr (requires { node.OnBeforeSerialize(); }) node.OnBeforeSerialize();
        });
    }

    // The walk below a node, without the node itself: for polymorphic objects that walk their own fields.
    template <class T, class F>
    static void WalkFields(T& record, const std::string& path, F&& fn) {
        record.VisitFields([&](const char* name, auto& field) { Walk(field, path + "." + name, fn); });
    }

private:
    template <class T, class F>
    static void Walk(T& value, const std::string& path, F&& fn) {
        using U = std::remove_cvref_t<T>;
        if constexpr (detail::IsVector<U>::value) {
            for (std::size_t i = 0; i < value.size(); ++i) Walk(value[i], path + "[" + std::to_string(i) + "]", fn);
        } else if constexpr (detail::IsOwningPointer<U>::value) {
            if (value) Walk(*value, path, fn);
        } else {
            fn(value, path);
            if constexpr (engine::Record<U>) WalkFields(value, path, fn);
        }
    }
};

}  // namespace framework
