// The battle director's pictures and random table.
#include "battle/presentation/battle_pictures.h"

#include <algorithm>
#include <initializer_list>

#include "battle/presentation/my_image.h"
#include "common/format.h"
#include "common/logs.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/streams.h"

// Make calls through this variable, so another maker can be put in its place; while it is empty
// every picture comes out null.
TBattlePictureMaker MakeBattlePicture = MakeBattleSheet;
// Borrowed from picturesOwner: null until CreateBattlePictures runs and again after
// FreeBattlePictureStore.
TBattlePictures* BattlePictures = nullptr;

// An archive's place here is its position in OpenArchives and in the list handed to the picture
// maker, so a reordering must also update kFightMArchive.
const std::array<const char*, kBattleArchiveCount> kBattleArchiveNames = {
    "FightPic\\FightPic.mrg", "FightPic\\FightP2.mrg", "FightPic\\Chip2g.mrg", "FightPic\\Fight3t.mrg",
    "FightPic\\FightP3.mrg",  "FightPic\\FightM.mrg",  "Pic\\Tenth.mrg",       "Pic\\FightN.mrg",
    "Pic\\Twelve.mrg",        "Pic\\FightO.mrg"};

// Name k belongs to slot k of Creatures, both when loading and when looking up.
const std::array<const char*, 9> kCreaturePictureNames = {"Dinosaur", "Taco", "Taco1", "Taco2", "Taco3",
                                                          "Lizard",   "Wood", "Smoke", "Fire"};

namespace {

constexpr size_t kFightMArchive = 5;
std::unique_ptr<TBattlePictures> picturesOwner;

using TOpenBattleArchives = std::array<std::unique_ptr<Tqo_MrgFile>, kBattleArchiveCount>;

// The battle archives of the given positions that exist, each at its position; a missing one stays
// closed.
TOpenBattleArchives OpenArchives(std::initializer_list<size_t> positions) {
  TOpenBattleArchives open;
  for (const size_t k : positions) {
    const char* name = kBattleArchiveNames[k];
    const std::string path = ResolvePath(ResourceRoot, name);
    if (!DataFileExists(path)) continue;
    try {
      open[k] = std::make_unique<Tqo_MrgFile>(path);
    } catch (const Exception& e) {
      // An archive that fails to open is logged and its slot stays null, so the other archives
      // still load.
      WriteErrorLog(Format("battle archive %s: %s", name, e.what()));
    }
  }
  return open;
}

// Closed archives stay in the list as null pointers, which keeps each position the same as in
// kBattleArchiveNames. The pointers are borrowed, so the callers keep the opened array alive
// beside the list.
std::vector<Tqo_MrgFile*> Plain(const TOpenBattleArchives& open) {
  std::vector<Tqo_MrgFile*> plain;
  for (const auto& archive : open) plain.push_back(archive.get());
  return plain;
}

std::unique_ptr<TBattlePicture> Make(const std::string& name, const std::vector<Tqo_MrgFile*>& open) {
  return MakeBattlePicture ? MakeBattlePicture(name, open) : nullptr;
}

}  // namespace

namespace {

std::vector<std::string> MakePictureOrder() {
  std::vector<std::string> order = {
      "Chip2",   "Table2",   "bone",    "Obj0",     "092",    "048",    "110",    "TalkWin2",
      "T010",    "arrow1",   "aBone",   "B10200",   "B11200", "Table4", "217",    "Chip2g",
      "Table5a", "Table6a",  "Tiger",   "Bk916",    "Beast1", "Bar1",   "Break3", "Table7",
      "003",     "Table8",   "Table9",  "LifeBtn1", "Life05", "Life06", "Life07", "Table10",
      "KBut28",  "cwugon29", "Status9", "t00920",   "t00921", "t00922", "t00923"};
  for (int32_t k = 1; k <= 6; ++k) order.push_back(Format("nBArt%d", k));
  // The effect pictures: 1 and 2, 12 to 16, the table, 3 to 10, then 11 and the last one.
  order.insert(order.end(), {"Twelve1", "Twelve2"});
  // Numbers 12 to 16 are the names Twelve21 to Twelve25, and 3 to 10 further down are Twelve13 to
  // Twelve20.
  for (int32_t k = 21; k <= 25; ++k) order.push_back(Format("Twelve%d", k));
  order.push_back("Table30s");
  for (int32_t k = 13; k <= 20; ++k) order.push_back(Format("Twelve%d", k));
  order.insert(order.end(), {"Twelve12", "m9_004"});
  return order;
}

}  // namespace

// Maps an effect number to its name in the picture order: 3 gives Twelve13, 10 gives Twelve20, 12
// gives Twelve21 and 16 gives Twelve25. Numbers outside 1 to 16 give an empty name.
std::string EffectPictureName(int32_t number) {
  if (number < 1 || number > 16) return {};
  if (number <= 2) return Format("Twelve%d", number);
  if (number <= 10) return Format("Twelve%d", number + 10);
  if (number == 11) return "Twelve12";
  return Format("Twelve%d", number + 9);
}

