#pragma once
// A saved record that a list of unique ids (IdentifiedItems) hands its id to.
namespace progress {

class IIdentifiedItem {
public:
    virtual ~IIdentifiedItem() = default;
    virtual int Id() const = 0;
    virtual void SetId(int id) = 0;

protected:
    IIdentifiedItem() = default;
    IIdentifiedItem(const IIdentifiedItem&) = default;
    IIdentifiedItem& operator=(const IIdentifiedItem&) = default;
};

}  // namespace progress
