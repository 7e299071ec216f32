// The six main buttons at the right edge of the world screen (Tqo_SysButton: martial arts, character,
// inventory, command menu, system menu, and the slide button that moves the column out of view and
// back) and the system menu they open (Tqo_SysForm: online time, password, guide, music, listening
// switches, sound, clearing the chat, option switches, chat display, quitting).
#pragma once

#include <array>
#include <cstdint>

#include "ui/buttons.h"
#include "ui/form.h"

// What the main buttons read of the game and do to it beyond the windows; the defaults are the running
// client's. Tests put their own in place (SetSysButtonWorld).
class TSysButtonWorld {
 public:
  virtual ~TSysButtonWorld() = default;
  // The quiz-contest window exists or the own character takes part in the contest.
  virtual bool QuizContest();
  // The shark-race lobby or its small menu is shown.
  virtual bool SharkLobbyShown();
  virtual int32_t SceneNumber();
  virtual int32_t SceneMode();
  virtual bool InBattle();
  // The first rank byte of the own person's player record.
  virtual uint8_t FirstRankByte();
  // The own person's busy byte.
  virtual bool OwnBusy();
  // The advanced-skill model's work value (0: no work running).
  virtual int32_t SkillWorkValue();
  // The headquarters arrangement window (TLir_ZoneWorkForm) exists.
  virtual bool ZoneWorkFormExists();
  // Tqo_Role.CompactBags.
  virtual void CompactBags();
};

TSysButtonWorld& SysButtonWorld();
// Null goes back to the running client's world.
void SetSysButtonWorld(TSysButtonWorld* world);

class Tqo_SysButton : public Tqo_Button {
 public:
  static constexpr int32_t kButtons = 6;
  static constexpr int32_t kSlideButton = 5;
  static constexpr int32_t kSlidOut = -309;
  // Frames of the picture strip: 0 normal, 1 lit, 2 pressed, 3..8 the hover animation.
  static constexpr int32_t kPressedFrame = 2;
  static constexpr int32_t kFirstHoverFrame = 3;
  static constexpr int32_t kLastHoverFrame = 8;
  static constexpr uint32_t kHoverFrameMs = 150;
  // Where the slide button's back picture stands from the button's own place.
  static constexpr int32_t kSecondPictureX = -9;
  static constexpr int32_t kSecondPictureY = -10;

  // Button `index` (0..5) at its place with its picture, a top-level element (no parent).
  explicit Tqo_SysButton(int32_t index);
  ~Tqo_SysButton() override;

  void Paint() override;
  // Moves the slide offset, then paints and takes the mouse where it paints (UnderMouse); nothing
  // at all while hidden from the scene (a battle, the headquarters arrangement, scenes 17011..17090).
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  void MouseEnter() override;
  void MouseLeave() override;
  // The button's guards, then its window.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The slide flag flips and the slide starts now.
  void ToggleSlide();
  // Moves the offset by the time since the slide started (0.08 pixels a millisecond).
  void MoveSlide();
  // Whether the scene hides the buttons (neither drawn nor pressable).
  static bool HiddenByScene();

  int32_t slideOffset = 0;  // 0 shown .. -309 slid out
  uint8_t slideFlag = 0;    // 1 sliding out
  uint32_t slideStartTick = 0;
  uint32_t frameTick = 0;
  int32_t secondPicture = -1;  // the slide button's back picture
  uint8_t hoverFlag = 0;
  int32_t pressedPaints = 0;

 private:
  // The opaque pixels of the current frame, and for the slide button those of its back picture.
  bool UnderMouse(int32_t x, int32_t y) const;
  void OpenWindow();
};

class Tqo_SysForm : public Tqo_Form {
 public:
  static constexpr int32_t kChoices = 10;
  enum : int32_t {
    kOnlineTime = 0,
    kChangePassword,
    kNewcomerGuide,
    kMusic,
    kListening,
    kSoundEffects,
    kClearChat,
    kOptionSwitches,
    kChatDisplay,
    kQuit,
  };

  Tqo_SysForm();
  ~Tqo_SysForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  // Choice k of the menu, then AfterChoice.
  void RunChoice(int32_t choice);
  // While a battle runs, the battle's pending command is cancelled.
  void AfterChoice();
  void ShowOnlineTime();
  // The answer of the quit question: OK leaves the game (the leave message, the link closed, the main
  // window closed).
  void ConfirmQuit(bool ok);

  std::array<Tqo_DoCloseButton*, kChoices> choiceButtons{};
  Tqo_Button* closeButton = nullptr;  // the close box (Tqo_CloseButton)
};

// The online-time text for a counter in units of 75 seconds.
std::string OnlineTimeText(int64_t units);

// The buttons and the menu while the world's HUD holds them; null otherwise.
extern std::array<Tqo_SysButton*, Tqo_SysButton::kButtons> qo_SysButtons;
extern Tqo_SysForm* qo_SysForm;

// Makes the six buttons (none on the cross-server lobby) and the system menu, each registered with the
// window manager (a second call makes nothing); FreeSysButtons frees them.
void CreateSysButtons();
void FreeSysButtons();
