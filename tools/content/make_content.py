#!/usr/bin/env python3
"""Writes the game's data sets (assets/DataSets/*.json) from the compact tables below.

The game never runs this: the JSON it writes is committed beside it. Edit a table, run
    python3 tools/content/make_content.py
and commit both. The JSON keys are the field names of the data-set records; maps keyed by an enum are
lists of {"_key", "_value"} entries, one per enum value; a reward or a price names its enum type
("GameResources", "Cards", ...) and the integer of its value.

Balance in short: a card of tier t has its tier-1 numbers times GROWTH^(t-1) (HP, damage, heals), so
tier 15 is about 2.6 times tier 1; rarer cards start higher and cost more elixir. A Common hero has
60 to 80 HP and hits for 9 to 12 at tier 1, so a battle of three cards a side lasts several turns.
"""
import json
import math
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "DataSets")

TIERS = 15
GROWTH = 1.07

RARITIES = ["Common", "UnCommon", "Rare", "Epic", "Legendary", "Mythic", "Exotic"]
RESOURCES = ["Energy", "Coins", "Crystals"]
RESOURCE_VALUE = {name: i for i, name in enumerate(RESOURCES)}
CHESTS = ["Silver", "Golden", "Ruby", "Emerald", "Sapphire"]
CARDS = ["Aldero", "Dionl", "SpiritGrave", "Grodah", "Vatuoka", "Omurus", "Grotaon", "Avesy", "Auloka",
         "Sihetius", "Vulunis", "Letusio", "Regutis", "Tiada", "Daheim"]
SPELLS_CARDS = ["ElixirBottle", "BattleCry", "FogOfWar", "FireBall"]
CARDS_TYPES = ["Random", "RandomByRarity", "RandomByPercentsDropsRarity"]
LANGUAGES = ["EN", "UA", "PL", "DE", "HI"]
RANKS = ["Rank%d" % i for i in range(10)]
BUFFS = ["TakeDamageIncrese", "TakeDamageResist", "Burn", "Silence", "BladeBack", "DamageIncrese", "HealingHP",
         "ManaLeak", "MadnessLife", "DamageDecrease", "CriticalDamage"]
PURCHASE_TIERS = ["Tier_%d" % i for i in range(1, 14)] + ["Tier_20", "Tier_40", "Tier_50", "Tier_80", "Tier_100"]

ENUM_VALUES = {
    "GameResources": RESOURCE_VALUE,
    "Chests": {name: i for i, name in enumerate(CHESTS)},
    "Cards": {name: i for i, name in enumerate(CARDS)},
    "SpellsCards": {name: i for i, name in enumerate(SPELLS_CARDS)},
    "CardsTypes": {name: i for i, name in enumerate(CARDS_TYPES)},
    "SeasonPoints": {"Points": 0},
    "Purchases": dict([("CrystalsTier_%d" % i, i) for i in range(1, 7)] + [
        ("SameCards", 100), ("VIP", 200), ("VIP_discount", 201), ("Starter_pack", 300),
        ("Starter_pack_discount", 301), ("Mega_pack", 310), ("Mega_pack_discount", 311), ("Cards_pack", 400),
        ("Cards_pack_discount", 401), ("Resources_pack", 500)] + [
        ("Cards" + name, 1000 + i) for i, name in enumerate(
            ["Aldero", "Dionl", "Grodah", "Vatuoka", "Omurus", "Grotaon", "Avesy", "Auloka", "Sihetius", "Vulunis",
             "Letusio", "Regutis", "SpiritGrave", "Tiada", "Daheim"])]),
}


# ---- shapes of the framework's designer containers -------------------------------------------------------

def enum_map(pairs):
    """InspectorMap<TEnum, TValue>: a list of key-value entries, keys by member name."""
    return {"_keyValuePairs": [{"_key": key, "_value": value} for key, value in pairs]}


def serialized_enum(type_name, member):
    return {"serializedType": {"strType": type_name}, "enumValue": ENUM_VALUES[type_name][member]}


def multy_enums(allowed, type_name, member):
    assert type_name in allowed, (type_name, allowed)
    return {"_current": serialized_enum(type_name, member),
            "_serializedTypes": [{"strType": t} for t in allowed]}


def pair(allowed, type_name, member, value):
    """EnumElementPair<T>: the chosen enum value and its payload."""
    return {"_multyEnums": multy_enums(allowed, type_name, member), "value": value}


def list_multy(allowed, entries):
    """ListMultyEnums<T>: entries of (type name, member, payload)."""
    return {"_array": [pair(allowed, t, m, v) for t, m, v in entries]}


def number_range(lo, hi):
    return {"min": lo, "max": hi}


