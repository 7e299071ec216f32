// Tqo_ManManager: the persons of the current scene with the own person among them: finding, adding and
// removing persons, the scene change that keeps the own person's state, the per-tick step, the school
// and guild names of the player records, name cleaning, and the pictures all persons share.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "actors/persons/walk_paths.h"
#include "common/short_string.h"

class Tqo_Man;
class Tqo_Mem8bit;
class Tqo_PlainPic;

// One flash animation of the shared table.
struct TFlashAnimation {
  std::unique_ptr<Tqo_Mem8bit> picture;
  uint8_t count = 0;
  uint8_t mode = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint32_t time = 0;
};

// The own person's horse kept across one scene change (into or out of the horse-keeping scene).
struct TCarriedHorse {
  uint8_t kind = 0;
  ShortString<10> name{};
  int32_t value32 = 0;
  uint16_t value16 = 0;
  uint8_t ownByte = 0;
  uint8_t carried = 0;
  uint8_t riding = 0;
};

// The own person's running skill effect, copied as it stands across a scene change.
struct TSavedSkillEffect {
  uint32_t offsetX = 0;
  uint32_t offsetY = 0;
  uint32_t effectId = 0;
  uint32_t start = 0;
  uint8_t variant = 0;
  uint32_t duration = 0;
  uint32_t running = 0;
};

class Tqo_ManManager {
 public:
  static constexpr int32_t kCapacity = 2800;

  Tqo_ManManager();
  ~Tqo_ManManager();
  Tqo_ManManager(const Tqo_ManManager&) = delete;
  Tqo_ManManager& operator=(const Tqo_ManManager&) = delete;

  // Slot of the person with the id (0..top-1, first match), -1 when absent.
  int32_t IndexOfId(int32_t id) const;
  // The person of a slot; null outside 0..top-1 and for an empty slot.
  Tqo_Man* GetMan(int32_t slot) const;
  // The most ids CollectNearbyIds writes: the most any caller sends behind its count byte.
  static constexpr size_t kMaxNearbyIds = 250;
  // The person with the id; null when absent.
  Tqo_Man* FindMan(int32_t id) const;
  // The slot of the person with the id, made when absent; -1 when all slots are taken.
  int32_t FindOrAddMan(int32_t id);
  // Removes the person: its following child goes, it leaves its team, and nothing refers to it afterwards.
  void RemoveMan(int32_t id);
  // Keeps the own person's carried state and removes every person.
  void LeaveScene();
  // Makes the own person at (x, y) and gives it back its kept state; returns it (null when the table is
  // full).
  Tqo_Man* EnterScene(int32_t x, int32_t y);
  // The per-tick step: shared animation frames, every person's walk, the pending multi-leg walk.
  void Update();
  int32_t GetOwnWalkDirection() const;
  static std::string FactionNameOf(uint16_t factionId);
  static std::string OrgNameOf(uint16_t orgId);
  void RefreshFactionNames();
  void RefreshOrgNames();
  static std::string CleanName(std::string_view name);
  // An 8-bit picture of an archive entry with its key colour on; empty when the archive or the entry is
  // missing or broken.
  static std::unique_ptr<Tqo_Mem8bit> LoadSharedPicture(const std::string& archiveName,
                                                        const std::string& entryName);
  // The mark over a player who expects a child: shown (15 s, restarted by every call) when the person is
  // in the scene, hidden by slot.
  void ShowExpectingMark(int32_t id);
  void HideExpectingMark(int32_t slot);

  // --- Hit effects and the rising spiral of two persons (person_effects.cpp). The slot operations do
  //     nothing for an empty slot.
  void ShowHitEffectA(int32_t slot);
  void ShowHitEffectB(int32_t slot);
  void StartSpiral(int32_t slot);
  void JoinSpiral(int32_t firstId, int32_t secondId);
  void EndSpiral(int32_t firstId, int32_t secondId);
  void CancelSpiral(int32_t slot);
  // The eight spiral points of the person around the view point (x, y) at distance 30.
  void SetSpiralPoints(int32_t slot, int32_t x, int32_t y);
  // The own character's spirit (body models with the high bit) or energy goes to 0 when its spiral ends.
  static void ClearOwnSpiralValue();

  // --- The own person's leap on the tile map (leap.cpp).
  // The leap value of the own character's lightness art, 0 (with a ticker notice) when too low.
  int32_t LeapLevel() const;
  // The leap range in 16-pixel cells (computed once per leap); leap mode ends when it comes out 0.
  int32_t ComputeLeapRange();
  // The glowing cells the own person can leap to, added onto the scene picture.
  void DrawLeapRange(int32_t viewLeft, int32_t viewTop, Tqo_PlainPic& canvas);
  // The click that chooses the leap target (map point); sends the leap when it lies within range.
  void LeapTo(int32_t x, int32_t y);

  // --- The own person's walk requests (a click, by scene mode, or a team member's walk order), the
  //     legs that follow as it stops, and the reachability test (walk_requests.cpp).
  void WalkOnTileMap(int32_t x, int32_t y);
  void WalkOnSceneMap(int32_t x, int32_t y);
  void WalkOnSea(int32_t x, int32_t y);
  void MemberWalkOnTileMap(int32_t x, int32_t y);
  void MemberWalkOnSceneMap(int32_t x, int32_t y);
  void WalkOnDiamond(int32_t x, int32_t y);
  void MemberWalkOnDiamond(int32_t x, int32_t y) { WalkOnDiamond(x, y); }
  // The next leg of the pending walk once the own person stands (the per-tick step's last work).
  void ContinueWalk();
  // A placed map object takes the 16-pixel cell.
  static bool IsCellTakenByObject(int32_t column, int32_t row);
  // Whether the person (by id, or the person itself) can be reached on foot from the own person.
  bool CanReach(int32_t personId) const;
  bool CanReachMan(const Tqo_Man& person) const;

