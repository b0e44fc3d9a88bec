/*
 * Resolves a rating to a rank in one pass over the enum values.
 */
#include "data/configs/RanksConfig.h"

#include "framework/utils/GameFuncs.h"

namespace data {

data::Ranks RanksConfig::GetRankByMMR(int mmr) const {
    auto values = framework::GameFuncs::GetEnums<data::Ranks>().ToVector();
    data::Ranks answer = values.front();
    // No early exit: the last match wins even where thresholds do not ascend.
    for (std::size_t i = 1; i < values.size(); ++i)
        if (_ranks.Item(values[i]).MinMMR() < mmr) answer = values[i];
    return answer;
}

}  // namespace data
