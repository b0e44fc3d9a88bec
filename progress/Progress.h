#pragma once
// The player's whole saved state: one object for the run, reached through Progress::Instance(). Its sections
// are public and every subsystem reads and changes them directly and listens to their records' events; the
// save engine (BaseProgress) writes each section under its own key as one XML text.
#include <vector>

#include "framework/containers/EnumValue.h"
#include "progress/BaseProgress.h"
#include "progress/SavedList.h"
#include "progress/sections/BaseCard.h"
#include "progress/sections/BattleDeck.h"
#include "progress/sections/ChestIdentifiedItems.h"
#include "progress/sections/DailyBonus.h"
#include "progress/sections/DailyMissions.h"
#include "progress/sections/Game.h"
#include "progress/sections/IconUser.h"
#include "progress/sections/Player.h"
#include "progress/sections/PremiumShop.h"
#include "progress/sections/Season.h"
#include "progress/sections/Settings.h"
#include "progress/sections/SlotBoxUnlocking.h"
#include "progress/sections/Tutorial.h"

namespace progress {

class Progress : public BaseProgress<Progress> {
public:
    using PlaceCard = progress::PlaceCard;
    using BattleDeck = progress::BattleDeck;
    using SpellsCardsBattleDeck = progress::SpellsCardsBattleDeck;
    template <class T>
    using BaseCard = progress::BaseCard<T>;
    using Card = progress::Card;
    using SpellCard = progress::SpellCard;
    using CardsIdentifiedItems = progress::CardsIdentifiedItems;
    using SpellsCardsIdentifiedItems = progress::SpellsCardsIdentifiedItems;
    using Chest = progress::Chest;
    using ChestIdentifiedItems = progress::ChestIdentifiedItems;
    using SlotBoxUnlocking = progress::SlotBoxUnlocking;
    using SlotsBoxUnlockingIdentifiedItems = progress::SlotsBoxUnlockingIdentifiedItems;
    using DailyBonus = progress::DailyBonus;
    using DailyMissions = progress::DailyMissions;
    using Game = progress::Game;
    using IconUser = progress::IconUser;
    using Player = progress::Player;
    using PremiumShop = progress::PremiumShop;
    using Season = progress::Season;
    using Settings = progress::Settings;
    using Tutorial = progress::Tutorial;

    // The sections, in saved order.
    BattleDeck battleDeck;
    SpellsCardsBattleDeck battleDeckSpellsCard;
    CardsIdentifiedItems cards;
    SpellsCardsIdentifiedItems spellsCards;
    ChestIdentifiedItems chests;
    DailyBonus dailyBonus;
    DailyMissions dailyMissions;
    Game game;
    SavedList<IconUser> iconUsers;
    Player player;
    PremiumShop premiumShop;
    SavedList<Season> seasons;
    Settings settings;
    SlotsBoxUnlockingIdentifiedItems slotsBoxUnlocking;
    Tutorial tutorial;

    // Hero card records plus spell card records.
    int AllCardsCollected() const { return static_cast<int>(cards.Items().size() + spellsCards.Items().size()); }
    // The hero card records that stand in no place of the hero deck, in list order.
    std::vector<Card*> GetUnPlacedCardsToBattleDeck();
    // The first avatar icon record with that id, or none.
    IconUser* GetIconUserById(int id);
    // The first season record with that id, or none.
    Season* GetById(int id);

    // Start-up reconciliation and the one entry of every reward (ProgressReconciliation.h and
    // ProgressRewards.h say what each step does).
    void ModifyByConfigs();
    void ModifySlotsUnlocking();
    void ModifyCardsByConfig();
    void ModifySeasonsByConfig();
    void ModifyIconsUsersByConfig();
    void ModifyPremiumShopByConfig();
    void EnrollToProgress(const framework::EnumValue& typeEnum, int quantity = 1);

    // The saved fields: the sections in order, then the profile number.
    template <class V>
    void VisitFields(V&& visitor) {
        VisitAll(*this, visitor);
    }
    template <class V>
    void VisitFields(V&& visitor) const {
        VisitAll(*this, visitor);
    }

private:
    template <class Self, class V>
    static void VisitAll(Self& self, V& visitor) {
        visitor("battleDeck", self.battleDeck);
        visitor("battleDeckSpellsCard", self.battleDeckSpellsCard);
        visitor("cards", self.cards);
        visitor("spellsCards", self.spellsCards);
        visitor("chests", self.chests);
        visitor("dailyBonus", self.dailyBonus);
        visitor("dailyMissions", self.dailyMissions);
        visitor("game", self.game);
        visitor("iconUsers", self.iconUsers);
        visitor("player", self.player);
        visitor("premiumShop", self.premiumShop);
        visitor("seasons", self.seasons);
        visitor("settings", self.settings);
        visitor("slotsBoxUnlocking", self.slotsBoxUnlocking);
        visitor("tutorial", self.tutorial);
        visitor("progressId", self.progressId);
    }
};

}  // namespace progress
