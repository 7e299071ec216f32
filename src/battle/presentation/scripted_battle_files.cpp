// The readers of a scripted battle's files and the ground they load.
#include "battle/presentation/scripted_battle_files.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "common/logs.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "scene/battle_setup.h"
#include "scene/scene_map.h"

namespace {

// The whole entry's bytes, at most `limit`; nothing when the archive has no such entry.
std::optional<std::vector<uint8_t>> EntryBytes(Tqo_MrgFile& archive, std::string_view entryName,
                                               size_t limit) {
  const int32_t entry = archive.IndexOfName(entryName);
  // No value means the entry is missing; an entry that exists but is empty gives an empty vector,
  // which the readers treat as zero records.
  if (entry < 0) return std::nullopt;
  // A negative size is raised to 0 before the cast, since as size_t it would become huge and
  // `limit` would be taken instead. The limit also caps how many records a reader can find.
  const size_t size = std::min<size_t>(static_cast<size_t>(std::max(archive.EntrySize(entry), 0)), limit);
  std::vector<uint8_t> bytes(size);
  if (size > 0) {
    const int32_t read = archive.ReadAt(entry, bytes.data(), static_cast<int32_t>(size), 0);
    // A short read shrinks the vector to the bytes that arrived, and a failed one empties it, so
    // record counts never cover bytes that were not read.
    bytes.resize(static_cast<size_t>(std::max(read, 0)));
  }
  return bytes;
}

uint16_t Le16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

int32_t Le32(const uint8_t* p) {
  // Each byte is widened to unsigned before the shift, so a top byte of 0x80 or more does not
  // overflow a signed int. FF FF FF FF gives -1.
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

// The archive below rol\ when it exists (opening a missing one would create it).
std::unique_ptr<Tqo_MrgFile> OpenRolArchive(const char* name) {
  const std::string path = ResolvePath(ResourceRoot, std::string("rol\\") + name);
  // A missing archive returns null without a log line; only a failure to open one that exists is
  // logged.
  if (!DataFileExists(path)) return nullptr;
  try {
    return std::make_unique<Tqo_MrgFile>(path);
  } catch (const Exception& e) {
    WriteErrorLog(Format("rol\\%s: %s", name, e.what()));
    return nullptr;
  }
}

// Runs one reader over one archive of the battle; a damaged archive reads as a missing entry.
template <typename Reader>
void WithArchive(const char* name, Reader&& reader) {
  std::unique_ptr<Tqo_MrgFile> archive = OpenRolArchive(name);
  if (!archive) return;
  // The exception ends here, so the caller goes on with its next step. Whatever the reader had
  // stored before it threw stays in place.
  try {
    reader(*archive);
  } catch (const Exception& e) {
    WriteErrorLog(Format("rol\\%s: %s", name, e.what()));
  }
}

std::optional<TBattleGroundView> LoadGroundEntry(TQM_Fight& fight, const std::string& entryName) {
  std::optional<TScriptedGround> ground;
  // `ground` stays empty if the archive or the entry is missing or the read throws, so the single
  // test below covers all three. The archive is closed again before the scene is loaded.
  WithArchive("Sce.mrg", [&](Tqo_MrgFile& archive) { ground = ReadGround(archive, entryName); });
  if (!ground || VO_SceneHandle == nullptr) return std::nullopt;
  return LoadGroundFromScene(*VO_SceneHandle, fight, ground->SceneName, ground->Zone, TGroundGrid::ZoneSide);
}

}  // namespace

// Returns -1 and leaves the fight untouched when the entry is missing. Otherwise it returns the
// number of records read, the closing one included.
int32_t ReadPlacedCombatants(Tqo_MrgFile& archive, std::string_view entryName, TQM_Fight& fight) {
  const auto bytes = EntryBytes(archive, entryName, size_t{kPlacementRecords} * kPlacementRecordBytes);
  if (!bytes) return -1;
  fight.StartNpcRecords.fill({});
  // Integer division drops an incomplete record at the end of the entry.
  const int32_t records = static_cast<int32_t>(bytes->size()) / kPlacementRecordBytes;
  int32_t k = 0;
  while (k < records) {
    const uint8_t* p = bytes->data() + static_cast<size_t>(k) * kPlacementRecordBytes;
    TQM_Fight::StartNpcRecord& record = fight.StartNpcRecords[static_cast<size_t>(k)];
    record.Row = p[0];
    record.Column = p[1];
    record.Number = static_cast<int16_t>(Le16(p + 2));
    record.Side = p[4];
    ++k;
    // The test comes after the count has moved, so the record with number 0 is stored and counted:
    // numbers 5, 7, 0 return 3. Later records stay as the fill left them.
    if (record.Number == 0) break;
  }
  return k;
}

int32_t ReadTalk(Tqo_MrgFile& archive, std::string_view entryName, TQM_Fight& fight) {
  const auto bytes = EntryBytes(archive, entryName, size_t{kTalkRecords} * kTalkRecordBytes);
  if (!bytes) return -1;
  // The script is cleared only once the entry is known to exist, so a missing one keeps the old
  // lines and a shorter one leaves none behind. There is no closing record here: each whole record
  // is taken.
  fight.StoryScript.fill({});
  const int32_t records = static_cast<int32_t>(bytes->size()) / kTalkRecordBytes;
  for (int32_t k = 0; k < records; ++k) {
    const uint8_t* p = bytes->data() + static_cast<size_t>(k) * kTalkRecordBytes;
    TQM_Fight::StoryEntry& entry = fight.StoryScript[static_cast<size_t>(k)];
    entry.Speaker = Le16(p);
    entry.TextId = Le32(p + 2);
  }
  return records;
}

int32_t ReadBehaviour(Tqo_MrgFile& archive, std::string_view entryName, TQM_Fight& fight) {
  const auto bytes = EntryBytes(archive, entryName, size_t{TQM_Fight::kCampSize} * kBehaviourRecordBytes);
  if (!bytes) return -1;
  // The records are copied byte for byte onto FighterAI, so its size and field layout must stay
  // those of the file; this guards the size alone. Unlike the two readers above, nothing is
  // cleared first, so records past the returned count keep their values.
  static_assert(sizeof(FighterAI) == kBehaviourRecordBytes);
  const int32_t records = static_cast<int32_t>(bytes->size()) / kBehaviourRecordBytes;
  for (int32_t k = 0; k < records; ++k)
    std::memcpy(&fight.AiRecords[static_cast<size_t>(k)], bytes->data() + size_t{kBehaviourRecordBytes} * k,
                kBehaviourRecordBytes);
  return records;
}

std::optional<TScriptedGround> ReadGround(Tqo_MrgFile& archive, std::string_view entryName) {
  // The entry is a length byte, a name field of fixed size and the zone byte, hence the name size
  // plus 2. A shorter entry is refused as a whole.
  const auto bytes = EntryBytes(archive, entryName, kGroundNameBytes + 2);
  if (!bytes || bytes->size() < kGroundNameBytes + 2) return std::nullopt;
  // The length is capped at the field's size, so a bad length byte cannot pull the zone byte or
  // anything after it into the name.
  const size_t length = std::min<size_t>((*bytes)[0], kGroundNameBytes);
  return TScriptedGround{.SceneName = std::string(bytes->begin() + 1, bytes->begin() + 1 + length),
                         .Zone = (*bytes)[kGroundNameBytes + 1]};
}

std::optional<int32_t> GroundSceneNumber(std::string_view sceneName) {
  std::string_view digits = sceneName;
  if (digits.starts_with('g')) digits.remove_prefix(1);
  // Nine digits at most keep the number within int32_t, as 999999999 still fits. "g1024" gives
  // 1024, while "g" alone or "g12a" gives nothing.
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  int32_t number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

// Cells are stored row by row with `side` cells to a row: for side 10, i = 3 and j = 2 is cell 23.
// Coordinates outside the zone give a default Occupancy, which the ground loader relies on when
// its grid is larger than the zone.
Occupancy ZoneGroundOf(const BattleZone& zone, int32_t i, int32_t j) {
  const int32_t side = std::clamp(zone.side, 0, kMaxZoneSide);
  if (i < 0 || j < 0 || i >= side || j >= side) return {};
  const uint8_t* bytes =
      zone.cells[static_cast<size_t>(j) * static_cast<size_t>(side) + static_cast<size_t>(i)];
  return {.InField = bytes[0], .StartSide = bytes[1], .EscapeCell = bytes[2], .StepCost = bytes[3]};
}

std::optional<TBattleGroundView> LoadGroundFromScene(TVO_SceneHandle& scene, TQM_Fight& fight,
                                                     const std::string& sceneName, int32_t zone,
                                                     TGroundGrid grid, int32_t enlarge) {
  // Name and zone are checked before the scene is loaded, and the fight is written only after the
  // load succeeds, so a refused ground leaves the fight's grid and field as they were.
  const std::optional<int32_t> number = GroundSceneNumber(sceneName);
  if (!number) {
    WriteErrorLog(Format("battle ground \"%s\" is no scene name: no ground loaded", sceneName.c_str()));
    return std::nullopt;
  }
  if (zone < 0 || zone >= kBattleZones) {
    WriteErrorLog(
        Format("battle ground %s: zone %d is none of the ten: no ground loaded", sceneName.c_str(), zone));
    return std::nullopt;
  }
  if (!scene.LoadScene(sceneName)) {
    // The map in memory is still the one before: its zones are no ground of this battle.
    WriteErrorLog(Format("battle ground %s: no such scene map, no ground loaded", sceneName.c_str()));
    return std::nullopt;
  }
  const BattleZone& z = scene.Zones.at(static_cast<size_t>(zone));
  // The size is the distance between the zone's corners plus 100 and `enlarge`: corners at 200 and
  // 900 with no enlargement give 800, and the offset is -200.
  TBattleGroundView view{.Width = z.secondX - z.firstX + 100 + enlarge,
                         .Height = z.secondY - z.firstY + 100 + enlarge,
                         .OffsetX = -z.firstX,
                         .OffsetY = -z.firstY,
                         .SceneNumber = *number,
                         .Zone = static_cast<uint8_t>(zone)};
  const int32_t side = std::clamp(z.side, 0, kMaxZoneSide);
  // `last` is the highest index and not a count, so the loops include it. With ZoneSide and an
  // unclamped side of 30 they run 0..30, and index 30, already outside the zone, gets default
  // cells. The other mode derives the size from the field's height instead of the zone's side.
  const int32_t last =
      grid == TGroundGrid::ZoneSide ? std::clamp(side, 0, kGridLimit) : TQM_Fight::GridSizeFor(view.Height);
  for (int32_t i = 0; i <= last; ++i)
    for (int32_t j = 0; j <= last; ++j) fight.OccupancyAt(i, j) = ZoneGroundOf(z, i, j);
  fight.GridSize = static_cast<uint8_t>(last);
  fight.FieldWidth = view.Width;
  fight.FieldHeight = view.Height;
  fight.GroundOffsetX = view.OffsetX;
  fight.GroundOffsetY = view.OffsetY;
  return view;
}

std::string ScriptedBattleEntryName(int32_t battleNumber) {
  return BattleLimitEntryName(Format("\\rol\\%d.xxx", battleNumber));
}

// Each part loads on its own: a missing archive or entry skips that part and the rest still load.
// The result tells only whether the ground was loaded, not the placements, talk or behaviour.
std::optional<TBattleGroundView> LoadScriptedBattle(TQM_Fight& fight, int32_t battleNumber) {
  const std::string entry = ScriptedBattleEntryName(battleNumber);
  WithArchive("Rol.mrg", [&](Tqo_MrgFile& archive) { ReadPlacedCombatants(archive, entry, fight); });
  WithArchive("Tlk.mrg", [&](Tqo_MrgFile& archive) { ReadTalk(archive, entry, fight); });
  std::optional<TBattleGroundView> view = LoadGroundEntry(fight, entry);
  WithArchive("Beh.mrg", [&](Tqo_MrgFile& archive) { ReadBehaviour(archive, entry, fight); });
  LoadLimitRecords(fight, battleNumber);
  // Taken after the limit records are loaded, so it reflects the settings as they stand at the end
  // of loading.
  fight.RuleByte = fight.SceneBattleSettings[17];
  return view;
}

// Loads the ground alone, through the same entry name; placements, talk, behaviour and limit
// records are not read again.
std::optional<TBattleGroundView> LoadBattleGround(TQM_Fight& fight, int32_t battleNumber) {
  return LoadGroundEntry(fight, ScriptedBattleEntryName(battleNumber));
}
