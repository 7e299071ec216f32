// The ship control window TDox_CtrlBoat: the panel that stands in for the control panel while the own
// character is aboard a ship at sea, with the crew model behind it (crew slots, stations, the own
// station flags, supplies, ammunition, durability and propulsion), the helm, the gun and the talk line.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/game_texts.h"
#include "features/sea/ship_tables.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;
class TDox_Editor;
class TDox_DlgButton;
class TDox_ChannelPop;
class TDox_TimeBar;
class TDox_WorkerPop;

// The supplies, indexed 1..8: provisions, sailors, then ammunition types 1..6 (type n is supply n + 2).
extern const TextTable<1, 8> SupplyItemNames;
// The eight ship commands' names (1..8) and the five stations' names (1..5).
extern const TextTable<1, 8> ShipCommandNames;
extern const TextTable<1, 5> ShipStationNames;
// The place, size and picture of command button 1..8 on the ship panels (the control window and the
// ship-line talk panel); entry 0 is empty.
struct TShipCommandPlace {
  int32_t x, y, size;
  const char* picture;
};
extern const std::array<TShipCommandPlace, 9> ShipCommandPlaces;

// Draws a text of the sea windows in screen coordinates: `text` colour on `back`, a back of 0 leaving the
// cells transparent.
void SeaText(int32_t x, int32_t y, uint16_t text, uint16_t back, int32_t wrap, int32_t lineHeight,
             const std::string& value);
// The hover and key hints of the sea panels: a yellow box with dark text.
constexpr uint16_t kSeaHintBack = 0xFFE0;
constexpr uint16_t kSeaHintText = 0x0841;

// The landing scene of a sea scene (9801, 9804, 9812, 9813, 9823); 0 for any other scene.
int32_t LandingPoint(int32_t seaScene);
// The boarding battle number for the own ship's class and the other ship's class (classes 1..8).
int32_t BoardingBattleNumber(uint8_t ownClass, uint8_t otherClass);

// One crew member or station entry: a person id (0 empty), the person's name and a job byte (a mast
// entry holds its sail frame there).
struct TDox_Sailor {
  int32_t id = 0;
  std::string name;
  uint8_t job = 0;
};

// One record of the mast table: the worker, the mast angle in degrees and the strength.
struct TDox_MastRecord {
  int32_t workerId = 0;
  int16_t angle = 0;
  uint8_t strength = 0;
};

class TDox_CtrlBoat : public Tqo_Form {
 public:
  static constexpr int32_t kCrewSlots = 7;
  static constexpr int32_t kMasts = 4;
  static constexpr int32_t kMastRecords = 5;
  static constexpr int32_t kAmmoTypes = 6;
  static constexpr uint16_t kNoWind = 0xFFFF;

  // Place (0, 442), 800 × 158; its controls, the part table of "dat\ShipItem.dat", the channel pop-up
  // (owner kind 2) and the crew pop-up, both registered.
  TDox_CtrlBoat();
  ~TDox_CtrlBoat() override;
  TDox_CtrlBoat(const TDox_CtrlBoat&) = delete;
  TDox_CtrlBoat& operator=(const TDox_CtrlBoat&) = delete;

  void Focus();

  // --- Commands, the armed clicks and the keys.
  void RunCommand(int32_t command);
  void BoardTargetClick();
  void AidTargetClick();
  void LandTargetClick();
  // The repair question answered (OK sends 156/23 with the room).
  void RepairAnswer(bool ok, int32_t room);
  // The ship keys; true when the key ends here (the window itself holds the focus).
  bool HandleShipKey(uint16_t key);
  void KeyDown(uint16_t key, TShiftState shift) override;

  // --- The talk line.
  void OpenChannelList();
  void SetWhisperTarget(int32_t playerId);
  void SetWhisperTargetByName(const std::string& name);
  void SelectChannel(int32_t index);
  void SetChannel(int32_t index);

  // --- The helm.
  void TurnLeft();
  void TurnRight();
  void ApplyHeading();
  void CancelHeading();
  // The helm heading h after the wind of sector `windSector` (0..8).
  static uint8_t EffectiveHeading(uint8_t h, uint8_t windSector);
  // The heading (1..16) whose angle range holds `angle`.
  static uint8_t HeadingOfAngle(int32_t angle);
  static int32_t HeadingAngle(uint8_t heading);
  // The wind sector (0..8) of a wind angle; the effective heading follows.
  void SetWindAngle(uint16_t angle);
  static uint8_t WindSectorOf(uint16_t angle);

