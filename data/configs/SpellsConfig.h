#pragma once
// How each spell is shown and heard, by spell id: caption and description keys, icon and use sound.
// The spells' numbers live with the cards that carry them.
#include <string>
#include <vector>

#include "data/configs/AbstractConfig.h"
#include "framework/sound/SFXs.h"

namespace data {

class SpellsConfig : public AbstractConfig<SpellsConfig> {
public:
    struct Data {
        int id = 0;
        std::string caption;      // text-table key
        std::string description;  // text-table key
        framework::SFXs useSpellSFX = framework::SFXs::SpellAttack;
        std::string ico;  // sprite path
        ENGINE_FIELDS(id, caption, description, useSpellSFX, ico)
    };

    // The first entry with the id, or nullptr.
    const Data* GetSpellById(int id) const {
        for (const auto& s : _spells)
            if (s.id == id) return &s;
        return nullptr;
    }
    const std::vector<Data>& Spells() const { return _spells; }

    ENGINE_FIELDS(_spells)

private:
    std::vector<Data> _spells;
};

}  // namespace data
