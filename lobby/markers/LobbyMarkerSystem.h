#pragma once
// Lights the attention markers of the lobby's tab buttons when something waits there: a free wheel spin or
// the free card offer (shop), a season reward (seasons), the daily bonus or a mission reward (bonuses and
// their sub-tabs). It decides only whether each marker is on; the hub asks it to refresh at the moments a
// condition may have changed, so a change at another moment (a new day) shows at the next refresh.
#include <map>
#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "framework/ui/AbstractMarker.h"

namespace lobby {

class LobbyUI;
class SeasonModel;

class LobbyMarkerSystem {
public:
    enum class Markers {
        PremiumShopCategory = 0,
        SeasonsCategory = 1,
        BonusesCategory = 2,
        Bonuses_DailyBonusCategory = 100,
        Bonuses_DailyMissionsCategory = 101,
    };
    ENGINE_ENUM_IN_CLASS(Markers, "LobbyMarkerSystem.Markers", PremiumShopCategory, SeasonsCategory, BonusesCategory,
                         Bonuses_DailyBonusCategory, Bonuses_DailyMissionsCategory)

    struct MarkerData {
        bool isActive = false;
    };

    explicit LobbyMarkerSystem(LobbyUI& ui);
    ~LobbyMarkerSystem();
    LobbyMarkerSystem(const LobbyMarkerSystem&) = delete;
    LobbyMarkerSystem& operator=(const LobbyMarkerSystem&) = delete;

    // Decides and shows every marker, in the order of the values.
    void Refresh();
    // Decides only.
    void Check();
    bool IsActive(Markers marker) const { return _markersDatas.at(marker).isActive; }

    static bool IsExistMarkerPremiumShopCategory();
    static bool IsExistMarkerDailyBonus();
    static bool IsExistMarkerDailyMissions();

private:
    std::map<Markers, engine::Ref<framework::AbstractMarker>> _markers;
    std::map<Markers, MarkerData> _markersDatas;
    std::unique_ptr<SeasonModel> _seasonModel;
};

}  // namespace lobby
