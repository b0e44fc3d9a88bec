#pragma once
// The player avatars by id; id 0 is the avatar every new player owns.
#include <stdexcept>
#include <string>
#include <vector>

#include "data/configs/AbstractConfig.h"

namespace data {

class UsersIconsConfig : public AbstractConfig<UsersIconsConfig> {
public:
    struct Data {
        int Id() const { return _id; }

        std::string ico;  // sprite path
        int _id = 0;
        ENGINE_FIELDS(ico, _id)
    };

    const std::vector<Data>& Datas() const { return _datas; }
    // The first entry with the id; an id without one fails with "Undefined Id: <id>".
    Data GetById(int id) const {
        for (const auto& d : _datas)
            if (d._id == id) return d;
        throw std::invalid_argument("Undefined Id: " + std::to_string(id));
    }
    bool IsExist(int id) const {
        for (const auto& d : _datas)
            if (d._id == id) return true;
        return false;
    }

    ENGINE_FIELDS(_datas)

private:
    std::vector<Data> _datas;
};

}  // namespace data
