#pragma once
// A data set that cannot be loaded: its asset is missing, or a field of it is malformed. The text names the
// asset path and the reason ("DataSets/RanksConfig: the asset is missing").
#include <stdexcept>
#include <string>

namespace data {

class DataSetError : public std::runtime_error {
public:
    DataSetError(const std::string& assetPath, const std::string& reason)
        : std::runtime_error(assetPath + ": " + reason), _assetPath(assetPath) {}

    const std::string& AssetPath() const { return _assetPath; }

private:
    std::string _assetPath;
};

}  // namespace data
