// The scene map's creation and loader: the id rules, the winter rule, the archive search, reading the
// entry into a scratch record, committing it and the rules applied after a load.
#include "scene/scene_map.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>

#include "common/errors.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/text_utils.h"
#include "media/mem8bit.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/streams.h"
#include "scene/kept_buffer.h"
#include "scene/scene_ctrl.h"
#include "scene/scene_ground.h"
#include "scene/weather.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/hud_services.h"

TVO_SceneHandle* VO_SceneHandle = nullptr;

namespace {

// The battle zones of the last scene map, kept for the next one.
TKeptBuffer<BattleZone> keptZones;

// The numbers of the scene-picture archives in the order they are opened; lookups go from 12 down to 2.
constexpr int kPictureArchiveNumbers[] = {12, 11, 10, 9, 8, 7, 6, 5, 4, 2, 3};
// The scene archives in the order they are opened; lookups go from the last to the first.
constexpr const char* kSceneArchiveNames[] = {
    "dat\\WSG.dat",  "dat\\WSG2.dat", "dat\\WSG3.dat", "dat\\WSG4.dat",  "dat\\WSG5.dat",  "dat\\WSG6.dat",
    "dat\\WSG7.dat", "dat\\WSG8.dat", "dat\\WSG9.dat", "dat\\WSG10.dat", "dat\\WSG11.dat", "dat\\WSG99.dat"};

// Battle maps 11311 and 11314 swap places except in battles of this kind and id range.
constexpr int32_t kSwapKeepingBattleKind = 3;
constexpr uint32_t kSwapKeepingFirstBattle = 5609;
constexpr uint32_t kSwapKeepingLastBattle = 5708;

// The winter scenes, where carrying the winter token forces snow.
constexpr int32_t kFirstWinterScene = 10804;
constexpr int32_t kLastWinterScene = 10852;
constexpr int32_t kWinterToken = 60547;
constexpr int32_t kSnowKind = 1;
constexpr int32_t kForcedSnowIntensity = 3;

constexpr size_t kLayer3 = 1;  // index of layer 3 in the layer arrays

bool BattleRunning() {
  return BattleServices != nullptr && BattleServices->InBattle();
}

// Forces snow in the winter scenes while the own character carries the token; outside them a forced
// snow ends and the switch it saved comes back. The switch is saved only when no forced snow runs
// yet: a second winter map would otherwise save the forced "on" and lose the player's own setting.
void ApplyWinterRule() {
  if (qo_SceneCtrl == nullptr) return;
  Tqo_SceneCtrl& scene = *qo_SceneCtrl;
  const int32_t ownScene = ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
  if (ownScene >= kFirstWinterScene && ownScene <= kLastWinterScene &&
      ActorServices->TestItemCount(kWinterToken, 0, 1)) {
    if (scene.ForcedSnow == 0) scene.ForcedSnow = scene.WeatherOn != 0 ? 1 : 2;
    CreateMapWeather();
    scene.WeatherOn = 1;
    B_WeatherManager->SetWeather(kSnowKind, kForcedSnowIntensity);
  } else if (scene.ForcedSnow != 0) {
    if (scene.ForcedSnow == 1) scene.WeatherOn = 1;
    if (scene.ForcedSnow == 2) scene.WeatherOn = 0;
    ApplyMapWeather(ownScene);
    scene.ForcedSnow = 0;
  }
}

// Entry names have at least four characters: shorter ids get zeros in front.
std::string PaddedSceneId(const std::string& text) {
  return text.size() < 4 ? std::string(4 - text.size(), '0') + text : text;
}

// A coordinate moved by `delta`, kept inside 0..65535.
uint16_t Shifted(uint16_t value, int32_t delta) {
  return static_cast<uint16_t>(std::clamp<int32_t>(value + delta, 0, std::numeric_limits<uint16_t>::max()));
}

}  // namespace

