// The battle director's pictures and its random table: the named battle pictures made from the ten
// battle archives each time the drawing surfaces are made and freed when they are released, the nine
// creature pictures made on the first voyage, and the 64 KB table of random bytes that the battle
// state's shared draws read (FightDat\RandomTab.Dat).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Tqo_MrgFile;

// A battle picture as the director keeps it: the picture cells TMyImage (my_image.h) are the one kind
// the program makes.
class TBattlePicture {
 public:
  virtual ~TBattlePicture() = default;
};

// Makes one picture by its entry name; `battleArchives` are the ten battle archives in the order of
// kBattleArchiveNames, null for one that is not open. Preset to the picture cells' maker
// (MakeBattleSheet, my_image.h); tests put their own.
using TBattlePictureMaker = std::function<std::unique_ptr<TBattlePicture>(
    const std::string& name, const std::vector<Tqo_MrgFile*>& battleArchives)>;
extern TBattlePictureMaker MakeBattlePicture;

inline constexpr int32_t kRandomTableRecords = 256;
inline constexpr int32_t kRandomTableRecordBytes = 256;

// The ten battle archives below the resource root, in their order.
inline constexpr size_t kBattleArchiveCount = 10;
extern const std::array<const char*, kBattleArchiveCount> kBattleArchiveNames;
// The names of the pictures LoadBattlePictures makes, in the order it makes them.
const std::vector<std::string>& BattlePictureOrder();
extern const std::array<const char*, 9> kCreaturePictureNames;
// The sixteen effect pictures by number: 1 "Twelve1", 2 "Twelve2", 3..10 "Twelve13".."Twelve20",
// 11 "Twelve12", 12..16 "Twelve21".."Twelve25"; empty for a number outside 1..16.
std::string EffectPictureName(int32_t number);

struct TBattlePictures {
  // The named pictures in the order of BattlePictureOrder.
  std::vector<std::unique_ptr<TBattlePicture>> Named;
  // The creature pictures, empty until a voyage needs them.
  std::array<std::unique_ptr<TBattlePicture>, 9> Creatures;
  // 256 records of 256 bytes; zero until loaded.
  std::array<uint8_t, kRandomTableRecords * kRandomTableRecordBytes> RandomTable{};

  // FightDat\RandomTab.Dat into the table: whole records only, at most the table's 256; a longer file's
  // rest is ignored with one line in the error log. A missing file changes nothing; a failing read
  // shows "RandomTab.Dat Error" and keeps what was read.
  void LoadRandomTable();
  // Opens the ten archives, makes every named picture and closes the archives again.
  void LoadBattlePictures();
  // Makes each creature picture whose slot is empty from FightPic\FightM.mrg.
  void LoadCreaturePictures();
  // Frees every picture, the creatures too.
  void FreeBattlePictures();
  // The table as a 256 x 256 square.
  uint8_t RandomTableByte(int32_t row, int32_t column) const;
  // The picture made under that name, null when none was.
  TBattlePicture* Picture(std::string_view name) const;
};

// The director's pictures and table: made with the director (CreateBattlePictures) and kept for the
// life of the program; null before.
extern TBattlePictures* BattlePictures;
void CreateBattlePictures();
void FreeBattlePictureStore();
// The main window's hooks of the drawing surfaces: the table, then the pictures; and their release.
void MakeBattleSurfaces();
void FreeBattleSurfaces();
