#pragma once
// An item a pool hands out: in use from SetUse until it returns itself with SetUnUse.
namespace framework {

class IPoolElement {
public:
    virtual ~IPoolElement() = default;
    virtual bool IsUsing() const = 0;
    virtual void SetUse() = 0;
    virtual void SetUnUse() = 0;
};

}  // namespace framework
