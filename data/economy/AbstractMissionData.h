#pragma once
// What a daily mission of the pool counts and how many: one small record per mission kind, each with one
// count (1 by default). The mission handlers of the economy name them as their Data; the pool stores them
// by kind name ("PlayBattlesHandler.Data").
#include <memory>
#include <stdexcept>
#include <string>

#include "data/enums/Missions.h"
#include "engine/core/Record.h"

namespace data {

class AbstractMissionData {
public:
    virtual ~AbstractMissionData() = default;

    // The text key of the mission's caption.
    virtual std::string Caption() const = 0;
    virtual Missions MissionType() const = 0;
    // The count to reach.
    virtual float Target() const = 0;

    // The kind's stored name.
    virtual std::string KindName() const = 0;
    virtual std::unique_ptr<AbstractMissionData> Clone() const = 0;
};

// The common part of the kinds: the kind, its stored name and its copy.
template <class Derived, Missions Kind>
class MissionDataKind : public AbstractMissionData {
public:
    Missions MissionType() const override { return Kind; }
    std::string KindName() const override { return Derived::KIND_NAME; }
    std::unique_ptr<AbstractMissionData> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

class LaunchGameHandlerData : public MissionDataKind<LaunchGameHandlerData, Missions::LaunchGame> {
public:
    static constexpr const char* KIND_NAME = "LaunchGameHandler.Data";
    explicit LaunchGameHandlerData(int launchGames = 1) : _launchGames(launchGames) {}
    std::string Caption() const override { return "LAUNCH_GAME"; }
    float Target() const override { return static_cast<float>(_launchGames); }
    ENGINE_FIELDS(_launchGames)

private:
    int _launchGames;
};

class OpenChestHandlerData : public MissionDataKind<OpenChestHandlerData, Missions::OpenChest> {
public:
    static constexpr const char* KIND_NAME = "OpenChestHandler.Data";
    explicit OpenChestHandlerData(int openChests = 1) : _openChests(openChests) {}
    std::string Caption() const override { return "OPEN_CHESTS"; }
    float Target() const override { return static_cast<float>(_openChests); }
    ENGINE_FIELDS(_openChests)

private:
    int _openChests;
};

class PlayBattlesHandlerData : public MissionDataKind<PlayBattlesHandlerData, Missions::PlayBattles> {
public:
    static constexpr const char* KIND_NAME = "PlayBattlesHandler.Data";
    explicit PlayBattlesHandlerData(int playBattles = 1) : _playBattles(playBattles) {}
    std::string Caption() const override { return "PLAY_BATTLES"; }
    float Target() const override { return static_cast<float>(_playBattles); }
    ENGINE_FIELDS(_playBattles)

private:
    int _playBattles;
};

class WinBattlesHandlerData : public MissionDataKind<WinBattlesHandlerData, Missions::WinBattles> {
public:
    static constexpr const char* KIND_NAME = "WinBattlesHandler.Data";
    explicit WinBattlesHandlerData(int winBattles = 1) : _winBattles(winBattles) {}
    std::string Caption() const override { return "WIN_BATTLES"; }
    float Target() const override { return static_cast<float>(_winBattles); }
    ENGINE_FIELDS(_winBattles)

private:
    int _winBattles;
};

// What should count a hero kill, and its caption, are not settled: a mission of this kind can be neither
// shown nor completed.
class KillHeroCardHandlerData : public MissionDataKind<KillHeroCardHandlerData, Missions::KillHeroCard> {
public:
    static constexpr const char* KIND_NAME = "KillHeroCardHandler.Data";
    explicit KillHeroCardHandlerData(int heroKills = 1) : _heroKills(heroKills) {}
    std::string Caption() const override {
        throw std::logic_error("KillHeroCardHandler.Data: Caption is not implemented");
    }
    float Target() const override { return static_cast<float>(_heroKills); }
    ENGINE_FIELDS(_heroKills)

private:
    int _heroKills;
};

}  // namespace data