TVO_SceneHandle::TVO_SceneHandle()
    : WalkGrid(static_cast<size_t>(kWalkGridSide) * kWalkGridSide),
      PackedWalkGrid(static_cast<size_t>(kWalkGridSide) * kPackedRowBytes),
      Zones(keptZones.Take(kMaxBattleZones)) {
  pictureArchives_.reserve(std::size(kPictureArchiveNumbers) + 1);
  pictureLookup_.reserve(std::size(kPictureArchiveNumbers) + 1);
  sceneArchives_.reserve(std::size(kSceneArchiveNames));
  for (int number : kPictureArchiveNumbers) {
    pictureArchives_.push_back(std::make_unique<Tqo_MrgFile>(Format("pic\\Scene%d.mrg", number)));
  }
  for (int number = 12; number >= 2; --number) {
    const auto* at = std::find(std::begin(kPictureArchiveNumbers), std::end(kPictureArchiveNumbers), number);
    pictureLookup_.push_back(
        pictureArchives_[static_cast<size_t>(at - std::begin(kPictureArchiveNumbers))].get());
  }
  // The shared scene pictures are searched last.
  pictureArchives_.push_back(std::make_unique<Tqo_MrgFile>("pic\\ScenePic.mrg"));
  pictureLookup_.push_back(pictureArchives_.back().get());
  Ground = std::make_unique<TGroundHandle>();
  for (const char* name : kSceneArchiveNames) sceneArchives_.push_back(std::make_unique<Tqo_MrgFile>(name));
  for (std::vector<TElmHandle>& layer : layers_) {
    layer.reserve(kMaxLayerElements);
    for (int32_t i = 0; i < kMaxLayerElements; ++i) layer.emplace_back(&pictureLookup_);
  }
}

TVO_SceneHandle::~TVO_SceneHandle() {
  const size_t written = std::min(zoneCellBytesWritten_, sizeof(BattleZone::cells));
  for (BattleZone& zone : Zones) {
    std::memset(static_cast<void*>(&zone), 0, offsetof(BattleZone, cells) + written);
  }
  keptZones.GiveCleared(std::move(Zones));
}

TElmHandle& TVO_SceneHandle::Element(int32_t layer, int32_t number) {
  CheckRange(layer, kFirstSceneLayer, kFirstSceneLayer + kSceneLayerCount - 1);
  CheckRange(number, 0, kMaxLayerElements - 1);
  return layers_[static_cast<size_t>(layer - kFirstSceneLayer)][static_cast<size_t>(number)];
}

const TElmHandle& TVO_SceneHandle::Element(int32_t layer, int32_t number) const {
  return const_cast<TVO_SceneHandle*>(this)->Element(layer, number);
}

uint16_t TVO_SceneHandle::ElementCount(int32_t layer) const {
  CheckRange(layer, kFirstSceneLayer, kFirstSceneLayer + kSceneLayerCount - 1);
  return counts_[static_cast<size_t>(layer - kFirstSceneLayer)];
}

uint8_t& TVO_SceneHandle::WalkCell(int32_t row, int32_t column) {
  CheckRange(row, 0, kWalkGridSide - 1);
  CheckRange(column, 0, kWalkGridSide - 1);
  return WalkGrid[static_cast<size_t>(row) * kWalkGridSide + static_cast<size_t>(column)];
}

void TVO_SceneHandle::ResetElements() {
  for (std::vector<TElmHandle>& layer : layers_) {
    for (TElmHandle& element : layer) {
      element.State = 0;
      element.ClearPicture();
    }
  }
}

void TVO_SceneHandle::ClearZones() {
  ZoneCount = 0;
  for (BattleZone& zone : Zones) {
    zone.reserved = 0;
    zone.firstX = zone.firstY = zone.secondX = zone.secondY = 0;
    zone.unset1[0] = zone.unset1[1] = zone.unset2[0] = zone.unset2[1] = 0;
    const int32_t side = std::clamp(zone.side, 0, kMaxZoneSide);
    zoneCellBytesWritten_ =
        std::max(zoneCellBytesWritten_, static_cast<size_t>(side * side) * kZoneCellBytes);
    for (int32_t i = 0; i < side * side; ++i) {
      uint8_t* cell = zone.cells[i];
      cell[0] = cell[1] = cell[2] = 0;
      cell[3] = 1;
    }
  }
}