def color(hex_rgb):
    r, g, b = (int(hex_rgb[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    return {"r": round(r, 4), "g": round(g, 4), "b": round(b, 4), "a": 1.0}


def price(resource, amount):
    return pair(["GameResources"], "GameResources", resource, amount)


def grow(base, tier, digits=0, growth=GROWTH):
    value = base * growth ** (tier - 1)
    return round(value, digits) if digits else int(round(value))


# ---- cards -------------------------------------------------------------------------------------------------

# Copies of a card that the step of tier t asks to reach tier t + 1 (the last one is never asked for).
COPIES = [2, 4, 6, 10, 15, 20, 30, 40, 55, 70, 90, 110, 140, 170, 200]
# Coins for the same step, for a Common card; rarer cards cost more.
COINS = [20, 50, 100, 200, 350, 600, 1000, 1500, 2200, 3000, 4000, 5500, 7500, 10000, 13000]
RARITY_PRICE = {"Common": 1.0, "UnCommon": 1.25, "Rare": 1.6, "Epic": 2.0, "Legendary": 2.6, "Mythic": 3.2,
                "Exotic": 4.0}

HERO_FIELDS = {  # class field of the hero in HeroesCardsConfig, and the field of its further spell
    "Aldero": ("aldero", "_cuirassShieldSpell"),
    "Dionl": ("dionl", "_burningBlastSpell"),
    "SpiritGrave": ("spiritGrave", "_healthSteal"),
    "Grodah": ("grodah", "_bladeBackSpell"),
    "Vatuoka": ("vatuoka", "_healthRestoreSpell"),
    "Omurus": ("omurus", "_manaStealSpell"),
    "Grotaon": ("grotaon", "_lifeAuraSpell"),
    "Avesy": ("avesy", "_manaLeakSpell"),
    "Auloka": ("auloka", "_silenceSpellData"),
    "Sihetius": ("sihetius", "_madnessLifeSpell"),
    "Vulunis": ("vulunis", "_furyDamageSpell"),
    "Letusio": ("letusio", "_manaRestoreSpell"),
    "Regutis": ("regutis", "_frostBiteSpellData"),
    "Tiada": ("tiada", "_spellData"),
    "Daheim": ("daheim", "_spellData"),
}
# The order in which the fields stand in the data set (as the catalogue stores them).
HERO_ORDER = ["Aldero", "Dionl", "Grodah", "Vatuoka", "Omurus", "Grotaon", "Avesy", "Auloka", "Sihetius",
              "Vulunis", "Letusio", "Regutis", "SpiritGrave", "Tiada", "Daheim"]

# name: rarity, elixir, min player level to drop, HP, mana, attack damage (all at tier 1)
HEROES = {
    "Aldero":      ("Common",    1, 1,  75,  6,  9),
    "Dionl":       ("Common",    2, 1,  60,  8, 12),
    "Grodah":      ("Common",    2, 1,  80,  6,  9),
    "Vatuoka":     ("Common",    2, 2,  65, 10,  9),
    "Omurus":      ("UnCommon",  2, 3,  70, 10, 11),
    "Avesy":       ("UnCommon",  2, 3,  70,  8, 12),
    "Auloka":      ("UnCommon",  3, 4,  75, 10, 11),
    "SpiritGrave": ("Rare",      3, 5,  85, 10, 14),
    "Letusio":     ("Rare",      3, 5,  80, 12, 11),
    "Grotaon":     ("Rare",      3, 6, 100,  8, 11),
    "Regutis":     ("Epic",      4, 8,  95, 12, 16),
    "Vulunis":     ("Epic",      4, 9, 105, 10, 15),
    "Sihetius":    ("Legendary", 4, 11, 115, 10, 17),
    "Tiada":       ("Mythic",    5, 13, 130, 12, 16),
    "Daheim":      ("Exotic",    5, 15, 140, 12, 19),
}

ATTACK_MANA = 1  # every attack costs one mana; a card gains one at every turn start


def further_spell(hero, t):
    """The numbers of a hero's further spell at tier t (manaCost first, then the spell's own fields)."""
    if hero == "Aldero":  # passive: takes a share off every hit
        return {"manaCost": 0, "percentResist": round(15 + 1.5 * (t - 1), 1)}
    if hero == "Dionl":  # burn that ticks at the next turn starts
        return {"manaCost": 4, "damage": grow(5, t, 1), "lifeTimeTurnes": 2 if t < 8 else 3}
    if hero == "SpiritGrave":
        return {"manaCost": 5, "healthSteal": grow(14, t, 1)}
    if hero == "Grodah":  # passive: returns a share of every hit
        return {"manaCost": 0, "percentReturnDamage": round(20 + 1.5 * (t - 1), 1)}
    if hero == "Vatuoka":
        return {"manaCost": 4, "healthRestore": grow(20, t, 1)}
    if hero == "Omurus":  # declared order: the damage percent, then the mana taken
        return {"manaCost": 3, "percentManaStealToDamageEnemy": round(150 + 5 * (t - 1), 1),
                "manaSteal": round(4 + 0.25 * (t - 1), 2)}
    if hero == "Grotaon":  # passive aura: heals itself and its allies at every turn start
        return {"manaCost": 0, "healingHP": grow(3, t, 1)}
    if hero == "Avesy":  # passive: every attack drains the target's mana
        return {"manaCost": 0, "manaLeak": round(1 + 0.15 * (t - 1), 2)}
    if hero == "Auloka":  # a silence of 2 covers the opponent's next turn
        return {"manaCost": 5, "lifeTimeTurnes": 2 if t < 10 else 4}
    if hero == "Sihetius":  # passive: heals itself at every attack
        return {"manaCost": 0, "healingHP": grow(4, t, 1)}
    if hero == "Vulunis":  # passive aura: more damage for itself and its allies
        return {"manaCost": 0, "additionDamage": grow(2, t, 1)}
    if hero == "Letusio":
        return {"manaCost": 2, "manaRestore": 4 + (t - 1) // 3}
    if hero == "Regutis":  # hits and silences over the opponent's next turn
        return {"manaCost": 6, "damage": grow(12, t, 1), "lifeTimeTurnes": 2}
    if hero == "Tiada":  # passive aura: a shield for itself and its allies
        return {"manaCost": 0, "percentResist": round(10 + 1.0 * (t - 1), 1)}
    if hero == "Daheim":  # passive: a chance of a heavier hit
        return {"manaCost": 0, "percentDropCriticalDamage": round(25 + 1.5 * (t - 1), 1),
                "additionDamagePercent": round(80 + 5 * (t - 1), 1)}
    raise KeyError(hero)


def upgrade_cost(rarity, t):
    return {"_needCardsToUpgrade": COPIES[t - 1],
            "_priceUpgrade": price("Coins", int(round(COINS[t - 1] * RARITY_PRICE[rarity] / 5.0)) * 5)}


def hero_card(hero):
    rarity, elixir, level, hp, mana, damage = HEROES[hero]
    upgrades, attack, further = [], [], []
    for t in range(1, TIERS + 1):
        step = {"_hp": float(grow(hp, t)), "_mana": float(mana + (t - 1) // 2)}
        step.update(upgrade_cost(rarity, t))
        upgrades.append(step)
        attack.append({"manaCost": ATTACK_MANA, "damage": float(grow(damage, t, 1))})
        further.append(further_spell(hero, t))
    _, spell_field = HERO_FIELDS[hero]
    return {"_name": hero, "_rarity": rarity, "_ico": "Sprites/Icons/Heroes/" + hero, "_elixirCost": elixir,
            "_minPlayerLevelToDrop": level, "_upgrades": upgrades, "_attackSpell": {"_upgrades": attack},
            spell_field: {"_upgrades": further}}


# name: data-set field, spell field, caption, rarity, elixir, min level
SPELL_CARDS = [
    ("ElixirBottle", "_elixirBottle", "_elixirRestore", "Elixir Bottle", "Common", 1, 1),
    ("BattleCry", "_battleCry", "_damageIncrease", "Battle Cry", "Rare", 2, 4),
    ("FogOfWar", "_fogOfWar", "_damageDecrease", "Fog of War", "UnCommon", 2, 2),
    ("FireBall", "_fireBall", "_burningBlast", "Fire Ball", "Epic", 3, 7),
]


def spell_card_spell(card, t):
    if card == "ElixirBottle":  # the card costs 1, so a bottle nets one elixir or more
        return {"manaCost": 0, "elixirRestore": 2 if t < 8 else 3,
                "percentRestoreAdditionElixir": round(10 + 2 * (t - 1), 1)}
    if card == "BattleCry":
        return {"manaCost": 0, "additionDamage": grow(3, t, 1)}
    if card == "FogOfWar":
        return {"manaCost": 0, "decreaseDamage": grow(3, t, 1)}
    if card == "FireBall":  # a strong burn over three turn starts
        return {"manaCost": 0, "damage": grow(9, t, 1), "lifeTimeTurnes": 3}
    raise KeyError(card)


def spell_card(entry):
    card, _, spell_field, caption, rarity, elixir, level = entry
    upgrades = [upgrade_cost(rarity, t) for t in range(1, TIERS + 1)]
    spell = [spell_card_spell(card, t) for t in range(1, TIERS + 1)]
    return {"_rarity": rarity, "_caption": caption, "_ico": "Sprites/Icons/SpellCards/" + card,
            "_elixirCost": elixir, "_minPlayerLevelToDrop": level, "_upgrades": upgrades,
            spell_field: {"_upgrades": spell}}


def heroes_cards_config():
    data = {"_cardsTypes": enum_map((k, {"ico": "Sprites/Icons/CardsTypes/" + k}) for k in CARDS_TYPES)}
    for hero in HERO_ORDER:
        data[HERO_FIELDS[hero][0]] = hero_card(hero)
    return data


def spell_cards_config():
    return {entry[1]: spell_card(entry) for entry in SPELL_CARDS}


# ---- small data sets ---------------------------------------------------------------------------------------

def game_resources_config():
    return {"_datas": enum_map((r, {"ico": "Sprites/Icons/Resources/" + r, "largeIco": "Sprites/Icons/Resources/" + r,
                                    "caption": r.upper()}) for r in RESOURCES)}


RARITY_COLORS = {"Common": "9EA4AB", "UnCommon": "4CBF59", "Rare": "3385F2", "Epic": "9E4DE6",
                 "Legendary": "FF9A1A", "Mythic": "E6333A", "Exotic": "26D9D4"}


# Shown as written on the card info, as the cards' own captions are.
RARITY_CAPTIONS = {"Common": "Common", "UnCommon": "Uncommon", "Rare": "Rare", "Epic": "Epic",
                   "Legendary": "Legendary", "Mythic": "Mythic", "Exotic": "Exotic"}


def rarity_config():
    return {"_rarities": enum_map((r, {"caption": RARITY_CAPTIONS[r], "color": color(RARITY_COLORS[r])})
                                  for r in RARITIES)}


RANK_NAMES = ["WOOD", "STONE", "BRONZE", "SILVER", "GOLD", "PLATINUM", "DIAMOND", "MASTER", "CHAMPION", "LEGEND"]
RANK_MMR = [0, 150, 300, 500, 750, 1050, 1400, 1800, 2250, 2750]


def ranks_config():
    return {"_ranks": enum_map((RANKS[i], {"_caption": "RANK_" + RANK_NAMES[i], "_ico": "Sprites/Icons/Ranks/" + RANKS[i],
                                           "_minMMR": RANK_MMR[i]}) for i in range(10))}


PLAYER_LEVELS = 20


def player_config():
    levels = []
    for level in range(1, PLAYER_LEVELS + 1):
        need = 0 if level == 1 else int(round(25 * (level - 1) ** 1.3 / 5.0)) * 5
        share = (level - 1) / (PLAYER_LEVELS - 1)
        levels.append({"needExperience": need,
                       "complexityRange": number_range(round(0.05 + 0.7 * share, 3), round(0.25 + 0.75 * share, 3))})
    return {"data": {"levels": levels}}


STAGE_REWARDS = ["GameResources", "Chests", "Cards", "SpellsCards"]


def season_stage(points, base, vip):
    return {"_needPointsToUnlock": points,
            "_baseReward": pair(STAGE_REWARDS, base[0], base[1], {"quantity": base[2]}),
            "_vipReward": pair(STAGE_REWARDS, vip[0], vip[1], {"quantity": vip[2]})}


def seasons_config():
    seasons = []
    plans = [
        (1, "SEASON_EMBERS", [
            (("GameResources", "Coins", 100), ("GameResources", "Crystals", 10)),
            (("Cards", "Dionl", 5), ("Cards", "Vatuoka", 10)),
            (("Chests", "Silver", 1), ("Chests", "Golden", 1)),
            (("SpellsCards", "ElixirBottle", 3), ("SpellsCards", "FogOfWar", 5)),
            (("GameResources", "Coins", 250), ("GameResources", "Crystals", 25)),
            (("Cards", "Grodah", 8), ("Cards", "Omurus", 10)),
            (("Chests", "Golden", 1), ("Chests", "Ruby", 1)),
            (("GameResources", "Crystals", 20), ("GameResources", "Crystals", 50)),
            (("Cards", "Auloka", 5), ("Cards", "SpiritGrave", 8)),
            (("Chests", "Ruby", 1), ("Chests", "Emerald", 1)),
        ]),
        (2, "SEASON_FROST", [
            (("GameResources", "Coins", 150), ("GameResources", "Crystals", 15)),
            (("Cards", "Aldero", 6), ("Cards", "Avesy", 10)),
            (("Chests", "Silver", 1), ("Chests", "Golden", 1)),
            (("SpellsCards", "FogOfWar", 3), ("SpellsCards", "BattleCry", 4)),
            (("GameResources", "Coins", 300), ("GameResources", "Crystals", 30)),
            (("Cards", "Letusio", 5), ("Cards", "Grotaon", 8)),
            (("Chests", "Golden", 1), ("Chests", "Ruby", 1)),
            (("GameResources", "Crystals", 25), ("GameResources", "Crystals", 60)),
            (("Cards", "Regutis", 3), ("Cards", "Vulunis", 5)),
            (("Chests", "Ruby", 1), ("Chests", "Sapphire", 1)),
        ]),
    ]
    for season_id, caption, stages in plans:
        seasons.append({"_id": season_id, "_caption": caption,
                        "_stages": [season_stage(100 + 50 * i, base, vip) for i, (base, vip) in enumerate(stages)]})
    return {"tokenIco": "Sprites/Icons/Seasons/Token", "_seasons": seasons}


# id, icon name, caption (shown as written), use sound
SPELLS = [
    (1, "Attack", "Attack", "SpellAttack"),
    (2, "BurningBlast", "Burning Blast", "SpellFire"),
    (3, "FrostBite", "Frost Bite", "SpellIce"),
    (4, "HealthSteal", "Health Steal", "HealtSteal"),
    (5, "HealthRestore", "Health Restore", "SpellPositiveEffect_1"),
    (6, "Silence", "Silence", "Silence"),
    (8, "BladeBack", "Blade Back", "SpellPositiveEffect_2"),
    (9, "CuirassShield", "Cuirass Shield", "SpellPositiveEffect_3"),
    (12, "FuryDamage", "Fury", "SpellPositiveEffect_4"),
    (13, "ManaRestore", "Mana Restore", "SpellPositiveEffect_5"),
    (16, "ManaStealToDamage", "Mana Steal", "HealtSteal"),
    (18, "MadnessLife", "Mad Life", "SpellPositiveEffect_1"),
    (19, "LifeAura", "Life Aura", "SpellPositiveEffect_2"),
    (20, "ManaLeak", "Mana Leak", "Silence"),
    (38, "ElixirRestore", "Elixir Restore", "SpellPositiveEffect_5"),
    (39, "DamageIncrease", "Damage Increase", "SpellPositiveEffect_4"),
    (40, "DamageDecrease", "Damage Decrease", "SpellIce"),
    (41, "ShieldAura", "Shield Aura", "SpellPositiveEffect_3"),
    (42, "CriticalDamage", "Critical Strike", "SpellAttack"),
]


def spell_key(name):
    out = ""
    for i, c in enumerate(name):
        if c.isupper() and i:
            out += "_"
        out += c.upper()
    return out


def spells_config():
    return {"_spells": [{"id": sid, "caption": caption,
                         "description": "SPELL_" + spell_key(name) + "_DESCRIPTION", "useSpellSFX": sfx,
                         "ico": "Sprites/Icons/Spells/" + name} for sid, name, caption, sfx in SPELLS]}


def users_icons_config():
    return {"_datas": [{"ico": "Sprites/Icons/Users/User%d" % i, "_id": i} for i in range(12)]}


FAKE_LOGINS = [
    "Oleksii_UA", "MariaKowal", "Kurt1987", "Priya_Sharma", "DarkRider", "LukasW", "ArjunPlays", "Sofiia.K",
    "Piotr_Nowak", "AnnaSchmidt", "Rahul_07", "Mykola_Hero", "ZosiaGG", "Hans_Gamer", "NehaQueen", "Taras_Bulba",
    "Jakub_Wilk", "FelixFuchs", "Vikram_Singh", "Iryna_Moon", "Kasia_Star", "MaxMueller", "AnanyaR", "Bohdan77",
    "Tomasz_Z", "Lena.Weber", "Kiran_Raj", "Dmytro_Sky", "Ola_Lis", "JonasBerg", "Sanjay_K", "Yulia_Fox",
    "Marek1990", "Emma_K", "Aditya_Rao", "Andrii_Wolf", "Magda_Rose", "TimoHart", "Deepa_M", "Sergiy_Storm",
    "Carlos_Diaz", "Yuki_Tanaka", "Amelia_Brown", "Omar_Hassan",
]


def fake_users_config():
    return {"_users": [{"_id": i + 1, "_login": login} for i, login in enumerate(FAKE_LOGINS)]}


def images_config():
    return {"_backgrounds": [{"_image": "Sprites/Backgrounds/Background%d" % i} for i in range(3)]}


LANGUAGE_NAMES = {"EN": "English", "UA": "Українська", "PL": "Polski", "DE": "Deutsch", "HI": "हिन्दी"}


def languages_config():
    return {"_datas": enum_map((lang, {"caption": LANGUAGE_NAMES[lang], "flagIco": "Sprites/Icons/Flags/" + lang})
                               for lang in LANGUAGES)}


BUFF_EFFECTS = {"TakeDamageIncrese": "Negative", "TakeDamageResist": "Possitive", "Burn": "Negative",
                "Silence": "Negative", "BladeBack": "Possitive", "DamageIncrese": "Possitive",
                "HealingHP": "Possitive", "ManaLeak": "Possitive", "MadnessLife": "Possitive",
                "DamageDecrease": "Negative", "CriticalDamage": "Possitive"}


def buffs_config():
    return {"_buffs": enum_map((b, {"effectType": BUFF_EFFECTS[b], "caption": b, "ico": "Sprites/Icons/Buffs/" + b})
                               for b in BUFFS)}


LEVEL_REWARDS = ["GameResources", "Cards", "Chests", "SeasonPoints"]


def battle_level_config():
    victory = [("GameResources", "Coins", number_range(20, 40)), ("SeasonPoints", "Points", number_range(10, 15)),
               ("Chests", "Silver", number_range(1, 1))]
    defeat = [("GameResources", "Coins", number_range(5, 10)), ("SeasonPoints", "Points", number_range(2, 4))]

    def end(rewards, experience):
        return {"rewards": list_multy(LEVEL_REWARDS, [(t, m, {"rangeValue": r}) for t, m, r in rewards]),
                "experience": experience}

    return {"levelEndsDatas": enum_map([("Victory", end(victory, 25)), ("Defeat", end(defeat, 10))])}


# ---- economy -----------------------------------------------------------------------------------------------

CHEST_REWARDS = ["GameResources", "CardsTypes"]
# name key, minutes to unlock, crystals for an instant unlock, coins range, crystals (chance, range),
# random-by-weights cards range, extra random cards (chance, range), a sure card of a rarity (rarity, range)
CHEST_PLANS = {
    "Silver":   ("CHEST_SILVER", 15, 6, (20, 50), (10, (1, 4)), (3, 7), (50, (1, 3)), None),
    "Golden":   ("CHEST_GOLDEN", 60, 18, (60, 140), (25, (2, 6)), (8, 16), (60, (2, 5)), ("Rare", (1, 3))),
    "Ruby":     ("CHEST_RUBY", 180, 45, (150, 300), (40, (5, 12)), (20, 35), (70, (4, 9)), ("Epic", (1, 2))),
    "Emerald":  ("CHEST_EMERALD", 480, 90, (300, 600), (60, (10, 25)), (40, 70), (80, (8, 16)), ("Legendary", (1, 2))),
    "Sapphire": ("CHEST_SAPPHIRE", 720, 140, (500, 1000), (80, (20, 45)), (70, 120), (90, (15, 30)), ("Mythic", (1, 2))),
}
CHEST_RARITY_WEIGHTS = {
    "Silver":   [62, 25, 9, 3, 0.7, 0.2, 0.1],
    "Golden":   [50, 28, 14, 6, 1.4, 0.4, 0.2],
    "Ruby":     [40, 28, 18, 10, 2.8, 0.8, 0.4],
    "Emerald":  [30, 26, 22, 14, 5, 2, 1],
    "Sapphire": [22, 24, 24, 17, 8, 3, 2],
}


def chest_reward(percent, rarity, lo, hi):
    return {"percentDrop": float(percent), "rarity": rarity, "quantityRange": number_range(lo, hi)}


def chests_config():
    entries = []
    for chest in CHESTS:
        name, minutes, unlock, coins, crystals, cards, extra, sure = CHEST_PLANS[chest]
        rewards = [("GameResources", "Coins", chest_reward(100, "Common", *coins)),
                   ("GameResources", "Crystals", chest_reward(crystals[0], "Common", *crystals[1])),
                   ("CardsTypes", "RandomByPercentsDropsRarity", chest_reward(100, "Common", *cards)),
                   ("CardsTypes", "Random", chest_reward(extra[0], "Common", *extra[1]))]
        if sure:
            rewards.append(("CardsTypes", "RandomByRarity", chest_reward(100, sure[0], *sure[1])))
        entries.append((chest, {
            "name": name, "ico": "Sprites/Icons/Chests/" + chest, "minuteToUnlock": minutes,
            "usePlayerLevelToDrops": True, "rewards": list_multy(CHEST_REWARDS, rewards),
            "priceUnlock": price("Crystals", unlock),
            "rarityPercentsDrops": enum_map(zip(RARITIES, [float(w) for w in CHEST_RARITY_WEIGHTS[chest]]))}))
    return {"_chests": enum_map(entries)}


MISSION_REWARDS = ["GameResources", "CardsTypes", "Chests"]
# id, complexity, kind, count field, count, reward
MISSIONS = [
    (1, "Easy", "LaunchGameHandler.Data", "_launchGames", 1, ("GameResources", "Coins", 50)),
    (2, "Easy", "PlayBattlesHandler.Data", "_playBattles", 2, ("GameResources", "Coins", 80)),
    (3, "Medium", "PlayBattlesHandler.Data", "_playBattles", 5, ("GameResources", "Crystals", 5)),
    (4, "Easy", "WinBattlesHandler.Data", "_winBattles", 1, ("GameResources", "Coins", 100)),
    (5, "Medium", "WinBattlesHandler.Data", "_winBattles", 3, ("Chests", "Silver", 1)),
    (6, "Hard", "WinBattlesHandler.Data", "_winBattles", 6, ("Chests", "Golden", 1)),
    (7, "Easy", "OpenChestHandler.Data", "_openChests", 1, ("GameResources", "Coins", 60)),
    (8, "Medium", "OpenChestHandler.Data", "_openChests", 3, ("GameResources", "Crystals", 8)),
    (9, "Hard", "PlayBattlesHandler.Data", "_playBattles", 10, ("GameResources", "Crystals", 15)),
    (10, "Medium", "WinBattlesHandler.Data", "_winBattles", 4, ("GameResources", "Energy", 3)),
]
MAIN_REWARD_QUANTITY = {"Common": 20, "UnCommon": 15, "Rare": 10, "Epic": 6, "Legendary": 4, "Mythic": 3,
                        "Exotic": 2}


def daily_missions_config():
    getter = {"kind": "RandomEnumsGetter", "_range": number_range(1, 1),
              "_arr": [serialized_enum("Cards", c) for c in CARDS]}
    main = {"_keyValuePairs": [{"_key": serialized_enum("Cards", c),
                                "_value": {"quantity": MAIN_REWARD_QUANTITY[HEROES[c][0]]}} for c in CARDS]}
    missions = []
    for mid, complexity, kind, field, count, reward in MISSIONS:
        missions.append({"_id": mid, "_complexity": complexity, "_missionData": {"kind": kind, field: count},
                         "_reward": pair(MISSION_REWARDS, reward[0], reward[1], {"quantity": reward[2]})})
    return {"_enumsGetterSerialize": {"_getter": getter}, "_mainRewardMap": main, "_missions": missions}


PURCHASE_TYPES = ["Purchases", "GameResources"]
OFFER_REWARDS = ["Cards", "GameResources", "Chests", "SeasonPoints"]
CARD_OFFER_CRYSTALS = {"Common": 20, "UnCommon": 35, "Rare": 60, "Epic": 100, "Legendary": 160, "Mythic": 220,
                       "Exotic": 300}


def variant(type_name, member):
    return multy_enums(PURCHASE_TYPES, type_name, member)


def premium_shop_config():
    next_id = [0]

    def new_id():
        next_id[0] += 1
        return next_id[0]

    vip = {"id": new_id(), "priceValue": 0}
    free = enum_map((c, {"id": new_id(), "priceValue": 0, "quantity": 3}) for c in CARDS)
    cards = enum_map((c, {"id": new_id(), "priceValue": CARD_OFFER_CRYSTALS[HEROES[c][0]], "quantity": 10})
                     for c in CARDS)
    real = enum_map((c, {"id": new_id(), "priceValue": 0, "quantity": 50, "_purchase": "Cards" + c}) for c in CARDS)
    chests = [{"id": new_id(), "priceValue": crystals, "_purchaseType": variant("GameResources", "Crystals"),
               "chest": chest} for chest, crystals in [("Golden", 30), ("Ruby", 70), ("Emerald", 140),
                                                        ("Sapphire", 220)]]
    resources = []
    for resource, quantity, bonus, pay in [
            ("Crystals", 80, 0, ("Purchases", "CrystalsTier_1", 0)),
            ("Crystals", 500, 50, ("Purchases", "CrystalsTier_2", 0)),
            ("Crystals", 1200, 200, ("Purchases", "CrystalsTier_3", 0)),
            ("Crystals", 2500, 500, ("Purchases", "CrystalsTier_4", 0)),
            ("Crystals", 6500, 1500, ("Purchases", "CrystalsTier_5", 0)),
            ("Crystals", 14000, 4000, ("Purchases", "CrystalsTier_6", 0)),
            ("Coins", 1000, 0, ("GameResources", "Crystals", 60)),
            ("Coins", 5000, 500, ("GameResources", "Crystals", 250)),
            ("Coins", 20000, 3000, ("GameResources", "Crystals", 900)),
            ("Energy", 5, 0, ("GameResources", "Crystals", 20))]:
        resources.append({"id": new_id(), "priceValue": pay[2], "resources": resource, "quantity": quantity,
                          "bonusQuantity": bonus, "_purchaseType": variant(pay[0], pay[1]),
                          "_purchaseTypeDiscount": variant(pay[0], pay[1]), "_isCanBeDiscounted": False})
    temporary = []
    for kind, caption, pay, discount, minutes, rewards in [
            ("StarterPack", "OFFER_STARTER_PACK", "Starter_pack", "Starter_pack_discount", 1440,
             [("GameResources", "Crystals", 150), ("GameResources", "Coins", 1500), ("Chests", "Golden", 1)]),
            ("CardsPack", "OFFER_CARDS_PACK", "Cards_pack", "Cards_pack_discount", 720,
             [("Cards", "SpiritGrave", 20), ("Cards", "Letusio", 20), ("Cards", "Grotaon", 20)]),
            ("MegaPack", "OFFER_MEGA_PACK", "Mega_pack", "Mega_pack_discount", 720,
             [("GameResources", "Crystals", 800), ("Chests", "Emerald", 1), ("Cards", "Regutis", 15),
              ("SeasonPoints", "Points", 300)]),
            ("ResourcesPack", "OFFER_RESOURCES_PACK", "Resources_pack", "Resources_pack", 360,
             [("GameResources", "Coins", 8000), ("GameResources", "Crystals", 300), ("GameResources", "Energy", 5)])]:
        temporary.append((kind, {
            "id": 0, "priceValue": 0, "_purchaseType": variant("Purchases", pay),
            "_purchaseTypeDiscount": variant("Purchases", discount), "_isCanBeDiscounted": pay != discount,
            "_caption": caption, "_minutesLifeTime": minutes,
            "_rewards": list_multy(OFFER_REWARDS, [(t, m, {"quantity": q}) for t, m, q in rewards])}))
    for _, offer in temporary:
        offer["id"] = new_id()
    free_weights = [55, 25, 12, 5, 2, 0.7, 0.3]
    return {"rarityPercentsDrops": enum_map(zip(RARITIES, [float(w) for w in free_weights])),
            "freeCardsOffers": free, "cardsOffers": cards, "cardsByRealMoneyOffers": real,
            "mapTemporaryOffers": enum_map(temporary), "chestsOffers": chests, "resourcesOffers": resources,
            "vipOffer": vip, "maxId": next_id[0]}


def default_prices_config():
    prices = []
    for tier in PURCHASE_TIERS:
        n = int(tier.split("_")[1])
        prices.append((tier, round(n - 0.01, 2)))
    return {"_pricesUSD": enum_map(prices)}


# The real-money variants: store product id, the offer list that serves it, and its price tier. Every
# variant has a record, also those no offer carries yet, each with its own product id.
PURCHASE_CARD_TIERS = {"Common": "Tier_2", "UnCommon": "Tier_3", "Rare": "Tier_4", "Epic": "Tier_5",
                       "Legendary": "Tier_7", "Mythic": "Tier_9", "Exotic": "Tier_10"}
PURCHASES = [
    ("CrystalsTier_1", "80 crystals", "Resources", "Tier_1"),
    ("CrystalsTier_2", "500 crystals", "Resources", "Tier_5"),
    ("CrystalsTier_3", "1200 crystals", "Resources", "Tier_10"),
    ("CrystalsTier_4", "2500 crystals", "Resources", "Tier_20"),
    ("CrystalsTier_5", "6500 crystals", "Resources", "Tier_50"),
    ("CrystalsTier_6", "14000 crystals", "Resources", "Tier_100"),
    ("SameCards", "Cards of one hero", "SameCards", "Tier_3"),
    ("VIP", "VIP for 7 days", "VIP", "Tier_5"),
    ("VIP_discount", "VIP for 7 days, discounted", "VIP", "Tier_3"),
    ("Starter_pack", "Starter pack", "TemporaryOffer", "Tier_5"),
    ("Starter_pack_discount", "Starter pack, discounted", "TemporaryOffer", "Tier_2"),
    ("Mega_pack", "Mega pack", "TemporaryOffer", "Tier_20"),
    ("Mega_pack_discount", "Mega pack, discounted", "TemporaryOffer", "Tier_12"),
    ("Cards_pack", "Cards pack", "TemporaryOffer", "Tier_10"),
    ("Cards_pack_discount", "Cards pack, discounted", "TemporaryOffer", "Tier_6"),
    ("Resources_pack", "Resources pack", "TemporaryOffer", "Tier_8"),
]


def purchase_config():
    records = [(name, {"caption": caption, "productId": "com.cardbattle." + name.lower(), "purchaseType": category,
                       "purchaseTier": tier}) for name, caption, category, tier in PURCHASES]
    by_value = ENUM_VALUES["Purchases"]
    for name in sorted((n for n in by_value if by_value[n] >= 1000), key=by_value.get):
        hero = name[len("Cards"):]
        records.append((name, {"caption": "50 cards of " + hero, "productId": "com.cardbattle.cards_" + hero.lower(),
                               "purchaseType": "SameCards", "purchaseTier": PURCHASE_CARD_TIERS[HEROES[hero][0]]}))
    return {"_purchases": enum_map(records)}


DAY_REWARDS = ["GameResources", "Chests", "Cards", "SpellsCards"]
# The seven days of the daily bonus, the last one the best.
DAILY_BONUS = [("GameResources", "Coins", 100), ("GameResources", "Energy", 3), ("GameResources", "Crystals", 10),
               ("Chests", "Silver", 1), ("SpellsCards", "ElixirBottle", 5), ("GameResources", "Coins", 400),
               ("Chests", "Golden", 1)]


def daily_bonus_config():
    return {"_days": [{"reward": pair(DAY_REWARDS, t, m, {"quantity": q})} for t, m, q in DAILY_BONUS]}


# The wheel's sectors in order around it: prize and weight (the weights add up to 100).
WHEEL = [(("GameResources", "Coins", 50), 24), (("GameResources", "Crystals", 5), 14), (("Chests", "Silver", 1), 12),
         (("GameResources", "Coins", 150), 14), (("GameResources", "Energy", 2), 14),
         (("SpellsCards", "FogOfWar", 3), 8), (("GameResources", "Crystals", 25), 4), (("Chests", "Golden", 1), 10)]


def fortune_wheel_config():
    return {"_priceType": "Crystals", "_priceValue": 20,
            "_items": [{"reward": pair(DAY_REWARDS, t, m, {"quantity": q}), "percentDrop": float(w)}
                       for (t, m, q), w in WHEEL]}


def events_to_show_offers_config():
    # Wins 3, 10 and 25 open the starter, cards and mega packs; in every ten losses, the 4th opens the
    # resources pack and the 10th the starter pack.
    return {"_defeatBattleInCycleEvents": [{"offer": "ResourcesPack", "targetValue": 4},
                                           {"offer": "StarterPack", "targetValue": 6}],
            "_victoryBattleEvents": [{"offer": "StarterPack", "targetValue": 3},
                                     {"offer": "CardsPack", "targetValue": 10},
                                     {"offer": "MegaPack", "targetValue": 25}]}


def balance_config():
    return {"cardData": {"cardTypeSelected": "Aldero", "upgrades": []}}  # the designer's sheet, filled in the editor


def new_serialize_creator():
    return {"baseName": "", "classes": []}  # the designer's class-stub tool asset: empty, nothing reads it


DATA_SETS = {
    "HeroesCardsConfig": heroes_cards_config,
    "SpellCardsConfig": spell_cards_config,
    "GameResourcesConfig": game_resources_config,
    "RarityConfig": rarity_config,
    "RanksConfig": ranks_config,
    "PlayerConfig": player_config,
    "SeasonsConfig": seasons_config,
    "SpellsConfig": spells_config,
    "UsersIconsConfig": users_icons_config,
    "FakeUsersConfig": fake_users_config,
    "ImagesConfig": images_config,
    "LanguagesConfig": languages_config,
    "BuffsConfig": buffs_config,
    "BattleLevelConfig": battle_level_config,
    "ChestsConfig": chests_config,
    "DailyMissionsConfig": daily_missions_config,
    "PremiumShopConfig": premium_shop_config,
    "DefaultPricesConfig": default_prices_config,
    "PurchaseConfig": purchase_config,
    "DailyBonusConfig": daily_bonus_config,
    "FortuneWheelConfig": fortune_wheel_config,
    "EventsToShowOffersConfig": events_to_show_offers_config,
    "BalanceConfig": balance_config,
    "NewSerializeCreator": new_serialize_creator,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in DATA_SETS.items():
        text = json.dumps(make(), ensure_ascii=False, indent=1) + "\n"
        with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    print("wrote %d data sets to %s" % (len(DATA_SETS), os.path.relpath(OUT, ROOT)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
