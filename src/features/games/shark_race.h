// TMox_SharkRace, the shark race (mini-game 59): the pet sharks of a race table swim the three course
// segments the server tells. A countdown behind the start gate, the swim-off, then the own shark followed
// through scrolling segments with the others placed by their distance, ranks and the distance to the
// finish, and at last the result list with the prize line. The race ends itself 7 s after the result.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/games/game_unit.h"
#include "ui/object.h"

class TMox_Ani;
class TMox_Num;
class Tqo_Mem8bit;
class Tqo_MrgFile;

// One racer.
struct TShark_Data {
  uint8_t segment = 0;  // 1..3 in the progress records
  std::string name;     // the shark's name
  uint8_t lane = 0;
  int32_t roleId = 0;
  int32_t colour = 0;  // 1 black, 2 blue, 3 green, 4 red
  double speed = 0;
  int32_t distance = 0;  // within the segment
  uint8_t quit = 0;
  uint8_t rank = 0;
};

class TMox_SharkRace : public TObject {
 public:
  static constexpr size_t kRacers = 5;
  static constexpr size_t kSegmentKinds = 5;  // 0 start, 1 deep water with branches, 2 deep, 3 shoal, 4 end
  static constexpr size_t kBuoys = 4;
  static constexpr size_t kBranches = 5;
  static constexpr int32_t kOriginX = 85;
  static constexpr int32_t kOriginY = 0;
  static constexpr int32_t kWidth = 630;
  static constexpr int32_t kHeight = 470;
  static constexpr uint32_t kEndAfterMs = 7000;
  // Phases.
  static constexpr uint8_t kCountdown = 1;
  static constexpr uint8_t kStart = 2;
  static constexpr uint8_t kRacing = 3;
  static constexpr uint8_t kFinished = 4;

  // The pictures of pic\MoxGame.mrg, the backgrounds, the gate, the buoys and the 5-second countdown.
  TMox_SharkRace();
  ~TMox_SharkRace() override;

  // Sub-codes 28, 31, 32, 33, 36 and 37 of message 172, the sub-code removed.
  void HandleMessage(uint8_t subCode, const std::string& data);
  void StartRace(const std::string& data);
  void StartSwim();
  void RacerQuits(const std::string& data);
  void Progress(const std::string& data);
  void Result(const std::string& data);
  void Jump(const std::string& data);
  void Bite(const std::string& data);

  void Update();
  void UpdateBranches();
  void StopAllSharks();
  void Paint();

  // The top y of a lane with `count` racers in a phase.
  static int32_t LaneY(int32_t lane, int32_t count, uint8_t inPhase);
  // The racer with the role id; -1 for none.
  int32_t RacerIndex(int32_t roleId) const;
  int32_t RacerCount() const { return static_cast<int32_t>(sprites.size()); }

  std::unique_ptr<Tqo_MrgFile> archive;
  std::unique_ptr<Tqo_Mem8bit> framePicture;  // "F_S_BF"
  std::unique_ptr<Tqo_Mem8bit> bitePicture;   // "F_S_AniF"
  std::array<TShark_Data, kRacers> racers;
  std::array<uint8_t, 3> segmentKinds{};
  std::unique_ptr<TMox_GameUnit> gate;
  std::array<std::unique_ptr<TMox_GameUnit>, kBuoys> buoys;
  std::vector<std::unique_ptr<TMox_GameUnit>> sprites;  // one per racer, in racer order
  std::vector<std::unique_ptr<TMox_Ani>> jumps;
  std::vector<std::string> resultLines;
  std::unique_ptr<TMox_Ani> bite;
  std::array<std::unique_ptr<TMox_GameUnit>, kSegmentKinds> backgrounds;
  std::array<std::unique_ptr<TMox_GameUnit>, kBranches> branches;
  uint8_t segmentKind = 0;
  uint8_t ownRacer = 0;
  std::unique_ptr<TMox_Num> countdown;
  uint8_t phase = kCountdown;
  int32_t shownDistance = 0;
  uint8_t ownRank = 0;
  uint32_t resultTick = 0;
  bool buoysPushed = false;
  int32_t pendingJump = -1;
  // Set when the race asked the scene to end it (the scene frees it afterwards).
  bool endRequested = false;

 private:
  // Phases 2 and 4: every racer swims left, drifting towards the middle while its left x exceeds
  // `driftFrom`; all stop once one reaches the field's left edge.
  void SwimLeft(int32_t driftFrom);
  void PushBuoys();
  void PlaceRacersAfterProgress();
  TMox_GameUnit* OwnSprite() const;
};

extern TMox_SharkRace* Mox_SharkRace;
