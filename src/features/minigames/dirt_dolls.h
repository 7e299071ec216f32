// Find the dirt dolls (scene game 23): six levels of small dolls hidden on a photograph, 3 more each
// level, found by clicks before the level's time runs out. All 18 of level 6 win; a missed limit loses.
// The game has no tick: Paint runs it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "features/minigames/scene_mini_game.h"
#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

class Tmav_FindDirtDollGame : public TSceneMiniGame {
 public:
  static constexpr int32_t kLevels = 6;
  static constexpr int32_t kMaxDolls = 18;
  static constexpr uint32_t kPauseMs = 10000;

  struct TDirtDoll {
    uint8_t kind = 0;  // which of the three doll pictures
    TRect hit;         // the picture is drawn at its top-left corner
    bool found = false;
  };

  Tmav_FindDirtDollGame();
  ~Tmav_FindDirtDollGame() override;

  void Paint() override;
  void MouseDown(int32_t button, int32_t x, int32_t y) override;
  // The next level, or the finish, once every doll of level `level` is found.
  void CheckLevel(int32_t level);
  // The background and the first `count` dolls not found yet.
  void DrawLevel(int32_t count);
  // One of the four light masks (kind 1..4) centred on (x, y) into the light map, while the own person
  // stands in the scene.
  static void PaintMarker(int32_t kind, int32_t x, int32_t y);
  // The highest level reached, 1..6.
  int32_t Level() const;
  // The level's limit and the end after losing it, in milliseconds since the level stamp.
  static uint32_t LevelLimit(int32_t level);
  static uint32_t LevelEnd(int32_t level);

  std::array<TDirtDoll, kMaxDolls> Dolls{};
  std::array<uint8_t, kLevels> Backgrounds{};  // 0..17 per level: entry "DDBG" + (number + 1)
  std::array<bool, kLevels> LevelReached{};
  uint8_t FoundInLevel = 0;
  bool Countdown = true;
  bool Play = false;
  bool Finished = false;
  bool Finishing = false;
  uint32_t LevelStamp = 0;
  uint32_t FinishStamp = 0;

 private:
  void PlaceDolls(int32_t count);
  void LoadBackground(int32_t level);

  std::unique_ptr<Tqo_PlainPic> background_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 3> dollPictures_;
};
