// The files of a scripted battle (battle kind 3), one entry named by the battle number in each of the
// archives below rol\: the placed combatants (Rol.mrg, 8-byte records), the pre-battle talk (Tlk.mrg,
// 8-byte records), the behaviour of the placed combatants (Beh.mrg, 32-byte records) and the ground
// (Sce.mrg: a short string of at most 10 characters naming the scene, then the battle zone byte). The
// readers take an open archive, read only within the entry and leave the battle state as it was when
// the entry is missing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TQM_Fight;
class Tqo_MrgFile;
class TVO_SceneHandle;
struct BattleZone;
struct Occupancy;

inline constexpr int32_t kPlacementRecordBytes = 8;
inline constexpr int32_t kPlacementRecords = 250;
inline constexpr int32_t kTalkRecordBytes = 8;
inline constexpr int32_t kTalkRecords = 64;
inline constexpr int32_t kBehaviourRecordBytes = 32;
inline constexpr int32_t kGroundNameBytes = 10;
inline constexpr int32_t kBattleZones = 10;

// Placed combatants into the start placements: records of cell i, cell j, the NPC number (16-bit) and
// the placement byte; reading stops after the record of NPC number 0, after the 250th record or at the
// entry's end. The cells are marked from the placements by the map set-up (ApplyStartNpcRecords),
// which leaves out records whose i or j is 151 or more. Returns the records read, -1 without the entry.
int32_t ReadPlacedCombatants(Tqo_MrgFile& archive, std::string_view entryName, TQM_Fight& fight);
// The talk list: speaker (16-bit; an NPC number, 65535 the narrator, 0 the end) and text number
// (32-bit), at most 64 whole records; the entries after the last one read are cleared.
int32_t ReadTalk(Tqo_MrgFile& archive, std::string_view entryName, TQM_Fight& fight);
// The behaviour records, whole ones only, at most one per camp-two slot.
int32_t ReadBehaviour(Tqo_MrgFile& archive, std::string_view entryName, TQM_Fight& fight);

struct TScriptedGround {
  std::string SceneName;  // cut to 10 characters
  uint8_t Zone = 0;
};
// The ground entry's scene name and zone; nothing when the entry is missing or shorter than both.
std::optional<TScriptedGround> ReadGround(Tqo_MrgFile& archive, std::string_view entryName);
// The scene number of a ground name: an optional "g" followed by decimal digits (at most nine); any
// other name names no ground of ours.
std::optional<int32_t> GroundSceneNumber(std::string_view sceneName);

// What loading a ground gave the battle view.
struct TBattleGroundView {
  int32_t Width = 0;    // the zone's right - left + 100
  int32_t Height = 0;   // the zone's bottom - top + 100
  int32_t OffsetX = 0;  // -left
  int32_t OffsetY = 0;  // -top
  int32_t SceneNumber = 0;
  uint8_t Zone = 0;
};
// How far the ground is copied: a scripted battle's grid is as large as its zone's side, a map battle's
// has one row per 16 pixels of the view's height (GridSizeFor); both stop at 250.
enum class TGroundGrid { ZoneSide, ViewHeight };
// The four ground attribute bytes battle cell (i, j) takes from the zone: those of scene cell (j, i)
// (ground, side, mark, spare), zeros beyond the zone's side.
Occupancy ZoneGroundOf(const BattleZone& zone, int32_t i, int32_t j);
// Loads the scene by its name and copies the zone's ground attributes into the battle grid, transposed
// (battle cell (i, j) takes scene cell (j, i)) for i and j from 0 to the grid's last index (cells
// beyond the zone's side get zeros); the view's size (`enlarge` more in both directions) and ground
// offset come from the zone's extent, and the state takes them. A name outside GroundSceneNumber's form,
// a zone of 10 or more or a scene no archive holds loads nothing (one line in the error log).
std::optional<TBattleGroundView> LoadGroundFromScene(TVO_SceneHandle& scene, TQM_Fight& fight,
                                                     const std::string& sceneName, int32_t zone,
                                                     TGroundGrid grid, int32_t enlarge = 0);

// The entry name of a battle number: "\rol\<number>.xxx" cut to the text between its last "\" and
// its last ".".
std::string ScriptedBattleEntryName(int32_t battleNumber);

// TQM.LoadScriptedBattle: the placed combatants, the talk, the ground and the behaviour of the battle
// number, then its limit records (rol\Lim.mrg), and byte 17 of the first limit record becomes the
// battle's rule byte. The ground's grid size is the zone's side. Returns the ground view when a ground
// was loaded.
std::optional<TBattleGroundView> LoadScriptedBattle(TQM_Fight& fight, int32_t battleNumber);
// TQM.LoadBattleGround: only the ground entry.
std::optional<TBattleGroundView> LoadBattleGround(TQM_Fight& fight, int32_t battleNumber);
