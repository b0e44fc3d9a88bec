// The cost of saving the player's progress: one full Save of a typical progress (every section written as
// XML, the changed ones committed in one flush), and what an idle auto-saver writes to the store in a minute.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "progress/AutoProgressSaver.h"
#include "progress/Progress.h"

using namespace progress;

namespace {

// A player some weeks in: every hero and spell card, a full deck, chests in the slots and the list, the
// shop's offer records, a season with its stages, the icons, lessons and missions.
void FillTypical(Progress& p) {
    for (int i = 0; i < 15; ++i) p.cards.Add(static_cast<data::Cards>(i), 3).tier = 1 + i % 4;
    for (int i = 0; i < 4; ++i) p.spellsCards.Add(static_cast<data::SpellsCards>(i), 2);
    for (int i = 0; i < 4; ++i) p.battleDeck._cardPlaces.emplace_back().Place(i);
    for (int i = 0; i < 2; ++i) p.battleDeckSpellsCard._cardPlaces.emplace_back().Place(i);
    for (int i = 0; i < 6; ++i) p.chests.Create(static_cast<data::Chests>(i % 5));
    for (int i = 0; i < 4; ++i) p.slotsBoxUnlocking.Create().InsertChest(i);
    for (int i = 0; i < 5; ++i) p.dailyMissions.missions.push_back({i, i % 2 == 0, 1.5f * i});
    for (int i = 0; i < 12; ++i) p.iconUsers.push_back({i, i < 3});
    for (int i = 1; i <= 53; ++i) p.premiumShop.offers.datas.emplace_back().id = i;
    p.premiumShop.purchasesData.Get(data::Purchases::VIP).purchasedQuantity = 1;
    auto& season = p.seasons.emplace_back();
    for (int i = 0; i < 30; ++i) season.stages.emplace_back().basePlace.isTakedReward = i < 10;
    for (auto type : engine::Enum<TutorialsPatterns>::Values()) p.tutorial.patterns.push_back({type, true});
}

class Session {
public:
    Session() : world(std::make_unique<engine::ManualClock>(0.02)) {
        folder = std::filesystem::temp_directory_path() / ("bench_progress_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        engine::DataFolder::SetOverride(folder);
        Progress::Forget();
        FillTypical(*Progress::Instance());
        Progress::Instance()->Save();
    }
    ~Session() {
        AutoProgressSaver::Stop();
        Progress::Forget();
        engine::SettingsStore::CloseDefault();
        engine::DataFolder::SetOverride({});
        std::filesystem::remove_all(folder);
    }
    std::uintmax_t FileBytes() const {
        std::uintmax_t total = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file()) total += entry.file_size();
        return total;
    }

    std::filesystem::path folder;
    engine::World world;
};

}  // namespace

// A save after a change of one section (coins), as after a reward.
static void BM_SaveAfterAChange(benchmark::State& state) {
    Session session;
    auto& p = *Progress::Instance();
    for (auto _ : state) {
        ++p.game.coins;
        p.Save();
    }
}
BENCHMARK(BM_SaveAfterAChange)->Unit(benchmark::kMicrosecond);

// A save that changes nothing: what the auto-saver does ten times a second most of the time.
static void BM_SaveUnchanged(benchmark::State& state) {
    Session session;
    auto& p = *Progress::Instance();
    for (auto _ : state) p.Save();
}
BENCHMARK(BM_SaveUnchanged)->Unit(benchmark::kMicrosecond);

// One minute of game time with the auto-saver running and nothing changing: rows and bytes written.
static void BM_IdleAutoSaverMinute(benchmark::State& state) {
    Session session;
    auto& store = engine::SettingsStore::Default();
    double rows = 0, bytes = 0;
    for (auto _ : state) {
        const auto rowsBefore = store.RowsWritten();
        const auto bytesBefore = session.FileBytes();
        AutoProgressSaver::Run();
        session.world.RunSeconds(60.0);
        AutoProgressSaver::Stop();
        session.world.RunFrame();
        rows += static_cast<double>(store.RowsWritten() - rowsBefore);
        bytes += static_cast<double>(session.FileBytes()) - static_cast<double>(bytesBefore);
    }
    state.counters["rows_per_minute"] = rows / static_cast<double>(state.iterations());
    state.counters["file_bytes_per_minute"] = bytes / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdleAutoSaverMinute)->Unit(benchmark::kMillisecond)->Iterations(3);
