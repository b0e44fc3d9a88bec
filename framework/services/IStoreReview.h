#pragma once
// The platform's app-rating dialog; whether and what it shows is the platform's affair.
namespace framework {

class IStoreReview {
public:
    virtual ~IStoreReview() = default;
    virtual void Show() = 0;
};

}  // namespace framework
