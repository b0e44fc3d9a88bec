#pragma once
// A saved list of records (or enum values). Two things set it apart from a plain vector:
//  - its items never move: code may keep a reference to a record (a card model, a view) while the list
//    grows or other records are removed;
//  - it is read item by item: an item the text cannot give (a card or chest kind that no longer exists, a
//    damaged number) is dropped with an error line and the rest of the list, and of the section, is kept.
#include <cstddef>
#include <iterator>
#include <list>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/XmlSerializer.h"

namespace progress {

template <class T>
class SavedList : public std::list<T> {
public:
    using std::list<T>::list;

    T& At(std::size_t index) { return *std::next(this->begin(), static_cast<std::ptrdiff_t>(index)); }
    const T& At(std::size_t index) const { return *std::next(this->begin(), static_cast<std::ptrdiff_t>(index)); }
};

namespace detail {
// Items dropped by the list readers of this thread since the counter was last reset: the save engine keeps
// a backup of a section text that lost items.
int& DroppedListItems();
}  // namespace detail

}  // namespace progress

template <class T>
struct engine::XmlAdapter<progress::SavedList<T>> {
    static std::string ItemName() {
        auto inner = engine::xml_detail::ItemName<T>();
        if (!inner.empty() && inner[0] >= 'a' && inner[0] <= 'z') inner[0] = static_cast<char>(inner[0] - 'a' + 'A');
        return "ArrayOf" + inner;
    }
    static void Write(pugi::xml_node node, const progress::SavedList<T>& value) {
        const auto name = engine::xml_detail::ItemName<T>();
        for (const auto& item : value) engine::xml_detail::Write(node.append_child(name.c_str()), item);
    }
    static void Read(pugi::xml_node node, progress::SavedList<T>& value, const std::string& path) {
        const auto name = engine::xml_detail::ItemName<T>();
        progress::SavedList<T> items;
        std::size_t index = 0;
        for (auto child : node.children(name.c_str())) {
            const auto itemPath = path + "[" + std::to_string(index++) + "]";
            T item{};
            try {
                engine::xml_detail::Read(child, item, itemPath);
            } catch (const engine::XmlError& e) {
                engine::Log::Error("Progress: an unreadable saved record was dropped: " + std::string(e.what()));
                ++progress::detail::DroppedListItems();
                continue;
            }
            items.push_back(std::move(item));
        }
        value = std::move(items);
    }
};
