#pragma once
// The content check: every data set of an asset folder loads through the data layer and keeps the rules
// the game relies on (no key that its record does not have, complete enum maps, one spell entry per card
// tier, tier tables long enough for the tutorial, rewards of at least 1, rising rank thresholds, drop levels
// within the player levels, battles of several turns, sprites, sounds and texts that exist, shop product ids
// that never change).
#include <filesystem>
#include <string>
#include <vector>

// Every problem of the content in an asset folder, one line each, naming the data set and the field
// ("RanksConfig._ranks[Rank4]._minMMR: 480 does not rise above 500 of Rank3"); empty when the content is
// sound.
std::vector<std::string> CheckContent(const std::filesystem::path& assets);
// The same, holding the shop catalogue to another list of shipped product ids.
std::vector<std::string> CheckContent(const std::filesystem::path& assets,
                                      const std::filesystem::path& shippedProductIds);

// The list of shipped product ids of the shop catalogue, under the source folder (the id tool writes it).
inline constexpr const char* SHIPPED_PRODUCT_IDS = "tools/product-ids/shipped-product-ids.txt";
