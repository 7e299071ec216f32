// The rules that decide whether the own role may practise, study or put points into a martial art,
// shared by the practice, offline study, point distribution and automatic practice windows.
#pragma once

#include <cstdint>
#include <string>

class Tqo_Role;
class TVO_KFManager;

// True when the art is one that a self-castrated role may no longer practise (68 arts).
bool IsSelfCastrationBarred(uint16_t art);

// The practice and offline study windows run one family of checks; where they differ the window says
// which rule applies: the stone-wall copy table (the practice window lacks school 13's row and lists
// art 2132 where the offline study lists 2133), the refusal of a school without a row, art 2203 (its
// own demands in the practice window only), the combat experience of demanding arts (4,000,000 against
// 10,000,000) and how an ordinary art finds the basic art that carries it.
enum class TPracticeWindowKind : uint8_t { Practice, OfflineStudy };

// Practice classes (TVO_KFManager::ArtTeachClass): school arts bound to a stone-wall copy, and arts
// with attribute demands; every other class is an ordinary art.
constexpr int32_t kStoneWallArtClass = 1;
constexpr int32_t kDemandingArtClass = 2;
// The art practised with a partner in the garden scenes; offline study never lists it.
constexpr uint16_t kPartnerPracticeArt = 2501;
// The name the notices give the partner art (the team's wording; the fixtures use the same text).
const std::string& PartnerPracticeArtName();

// Each check below posts its one ticker notice when it refuses (some refuse silently, as said).

// A self-castrated role (castration flag 1) may not practise an art of the list.
bool PassesSelfCastration(const Tqo_Role& role, uint16_t art);
// Class 1: the art is one of the four of the own school's row and the role carries the row's copy.
bool HasStoneWallCopy(TPracticeWindowKind window, const Tqo_Role& role, int32_t school, uint16_t art);
// Classes 1 and 2: the attribute demands. `onlineUnits` counts the stage controller's 75-second units.
bool CheckPracticeRequirements(TPracticeWindowKind window, const Tqo_Role& role, int64_t onlineUnits,
                               uint16_t art, int32_t practiceClass);
// Class 1: arts capped at level 200 or 100; the whole level is compared.
bool CheckLevelCap(uint16_t art, int32_t level);
// Ordinary arts: the basic art that carries the art (its position 0..14), or -1 after a refusal. The
// practice window also tests the equipped weapon and the art designated for the basic art.
int32_t FindCarryingBasicArt(TPracticeWindowKind window, const Tqo_Role& role, const TVO_KFManager& catalogue,
                             uint16_t art, int32_t level);