  // --- The gun.
  void Aim();
  void LoadGun();
  void PreviousAmmo();
  void NextAmmo();
  void SelectFirstAmmo();
  void ConsumeAmmo(uint8_t type);
  void StartGunFlash();
  // The own gun number (gun job − 9), 0 or less without a gun.
  int32_t OwnGunNumber() const;

  // --- Voyage and boarding.
  void StartBoardingBattle(int32_t firstId, int32_t secondId);
  // The ship rests at anchor (a battle starts): anchor flag 1, the anchor command's hint "起锚".
  void MarkAnchored();
  void CloseWindow();

  // --- The crew model (server messages of message 186 and the part list).
  void HandleShipMessage(const std::string& body);
  void LoadShipParts(const std::string& records);
  void RebuildStations();
  void BuildMastTable();
  void ComputePower();
  void ComputeMaxPower();
  void ResetSupplyTotals();
  void RemoveFromStations(int32_t id);
  int32_t FindCrewSlot(int32_t id) const;
  int32_t FindFreeCrewSlot() const;
  uint8_t ShipItemLoad(uint8_t code) const;
  std::string ShipItemName(uint8_t code) const;
  void PlaceCrewOnDeck();
  void LinkCrewToShip();
  void UnlinkCrew();
  void RememberPosition();
  std::string BuildStationList() const;
  void SendStationList();
  // sin(angle°) after the table (-1..1 in hundredths), 0 outside 0..360.
  static double SineOfAngle(int32_t angle);
  // The own person is the captain (his id is the ship id).
  bool OwnIsCaptain() const;
  // The own station number (job 1..5 as it is, 10..16 − 9, 20..26 − 19, else 0) from the own crew slot.
  uint8_t OwnStationNumber() const;

  // --- Drawing.
  void Animate();
  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  // --- Window state.
  uint8_t anchorFlag = 1;
  uint8_t sailsFurled = 1;
  uint8_t rowing = 0;
  uint8_t helmHeading = 5;
  uint8_t effectiveHeading = 5;
  uint8_t currentHeading = 5;
  uint8_t shipPictureFrame = 1;
  uint8_t windSector = 0;
  uint16_t windAngle = kNoWind;
  uint8_t headingPending = 0;
  uint8_t selectedAmmo = 1;
  uint8_t ammoAvailable = 0;
  std::unique_ptr<TDox_TimeBar> loadingBar;
  uint8_t loading = 0;
  uint8_t gunGrade = 0;
  int32_t firingRange = 0;
  uint8_t shipClass = 1;
  int32_t rememberedX = 0;
  int32_t rememberedY = 0;
  uint8_t eventLatch = 0;
  // The ship last chosen for aid (the supplies window of the aid reads it).
  int32_t aidTarget = 0;
  uint8_t animationStep = 1;
  uint8_t secondAnimationStep = 1;
  uint8_t flashFrame = 0;
  uint16_t flashStepTime = 100;
  uint8_t blinkStep = 0;
  uint32_t lastAnimationTick = 0;
  uint32_t lastFlashTick = 0;
  uint32_t lastBlinkTick = 0;
  uint32_t hoverStartTick = 0;
  uint8_t hoverStation = 0;
  // The scene mode when the voyage started (a non-captain lands at its end only from mode 1).
  uint8_t voyageSceneMode = 0;

  // --- Crew and stations (index 0 unused).
  std::array<TDox_Sailor, kCrewSlots + 1> crew{};
  std::array<TDox_Sailor, kMasts + 1> masts{};
  std::array<TDox_Sailor, kCrewSlots + 1> gunDecks{};
  std::array<TDox_Sailor, kCrewSlots + 1> repairRooms{};
  std::array<TDox_Sailor, kCrewSlots + 1> standby{};
  std::array<TDox_MastRecord, kMastRecords + 1> mastTable{};
  int32_t mastRecordCount = 0;
  // The own station flags and jobs.
  bool helmsman = false;
  bool gunner = false;
  bool repairer = false;
  bool standbyFlag = false;
  uint8_t ownMastJob = 0;
  uint8_t ownGunJob = 0;
  uint8_t ownRepairJob = 0;

