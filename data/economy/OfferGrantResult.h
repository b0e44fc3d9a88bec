#pragma once
// What a shop grant answered: granted, or refused with the reason. A refused grant changed nothing, saved
// nothing and raised nothing, so its caller keeps (or gives back) the price.
#include <string>
#include <utility>

namespace data {

class OfferGrantResult {
public:
    static OfferGrantResult Granted() { return OfferGrantResult(true, {}); }
    static OfferGrantResult Refused(std::string reason) { return OfferGrantResult(false, std::move(reason)); }

    bool IsGranted() const { return _isGranted; }
    explicit operator bool() const { return _isGranted; }
    // Why the grant was refused; empty for a granted one.
    const std::string& Refusal() const { return _refusal; }

private:
    OfferGrantResult(bool isGranted, std::string refusal) : _isGranted(isGranted), _refusal(std::move(refusal)) {}

    bool _isGranted;
    std::string _refusal;
};

}  // namespace data