  // --- Persons in the frame's draw list, and the persons around the own person
  //     (persons_draw_list.cpp).
  void AddPersonsToDrawList(int32_t viewLeft, int32_t viewTop);
  void AddCartPassengersToDrawList(int32_t viewLeft, int32_t viewTop);
  int32_t AddShipCrewToDrawList(int32_t viewLeft, int32_t viewTop);
  // Writes the ids of up to kMaxNearbyIds other persons near the own person (never more than `ids`
  // holds) and returns their count.
  uint8_t CollectNearbyIds(std::span<int32_t> ids) const;

  int32_t Count() const { return count_; }
  int32_t Top() const { return top_; }
  Tqo_Man* OwnPerson() const { return ownPerson_; }

  // --- Kept across a scene change.
  int32_t SavedSpeed = 0;
  // The pending multi-leg walk of the own person: -1 or 0 none, else the next leg.
  int32_t PathIndex = -1;
  int32_t PathGoalX = 0;
  int32_t PathGoalY = 0;
  int32_t PathOriginColumn = 0;
  int32_t PathOriginRow = 0;
  TWalkLegs PathLegs;  // where the pending walk's legs wait
  uint32_t SavedLightKind = 0;
  uint32_t SavedLightStart = 0;
  uint32_t SavedLightDuration = 0;
  int32_t SavedFirstCartKind = 0;
  TSavedSkillEffect SavedSkillEffect;
  int32_t SavedMercenary = 0;
  int32_t SavedPetKind = 0;

  // --- Shared pictures.
  std::array<int32_t, 8> SharedPictureIds{};  // "fgt001", "anm001", "anm014", "anm008", "anm012", "anm021",
                                              // "seaf68", "anm022"
  std::unique_ptr<Tqo_Mem8bit> KingPicture;
  std::unique_ptr<Tqo_Mem8bit> KingsPicture;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 6> AuraPictures;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 7> EffectPictures;
  std::unique_ptr<Tqo_Mem8bit> HeartPicture2;
  std::unique_ptr<Tqo_Mem8bit> HeartPicture1;
  std::unique_ptr<Tqo_Mem8bit> ExpectingPicture;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 6> GodPictures;
  std::array<TFlashAnimation, 7> Flashes;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 14> FlashPictures;  // numbers 1..14 at 0..13
  std::array<std::unique_ptr<Tqo_Mem8bit>, 10> MarkPictures;   // numbers 1..10 at 0..9
  // The damage digit pictures, one per damage colour (numbers 1..14 at 1..14): 15 x 15 cells, row 0 plus,
  // row 1 minus, rows 2..11 the digits 0..9. Nothing loads them yet; while empty the battle writes its
  // numbers with the glyphs.
  std::array<std::unique_ptr<Tqo_Mem8bit>, 15> DigitPictures;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 5> FurtherPictures;
  int32_t OrgCrownPictureId = -1;

  // --- Animation frames of the shared pictures, each with the tick of its last change.
  int32_t CommonFrame = 0;
  uint32_t CommonFrameTick = 0;
  std::array<int32_t, 3> AuraFrames{5, 5, 5};
  std::array<uint32_t, 3> AuraFrameTicks{};
  int32_t UnionFrame = 1;
  uint32_t UnionFrameTick = 0;
  int32_t SecondCommonFrame = 0;
  uint32_t SecondCommonFrameTick = 0;

  TCarriedHorse CarriedHorse;
  std::unique_ptr<Tqo_PlainPic> LeapHighlight;  // 16 x 16 of colour value 520
  uint8_t LeapMode = 0;
  uint8_t LeapRange = 0;
  uint32_t LastShotKind = 0;
  // --- roles: what the persons' effects share: the seven status-effect strips (picture, frames side by
  // side or one below the other, frame size, step period, frame count) and the head-icon strips.
  struct TStatusEffectKind {
    std::shared_ptr<Tqo_Mem8bit> strip;
    bool vertical = false;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t period = 100;
    int32_t frames = 1;
  };
  std::array<TStatusEffectKind, 7> StatusEffectKinds{};
  std::vector<std::shared_ptr<Tqo_Mem8bit>> HeadIconStrips;
  // --- end roles

 private:
  // Frees the person of a slot (its following child first) and empties the slot.
  void FreeSlot(int32_t slot);
  void AdvanceSharedFrames(uint32_t now);

  std::array<std::unique_ptr<Tqo_Man>, kCapacity> slots_;
  Tqo_Man* ownPerson_ = nullptr;
  int32_t count_ = 0;
  int32_t top_ = 0;
};

// The persons of the scene while the world stage runs; null otherwise.
extern Tqo_ManManager* qo_ManManager;

// The own person of the scene; null while there is no persons manager or no own person in it.
Tqo_Man* OwnPersonOrNull();
// Whether `id` is the own person's id (false without an own person).
bool IsOwnPersonId(int32_t id);

// Row `row` of a sheet of width × height frames of the persons' shared pictures added onto the frame
// canvas at (x, y) with the key colour left out; nothing for a missing sheet or a row beyond it.
void PasteSheetFrame(const Tqo_Mem8bit* sheet, int32_t x, int32_t y, int32_t width, int32_t height,
                     int32_t row);
