// The preview of a self-made art's four light effects and its sound (TZEB_EditLight) in scene mode 10:
// a fight-like scene painted onto the frame canvas (a wide background, the one or two creators, three
// target figures, gauges) with the four lights played one after another at a chosen place; and the small
// demonstration window (TZEB_KFDemo) that names the persons and offers replay and close. One instance of
// each while the preview runs, in ZEB_EditLight and ZEB_KFDemo.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/timers.h"
#include "platform/rect.h"
#include "services/events.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_Mem8bit;
class Tqo_PlainPic;

class TZEB_EditLight {
 public:
  static constexpr int32_t kNone = 5;
  static constexpr int32_t kFrameSide = 350;
  static constexpr int32_t kGaugeSteps = 36;
  static constexpr int32_t kBackgroundX = -300;
  static constexpr int32_t kBackgroundY = -100;
  static constexpr int32_t kBackgroundWidth = 1200;
  static constexpr int32_t kBackgroundHeight = 600;
  static constexpr size_t kDecodeBytes = 2880800;
  static constexpr int32_t kPlayingAction = 5;
  static constexpr int32_t kEndAction = 7;

  // Saves the scene mode and sets mode 10; the demonstration window made, registered and shown; the six
  // main buttons and the important-message ticker queued to hide; the background and the gauge picture
  // loaded (missing archives leave them empty, and nothing of them is drawn).
  TZEB_EditLight();
  ~TZEB_EditLight();

  // Mode 1 new light pictures and a new timer, mode 2 the pictures reloaded; the phase ends, the four
  // pictures, the ids and the sound name; the sound played; the step counter back to 0.
  void Start(uint32_t firstId, uint32_t secondId, const std::array<int32_t, 4>& newLights,
             const std::string& sound, int32_t mode);
  // One animation step (the timer's gate first): the gauge, the figures' frame and, once per interval,
  // the pictures shown and their frames; at the end the figures rest and no light is shown.
  void Step();
  // The scene onto the frame canvas, the viewer being the own person.
  void Draw();
  // The step counter and both frame counters back to 0; the sound played again.
  void Replay();

  // 6 frames for light numbers up to 80, 12 above.
  static int32_t FrameCount(int32_t light) { return light > 80 ? 12 : 6; }
  // The filled part of the own ratio gauge: 36 div (maximum div current), held to 0 for a current of 0
  // or less and 36 for a current at or above the maximum.
  static int32_t RatioGauge(int32_t current, int32_t maximum);
  // The entry name of a light picture: "1" and the number with at least three digits.
  static std::string LightEntryName(int32_t light);
  // Frame f of a light picture: (0, 350 f) to (350, 350 f + 350).
  static TRect LightFrame(int32_t frame);
  // The own person is the second person (the partner's client).
  bool ViewerIsSecond() const;

  std::array<int32_t, 4> lights{};
  std::array<int32_t, 4> phaseEnds{};
  std::array<std::unique_ptr<Tqo_Mem8bit>, 4> lightPictures;
  std::unique_ptr<Tqo_PlainPic> background;
  std::unique_ptr<Tqo_Mem8bit> gauge;
  std::unique_ptr<TvoTime> timer;
  int32_t savedMode = 0;
  int32_t figureAction = kPlayingAction;
  int32_t figureDirection = 2;
  int32_t figureFrame = 0;
  int32_t gaugeCounter = 0;
  int32_t lightX = 200;
  int32_t lightY = 50;
  uint32_t firstId = 0;
  uint32_t secondId = 0;
  std::string soundName;
  TRect sourceA{};
  TRect sourceB{};
  int32_t shownA = kNone;
  int32_t shownB = kNone;
  int32_t framesA = 0;
  int32_t framesB = 0;
  int32_t step = 0;

 private:
  void LoadLights();
  void ChooseShown(int32_t c);
  void AdvanceFrames(int32_t c);
};

class TZEB_KFDemo : public Tqo_Form {
 public:
  // The replay button "cwugon10" and the close button ("cwugon20", traditional "cwugon19"), the panel
  // picture "cwugon5"; the window has no area of its own.
  TZEB_KFDemo();
  ~TZEB_KFDemo() override;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A left press inside (17, 95)-(780, 440) moves the lights to (x - 175, y - 175) and replays.
  void SceneMouseDown(int32_t x, int32_t y, TMouseButton button);
  void Replay();
  // The partner cannot close the preview; anyone else closes it.
  void CloseClick();
  // The window closed; the scene mode back (the partner: the saved mode; else mode 11 with the light
  // window shown again when it exists); the preview freed; the main buttons and the ticker shown again.
  void ClosePreview();

  Tqo_Button* replayButton = nullptr;
  Tqo_Button* closeButton = nullptr;
  int32_t panelPicture = -1;
};

extern TZEB_EditLight* ZEB_EditLight;
extern TZEB_KFDemo* ZEB_KFDemo;

// A preview made when there is none and started (mode 1 for a new one).
void StartLightPreview(uint32_t firstId, uint32_t secondId, const std::array<int32_t, 4>& lights,
                       const std::string& sound, int32_t mode);
