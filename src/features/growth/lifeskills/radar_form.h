// The prospecting radar Tmav_Radar: after a prospecting choice the server guides the character to the
// resource with an arrow that blinks while the radar sweeps, then a pulsing signal whose colour, tempo
// and sound tell the distance; on the resource it offers to apply for a resource area.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form.h"

class Tqo_Button;

class Tmav_Radar : public Tqo_Form {
 public:
  static constexpr int32_t kSweepSteps = 11;  // the sweep runs while the counter is at most this
  static constexpr uint32_t kSweepStepMs = 400;
  static constexpr uint32_t kCancelLockMs = 300000;
  static constexpr int32_t kFrameSize = 41;
  static constexpr int32_t kSignalWidth = 93;
  static constexpr int32_t kSignalHeight = 94;
  static constexpr int32_t kSignalFrames = 6;
  static constexpr uint8_t kFarthestGrade = 5;

  Tmav_Radar();
  ~Tmav_Radar() override;

  // The server's guidance: the radar made, registered and shown when missing, its animation and opening
  // ticks set to `now`, the distance grade and target kept, the direction shown.
  static void ShowGuidance(uint32_t now, uint8_t grade, uint16_t target, uint8_t direction);
  // Direction 1..8 picks its arrow frame and place, 0 the centre frame (the place kept); a direction
  // above 8 changes neither. The window is focused without being modal; both buttons wait for the next
  // Paint.
  void ShowDirection(uint8_t direction);
  // Modality ended, out of the window manager, freed through its queue, the global cleared.
  static void CloseRadar();

  // The background, the buttons or their disabled pictures, then the sweep or the signal.
  void Paint() override;

  int32_t backgroundPicture = -1;
  int32_t directionPicture = -1;
  std::array<int32_t, 3> signalPictures{-1, -1, -1};  // red, yellow, green
  int32_t applyOffPicture = -1;
  int32_t cancelOffPicture = -1;
  Tqo_Button* applyButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  int32_t directionFrame = 0;
  int32_t arrowX = 0;
  int32_t arrowY = 0;
  uint8_t sweepCounter = 0;
  uint8_t signalFrame = 0;
  uint8_t grade = kFarthestGrade;
  uint16_t target = 0;
  uint32_t animationTick = 0;
  uint32_t soundTick = 0;
  uint32_t openingTick = 0;
  // The arrow was drawn in the last Paint (it blinks once per sweep step).
  bool arrowShown = false;

 protected:
  // The window's rectangle, and below it the place of each hidden button, where its disabled picture
  // stands: a press there ends at the radar rather than walking the character under it.
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;

 private:
  void PaintSweep(uint32_t now);
  void PaintSignal(uint32_t now);
};

// The radar while it exists; null otherwise.
extern Tmav_Radar* mav_Radar;