void TVO_SceneHandle::ExpandWalkGrid() {
  const int32_t rows = std::min<int32_t>(Rows, kMaxSceneRows);
  const int32_t columns = std::min<int32_t>(Columns, kMaxSceneColumns);
  for (int32_t r = 0; r < rows; ++r) {
    const uint8_t* packed = PackedWalkGrid.data() + static_cast<size_t>(r) * kPackedRowBytes;
    uint8_t* cells = WalkGrid.data() + static_cast<size_t>(r) * kWalkGridSide;
    for (int32_t c = 0; c < columns; ++c) cells[c] = (packed[c / 8] >> (c % 8)) & 1;
  }
}

Tqo_MrgFile* TVO_SceneHandle::FindSceneArchive(const std::string& padded, int32_t& entry) const {
  for (auto it = sceneArchives_.rbegin(); it != sceneArchives_.rend(); ++it) {
    entry = (*it)->IndexOfName(padded);
    if (entry >= 0) return it->get();
  }
  return nullptr;
}

bool TVO_SceneHandle::LoadScene(const std::string& idText) {
  std::string text = idText;
  if (text.empty() || text[0] != 'g') {
    int32_t sceneId = StrToInt(text);
    MapIdOfScene(sceneId);
    text = std::to_string(sceneId);
  } else if (!(BattleRunning() && BattleServices->BattleKind() == kSwapKeepingBattleKind &&
               BattleServices->BattleNumber() >= kSwapKeepingFirstBattle &&
               BattleServices->BattleNumber() <= kSwapKeepingLastBattle)) {
    if (text == "g11314") {
      text = "g11311";
    } else if (text == "g11311") {
      text = "g11314";
    }
  }
  if (!BattleRunning()) ApplyWinterRule();
  if (HudServices != nullptr) HudServices->ClearHallFlags();
  if (text == LoadedMapId) return true;

  const std::string padded = PaddedSceneId(text);
  int32_t entryNumber = -1;
  Tqo_MrgFile* archive = FindSceneArchive(padded, entryNumber);
  if (archive == nullptr) {
    // A missing or short scene archive leaves the scene empty (black): said once per map.
    if (padded != missingMapId_) {
      missingMapId_ = padded;
      // The scene archives missing or damaged are named by their own lines.
      WriteErrorLog(Format("Scene map %s is in no scene archive: the scene stays empty", padded.c_str()));
    }
    ResetElements();
    return false;
  }
  // The whole entry is read and checked before anything of the map in memory changes.
  SceneEntry entry;
  try {
    const int32_t size = archive->EntrySize(entryNumber);
    if (size > kMaxSceneEntryBytes) throw EReadError(Format("damaged scene map: %d bytes", size));
    TMemoryStream bytes;
    bytes.SetSize(static_cast<size_t>(size));
    archive->ReadEntry(entryNumber, bytes.Memory(), bytes.Bytes().size());
    entry = ReadSceneEntry(bytes);
  } catch (const Exception& e) {
    WriteErrorLog(
        Format("Scene map %s of %s refused: %s", padded.c_str(), archive->FileName().c_str(), e.what()));
    return false;
  }
  ResetElements();
  LoadedMapId = padded;
  Commit(entry);
  Ground->LoadGround(GroundName.str());
  Loaded = 1;
  ApplyPostLoadRules();
  return true;
}

std::string TVO_SceneHandle::ReadPictureArchiveNames() const {
  // Readable by archive number (2..12), then the shared archive.
  std::array<bool, 13> read{};
  for (size_t i = 0; i < std::size(kPictureArchiveNumbers); ++i)
    read[static_cast<size_t>(kPictureArchiveNumbers[i])] = pictureArchives_[i]->Readable();
  std::string names;
  const auto add = [&names](const std::string& name) { names += (names.empty() ? "" : ", ") + name; };
  for (int first = 2; first <= 12; ++first) {
    if (!read[static_cast<size_t>(first)]) continue;
    int last = first;
    while (last < 12 && read[static_cast<size_t>(last + 1)]) ++last;
    if (last - first >= 2) {
      add(Format("pic\\Scene%d.mrg .. pic\\Scene%d.mrg", first, last));
    } else {
      for (int number = first; number <= last; ++number) add(Format("pic\\Scene%d.mrg", number));
    }
    first = last;
  }
  if (SharedPictureArchive()->Readable()) add("pic\\ScenePic.mrg");
  return names;
}

