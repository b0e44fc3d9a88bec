#pragma once
// One element of a weighted draw with its weight (any scale; percentages in practice). Made in code only.
#include <utility>

namespace framework {

template <class T>
class ChanceElement {
public:
    ChanceElement(float chance, T element) : _chance(chance), _element(std::move(element)) {}
    float chance() const { return _chance; }
    const T& element() const { return _element; }

private:
    float _chance;
    T _element;
};

}  // namespace framework
