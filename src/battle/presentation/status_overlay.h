// The status and result overlay of the battle screen (TMyImage.DrawStatusOverlay on the sheet "Chip2"):
// the controlled fighter's special-art pictures, the test account's diagnostic block, the timed text,
// the result line with its leave hint and gains, the event countdowns and the watcher's line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TMyImage;
class TQM_Fight;

// What the overlay reads outside the battle: the own role's game-master flag, learning points and
// combat experience, and the own person's scene.
struct TStatusOverlayFacts {
  bool gameMaster = false;
  int32_t sceneNumber = 0;
  int32_t learningPoints = 0;
  int64_t combatExperience = 0;
};
// The facts of the running game (nothing without an own role).
TStatusOverlayFacts OwnStatusOverlayFacts();

// One line of the overlay: a battle text of kind 1 (line height 15) at (x, y) in a colour.
using TStatusTextWriter = std::function<void(int32_t x, int32_t y, const std::string& text, uint16_t colour)>;

// The overlay of one frame over `fight`, on the sheet `chip` ("Chip2", whose frame counter makes the
// blinking texts blink), with the director's pictures. Its one effect on the battle: a result ending in
// 11 or 22 whose 15 seconds have run out forces the result check (JudgeOutcome) on every frame. Effect
// pictures that server values would pick outside 1..16 are not drawn.
void DrawStatusOverlay(TQM_Fight& fight, const TMyImage& chip, const TStatusOverlayFacts& facts,
                       const TStatusTextWriter& write);

// Fills the status overlay's step of the battle screen (BattleScreenSteps.StatusOverlay).
void InstallStatusOverlay();
