#pragma once
// The ranks by rating: each rank's caption, icon and the rating above which it begins.
#include <string>

#include "data/configs/AbstractConfig.h"
#include "data/enums/Ranks.h"
#include "framework/containers/IReadOnlyInspectorDictionary.h"
#include "framework/containers/InspectorMap.h"

namespace data {

class RanksConfig : public AbstractConfig<RanksConfig> {
public:
    struct Data {
        const std::string& Caption() const { return _caption; }
        const std::string& Ico() const { return _ico; }
        int MinMMR() const { return _minMMR; }

        std::string _caption;
        std::string _ico;  // sprite path
        int _minMMR = 0;
        ENGINE_FIELDS(_caption, _ico, _minMMR)
    };

    const framework::IReadOnlyInspectorDictionary<data::Ranks, Data>& Ranks() const { return _ranks; }
    // The last rank, in enum order from Rank1, whose MinMMR is below the rating; Rank0 when none is.
    // A rating equal to a rank's MinMMR stays in the rank below.
    data::Ranks GetRankByMMR(int mmr) const;

    ENGINE_FIELDS(_ranks)

private:
    framework::InspectorMap<data::Ranks, Data> _ranks;
};

}  // namespace data
