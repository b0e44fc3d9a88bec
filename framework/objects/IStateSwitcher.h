#pragma once
// What a state may call to move its machine on: switch to the first listed state of kind T.
#include <typeindex>
#include <typeinfo>

namespace framework {

template <class TAbsractState>
class IStateSwitcher {
public:
    virtual ~IStateSwitcher() = default;
    template <class T>
    void SwitchState() {
        SwitchStateOfKind(typeid(T), [](TAbsractState* s) { return dynamic_cast<T*>(s) != nullptr; });
    }

protected:
    using KindTest = bool (*)(TAbsractState*);
    virtual void SwitchStateOfKind(const std::type_info& kind, KindTest isOfKind) = 0;
};

}  // namespace framework
