#pragma once
// A designer's tool asset (a base name and a list of class names); nothing in the game reads it.
#include <string>
#include <vector>

#include "data/configs/AbstractConfig.h"

namespace data {

class NewSerializeCreator : public AbstractConfig<NewSerializeCreator> {
public:
    std::string baseName;
    std::vector<std::string> classes;
    ENGINE_FIELDS(baseName, classes)
};

}  // namespace data
