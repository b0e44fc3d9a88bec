/*
 * Pairs the two teams with each other and refuses a value that has no opponent, such as Undefined.
 */
#include "battle/team/TeamsHelper.h"

namespace battle {

data::Teams TeamsHelper::GetOpponentTeamType(data::Teams team) {
    switch (team) {
        case data::Teams::Team_1:
            return data::Teams::Team_2;
        case data::Teams::Team_2:
            return data::Teams::Team_1;
        default:
            throw std::invalid_argument("Undefine");
    }
}

}  // namespace battle