  // --- Ship parts.
  std::vector<std::string> partCodes;  // codes of classes 1, 2 and 5 as decimal texts, sorted
  std::vector<uint8_t> gunParts;       // class-2 codes: gun deck n has the n-th
  int32_t mastCount = 0;
  int32_t gunDeckCount = 0;
  int32_t repairRoomCount = 0;
  std::array<int16_t, 4> mastStrength{};  // 1..3
  std::array<int16_t, 4> mastExtra{};     // the class-6 parts in positions 1..3
  uint16_t provisionCapacity = 0;
  uint16_t sailorCapacity = 0;
  uint16_t ammoCapacity = 0;
  int16_t propulsionModifier = 0;

  // --- Supplies and readouts.
  uint16_t provisions = 0;
  uint16_t sailors = 0;
  std::array<uint16_t, kAmmoTypes + 1> ammo{};  // types 1..6
  int32_t ammoTotal = 0;
  uint16_t shownProvisions = 0;
  uint16_t shownSailors = 0;
  uint8_t fourthReadout = 0;
  uint16_t durability = 0;
  uint16_t maxDurability = 0;
  int32_t propulsion = 0;
  int32_t maxPropulsion = 0;

  // The window's own copy of "dat\ShipItem.dat".
  std::vector<ShipItemRecord> partTable;

  // --- Controls.
  std::array<Tqo_Button*, 9> commandButtons{};  // 1..8
  Tqo_Button* turnLeftButton = nullptr;
  Tqo_Button* turnRightButton = nullptr;
  Tqo_Button* confirmButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* aimButton = nullptr;
  Tqo_Button* loadButton = nullptr;
  Tqo_Button* previousAmmoButton = nullptr;
  Tqo_Button* nextAmmoButton = nullptr;
  Tqo_Button* channelListButton = nullptr;
  TDox_Editor* rangeEditor = nullptr;
  Tqo_Editor* talkLine = nullptr;
  TDox_DlgButton* channelButton = nullptr;
  TDox_ChannelPop* channelPop = nullptr;
  TDox_WorkerPop* workerPop = nullptr;

 protected:
  // The window takes the pointer below its top 30 pixels (the sails and the helm rise above the panel).
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;

 private:
  void ApplyShipMessage(const std::string& body);
  void ApplyCrewJobs(const std::string& body);
  void ApplySupplies(const std::string& body, size_t from);
  void StartVoyage();
  // The voyage start's last step: the pending action's work aboard goes on on the deck with pointer 22.
  void ResumeWorkAboard();
  void EndVoyage();
  void PersonLeaves(int32_t id);
  void MoveDeckCrew(int32_t id, int32_t x, int32_t y);
  void LoadPartTable();
  void ShowGunButtons(bool shown);
  void PaintHoverTexts(Tqo_MenuHandler& manager);
  void PaintStationHover(Tqo_MenuHandler& manager);
  uint8_t SailFrame() const;
  static bool IsSimplifiedLabels();
  // The cursor file as system cursor `slot` and the pointer of that kind, for the next targeted click
  // (no targeting mode: the click goes to the armed action).
  static void ShowShipCursor(int32_t slot, const char* path);
  // The window's state line of the --save-state file (shown, control panel, pointer kind, balls of type 1,
  // gun flash).
  void NoteState(const char* line = "ship-control") const;
};

// The crew windows the control window opens: the crew job window (mode 2), the boarding invitation with
// its guest list, and the supplies window (mode, body); and the close of the crew job window and the
// invitation when the window closes (the voyage is over or the ship left: their rows and guests belonged
// to it). The crew windows' installation sets these calls; an empty call does nothing.
struct TCtrlCrewWindows {
  std::function<void(uint8_t mode)> openCrewJobs;
  std::function<void()> openInvitation;
  std::function<void(const std::string& name)> addGuest;
  std::function<void(const std::string& name)> removeGuest;
  std::function<void()> reshowInvitation;
  std::function<void(uint8_t mode, const std::string& body)> openSupplies;
  std::function<void()> closeWithShip;
};
extern TCtrlCrewWindows CtrlCrewWindows;

// The one ship control window while the own character is aboard, nullptr otherwise.
extern TDox_CtrlBoat* dox_CtrlBoat;
// Makes the window (once), registers it with the window manager and focuses it.
TDox_CtrlBoat& EnsureCtrlBoat();
// Removes and frees the window; dox_CtrlBoat becomes nullptr.
void FreeCtrlBoat();