// Built on the first call and then kept; slot k of Named holds the picture of name k, so loading
// and lookup must both use this list.
const std::vector<std::string>& BattlePictureOrder() {
  static const std::vector<std::string> order = MakePictureOrder();
  return order;
}

// A missing file leaves the table as it was, without a message.
void TBattlePictures::LoadRandomTable() {
  const std::string path = ResolvePath(ResourceRoot, "FightDat\\RandomTab.Dat");
  if (!DataFileExists(path)) return;
  try {
    TFileStream in(path, FileMode::OpenRead);
    // Whole division leaves out an incomplete record at the end of the file.
    const int64_t records = in.Size() / kRandomTableRecordBytes;
    if (records > kRandomTableRecords)
      WriteErrorLog(Format("RandomTab.Dat holds %lld records; the table takes the first %d",
                           static_cast<long long>(records), kRandomTableRecords));
    // The cap keeps the reads inside RandomTable when the file is longer.
    const int64_t wanted = std::min<int64_t>(records, kRandomTableRecords);
    // Records go straight into the table, so a read that fails midway leaves the earlier rows
    // filled.
    for (int64_t r = 0; r < wanted; ++r)
      in.ReadBuffer(RandomTable.data() + r * kRandomTableRecordBytes, kRandomTableRecordBytes);
  } catch (const Exception&) {
    ShowMessageBox("RandomTab.Dat Error");
  }
}

void TBattlePictures::LoadBattlePictures() {
  const TOpenBattleArchives open = OpenArchives({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  const std::vector<Tqo_MrgFile*> plain = Plain(open);
  Named.clear();
  // A picture that could not be made is still pushed, as null, because skipping it would shift
  // every later picture to the wrong name.
  for (const std::string& name : BattlePictureOrder()) Named.push_back(Make(name, plain));
}

void TBattlePictures::LoadCreaturePictures() {
  // Only empty slots are filled, so a repeated call keeps the creatures already made, and opens no
  // archive when none is missing.
  const bool anyMissing = std::any_of(Creatures.begin(), Creatures.end(), [](const auto& p) { return !p; });
  if (!anyMissing) return;
  const TOpenBattleArchives open = OpenArchives({kFightMArchive});
  const std::vector<Tqo_MrgFile*> plain = Plain(open);
  for (size_t k = 0; k < Creatures.size(); ++k)
    if (!Creatures[k]) Creatures[k] = Make(kCreaturePictureNames[k], plain);
}

// The random table stays loaded, but pointers handed out earlier by Picture are no longer valid.
void TBattlePictures::FreeBattlePictures() {
  Named.clear();
  for (auto& creature : Creatures) creature.reset();
}

// A row or column outside the table reads as 0; otherwise the rows lie one after another, so row
// 2, column 3 is byte 2 x kRandomTableRecordBytes + 3.
uint8_t TBattlePictures::RandomTableByte(int32_t row, int32_t column) const {
  if (row < 0 || row >= kRandomTableRecords || column < 0 || column >= kRandomTableRecordBytes) return 0;
  return RandomTable[static_cast<size_t>(row * kRandomTableRecordBytes + column)];
}

// The named pictures are searched before the creatures. Null means an unknown name, a picture not
// loaded or one that could not be made; the store keeps ownership of what it returns.
TBattlePicture* TBattlePictures::Picture(std::string_view name) const {
  const std::vector<std::string>& order = BattlePictureOrder();
  // The bound on Named matters before loading and after freeing, when it is empty while the order
  // is not.
  for (size_t k = 0; k < order.size() && k < Named.size(); ++k)
    if (order[k] == name) return Named[k].get();
  for (size_t k = 0; k < Creatures.size(); ++k)
    if (name == kCreaturePictureNames[k]) return Creatures[k].get();
  return nullptr;
}

void CreateBattlePictures() {
  // A second call keeps the existing store with its table and pictures.
  if (picturesOwner) return;
  picturesOwner = std::make_unique<TBattlePictures>();
  BattlePictures = picturesOwner.get();
}

void FreeBattlePictureStore() {
  // Cleared before the store is destroyed, so the shared pointer does not outlive it.
  BattlePictures = nullptr;
  picturesOwner.reset();
}

void MakeBattleSurfaces() {
  // Must come first, since the two loads go through BattlePictures. The creature pictures are not
  // loaded here but by LoadCreaturePictures.
  CreateBattlePictures();
  BattlePictures->LoadRandomTable();
  BattlePictures->LoadBattlePictures();
}

void FreeBattleSurfaces() {
  // The store itself stays, so MakeBattleSurfaces can fill it again; the check allows a call
  // before any store exists.
  if (BattlePictures != nullptr) BattlePictures->FreeBattlePictures();
}
