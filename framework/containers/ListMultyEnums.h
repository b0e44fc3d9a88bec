#pragma once
// A designer list of enum-element pairs that share one set of allowed enum types (a reward list, a price
// list). Readers see a read-only list; walks run over the entries as they were when the walk began.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Record.h"
#include "framework/containers/EnumElementPair.h"
#include "framework/utils/Sequence.h"

namespace framework {

template <class T>
class ListMultyEnums {
public:
    ListMultyEnums() = default;
    explicit ListMultyEnums(EnumTypes typesEnums) : _typesEnums(std::move(typesEnums)) {}
    ListMultyEnums(const Sequence<EnumElementPair<T>>& source, EnumTypes typesEnums)
        : _array(source.ToVector()), _typesEnums(std::move(typesEnums)) {}

    // The entries keep their own types until the next before-store hook.
    void SetEnumTypes(EnumTypes typesEnums) { _typesEnums = std::move(typesEnums); }
    const EnumTypes& TypesEnums() const { return _typesEnums; }

    int Count() const { return static_cast<int>(_array.size()); }
    // A copy of the entry at index.
    EnumElementPair<T> Item(int index) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
        return _array[static_cast<std::size_t>(index)];
    }
    EnumElementPair<T> operator[](int index) const { return Item(index); }
    void Add(EnumElementPair<T> pair) {
        auto longer = _array;
        longer.push_back(std::move(pair));
        _array = std::move(longer);
    }

    // The entries in order, over a copy of the list taken when the walk begins.
    Sequence<EnumElementPair<T>> GetAll() const {
        const ListMultyEnums* self = this;
        return Sequence<EnumElementPair<T>>([self] { return NextOver(self->_array); });
    }
    auto begin() const { return GetAll().begin(); }
    std::default_sentinel_t end() const { return {}; }
    // The entries' chosen values in order (enum values, not pairs).
    Sequence<EnumValue> GetEnums() const {
        return GetAll().Select([](const EnumElementPair<T>& p) { return p.Current(); });
    }

    // A new list with entries of its own: the same chosen values (names written afresh) and payloads.
    ListMultyEnums Clone() const {
        if (Count() < 1) return ListMultyEnums(_typesEnums);
        std::vector<EnumElementPair<T>> copies;
        for (const auto& entry : _array) {
            EnumElementPair<T> pair(_typesEnums);
            pair.SetSerializedEnum(SerializedEnum::Generate(entry.Current()));
            pair.value = entry.value;
            copies.push_back(std::move(pair));
        }
        return ListMultyEnums(Sequence<EnumElementPair<T>>::From(std::move(copies)), _typesEnums);
    }

    // Every entry gets the list's allowed types (and its own hook writes their names).
    void OnBeforeSerialize() {
        for (auto& entry : _array) {
            EnumElementPair<T> pair(_typesEnums);
            pair.SetSerializedEnum(entry.GetSerializedEnum());
            pair.value = entry.value;
            entry = std::move(pair);
        }
    }
    void OnAfterDeserialize() {}
    // Entries whose chosen type is not one of the list's allowed types (the entries check their names).
    void ContentProblems(const std::string& path, std::vector<std::string>& problems) const {
        for (std::size_t i = 0; i < _array.size(); ++i) {
            MultyEnums check(_typesEnums);
            check.SetSerializedEnum(_array[i].GetSerializedEnum());
            if (check.GetSerializedEnum().IsResolvable())
                check.ContentProblems(path + "[" + std::to_string(i) + "]", problems);
        }
    }

    ENGINE_FIELDS(_array)

private:
    static typename Sequence<EnumElementPair<T>>::Next NextOver(const std::vector<EnumElementPair<T>>& array) {
        return [copy = array, i = std::size_t{0}]() mutable -> std::optional<EnumElementPair<T>> {
            if (i >= copy.size()) return std::nullopt;
            return copy[i++];
        };
    }

    std::vector<EnumElementPair<T>> _array;
    EnumTypes _typesEnums;  // not stored
};

}  // namespace framework
