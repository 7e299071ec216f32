// The two effects laid over the battle scene on top of the art animations: the combined-skill light
// (TZEB_CooperateLight) and the art-trigger show (TZEB_PureShow) with its picture holder TMyImage1 and
// the 500-entry show table.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/timers.h"
#include "platform/rect.h"

class TKImage;
class Tqo_Mem8bit;
class Tqo_MrgFile;
class Tqo_PlainPic;

// A picture of the martial-arts archives and the part of it to draw.
class TMyImage1 {
 public:
  // Looks the entry up in pic\KongFu2.mrg, 9, 8, 7, 6, 5, 4, 3 and pic\KongFu.mrg (those open) and
  // decodes it from the first that holds it; the picture stays nullptr without a match.
  explicit TMyImage1(std::string_view name);
  ~TMyImage1();
  TRect source{};
  std::unique_ptr<Tqo_Mem8bit> picture;
};

// The martial-arts archives pic\KongFu.mrg (1) … pic\KongFu9.mrg (9) that the catalogue keeps open, for
// TMyImage1; nullptr for one that is not open. Set by the catalogue (empty: none open).
extern Tqo_MrgFile* (*ArtPictureArchiveHook)(int32_t number);

class TZEB_CooperateLight {
 public:
  // Restarts the light as kind 0 (17 frames of 180 × 180 from "383" of pic\KongFu6.mrg) or kind 1
  // (8 frames of 80 × 80 from "399" of pic\KongFu7.mrg), from frame 0.
  void Start(uint8_t lightKind);
  // One frame onto the work picture; after the kind's last frame the light frees itself (the global
  // becomes nullptr). A light whose strip is missing ends at once without drawing.
  void Draw(Tqo_PlainPic& target);
  static int32_t FrameCountOf(uint8_t lightKind) { return lightKind == 0 ? 17 : 8; }

  std::unique_ptr<Tqo_Mem8bit> picture;
  std::unique_ptr<TvoTime> timer;
  uint8_t frame = 0;
  TRect source{};
  bool active = false;
  int32_t x = 0, y = 0;
  uint8_t kind = 0;

 private:
  void Advance();
};

// The light running now, or nullptr.
extern TZEB_CooperateLight* ZEB_CooperateLight;
// The battle message receiver's light: kind 0, only when no light runs.
void StartCombinedSkillLight();
// The combatant drawing's light: kind 1 at (x − 40, y − 100) of the combatant's point, restarting a
// running light.
void StartPartnerLight(int32_t x, int32_t y);
// The scene drawing's step after the battle picture: draws the light while it exists.
void DrawCooperateLight(Tqo_PlainPic& target);

// One entry of the show table: a fighter whose art-trigger show runs and its frame.
struct ArtShowEntry {
  int32_t fighterId = 0;  // 0: free
  int32_t frame = 0;
};
constexpr int32_t kArtShowEntries = 500;
// The catalogue's show table; it outlives the show and every battle.
extern std::array<ArtShowEntry, kArtShowEntries> ArtShowTable;
// Frees the show table's entry of a fighter (id and frame counter back to 0); nothing for id 0 or a
// fighter without an entry.
void ResetArtShowEntry(int32_t fighterId);

// The art-trigger bytes of a fighter that the show reads and clears: code A, the second code A2 and the
// inner-art code B.
struct ArtTriggerCodes {
  uint8_t a = 0;
  uint8_t a2 = 0;
  uint8_t b = 0;
};

class TZEB_PureShow {
 public:
  TZEB_PureShow();
  ~TZEB_PureShow();
  // The show of one fighter in mode 2 (code A) or 3 (code B) at its screen point; draws the strip and
  // the flashing label onto the work picture, and clears the codes after the 17th frame.
  void Draw(int32_t mode, int32_t x, int32_t y, int32_t fighterId, ArtTriggerCodes& codes,
            Tqo_PlainPic& target);
  static std::string LabelOfCode(int32_t code);
  static bool HasFighter(int32_t fighterId);
  static void AddFighter(int32_t fighterId);

  std::unique_ptr<TvoTime> timer;
  std::unique_ptr<TMyImage1> image;  // "048"

 private:
  void Step(ArtShowEntry& entry);
};

extern TZEB_PureShow* ZEB_PureShow;
// Makes the show when none exists (LoadArtEffect does, for every art animation prepared).
void EnsurePureShow();
// Frees the show (the battle state's end); nothing when none exists. The table keeps its entries.
void ReleasePureShow();

// The built-in art-trigger names (entries 0..20) and inner-art names (entries 0..14).
std::string ArtTriggerName(int32_t entry);
std::string InnerArtName(int32_t entry);

// An art picture for the battle state's effect pictures, from the art archives that are open.
std::unique_ptr<TKImage> LoadArtImage(const std::string& name);