void TVO_SceneHandle::Commit(const SceneEntry& entry) {
  const SceneEntryHeader& h = entry.header;
  int32_t missingPictures = 0;
  std::string firstMissing;
  GroundName = h.groundName;
  MapWidth = h.mapWidth;
  MapHeight = h.mapHeight;
  Rows = h.rows;
  Columns = h.columns;
  std::copy(entry.packedRows.begin(), entry.packedRows.end(), PackedWalkGrid.begin());
  ExpandWalkGrid();

  for (size_t layer = 0; layer < layers_.size(); ++layer) {
    const std::vector<SceneElementEntry>& records = entry.layers[layer];
    counts_[layer] = static_cast<uint16_t>(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
      const SceneElementEntry& r = records[i];
      TElmHandle& element = layers_[layer][i];
      element.FrameInterval = r.frameInterval;
      element.PictureName = r.pictureName;
      element.FrameWidth = r.frameWidth;
      element.FrameHeight = r.frameHeight;
      element.X = r.x;
      element.Y = r.y;
      element.Spare = r.spare;
      element.SortRow = r.sortRow;
      element.AnimationMode = r.animationMode;
      element.FrameCount = r.frameCount;
      element.ExtraWidth = r.extraWidth;
      element.ExtraHeight = r.extraHeight;
      const std::string name = element.PictureName.str();
      if (!element.LoadPicture(name) && !name.empty() && missingPictures++ == 0) firstMissing = name;
    }
  }
  if (missingPictures > 0) {
    // A missing scene picture archive leaves holes in the scene: one line for the whole map. It names
    // the archives that were read; one that could not be read was named in its own line already.
    const std::string read = ReadPictureArchiveNames();
    WriteErrorLog(read.empty()
                      ? Format("Scene map %s: %d pictures are missing, as no scene picture archive "
                               "could be read; the first \"%s\"",
                               LoadedMapId.c_str(), missingPictures, firstMissing.c_str())
                      : Format("Scene map %s: %d pictures are in none of the scene picture archives "
                               "read (%s), the first \"%s\"",
                               LoadedMapId.c_str(), missingPictures, read.c_str(), firstMissing.c_str()));
  }

  ClearZones();
  ZoneCount = static_cast<int32_t>(entry.zones.size());
  for (size_t z = 0; z < entry.zones.size(); ++z) {
    const SceneZone& source = entry.zones[z];
    BattleZone& zone = Zones[z];
    zone.firstX = source.head.firstX;
    zone.firstY = source.head.firstY;
    zone.secondX = source.head.secondX;
    zone.secondY = source.head.secondY;
    zone.side = source.head.side;
    std::memcpy(zone.cells, source.cells.data(), source.cells.size());
    zoneCellBytesWritten_ = std::max(zoneCellBytesWritten_, source.cells.size());
  }
}

// After a load: elements of the maps 9900..9904 get their sub-frame heights (and on 9900 the
// pictures "990009" move up by 20); on the land-plot maps two kinds of upright pieces move into place.
// Ground names that are no number (battle maps are "g...") take no rule.
void TVO_SceneHandle::ApplyPostLoadRules() {
  const std::string name = GroundName.str();
  int32_t map = 0;
  if (name.starts_with('g') || !TryTextToInt(name, map)) return;
  if (map >= 9900 && map <= 9904) {
    for (size_t layer = 0; layer < layers_.size(); ++layer) {
      for (size_t i = 0; i < counts_[layer]; ++i) {
        TElmHandle& element = layers_[layer][i];
        const std::string picture = element.PictureName.str();
        if (map == 9900 && picture == "990009") element.Y = Shifted(element.Y, -20);
        element.SubFrameHeight = element.FrameHeight;
        if (picture.starts_with("9901")) element.SubFrameHeight /= picture == "990107" ? 2 : 4;
      }
    }
  }
  if ((map >= 21000 && map <= 21009) || (map >= 22000 && map <= 22006)) {
    for (size_t i = 0; i < counts_[kLayer3]; ++i) {
      TElmHandle& element = layers_[kLayer3][i];
      const std::string picture = element.PictureName.str();
      if (picture == "2100008") {
        element.X = Shifted(element.X, -60);
        element.Y = Shifted(element.Y, 20);
      } else if (picture == "2100602") {
        element.X = Shifted(element.X, 7);
        element.Y = Shifted(element.Y, 2);
      }
    }
  }
}
