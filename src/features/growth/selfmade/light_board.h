// The light-effect and sound choice of self-made arts: the light state TDox_BuildLight, which draws the
// board of light pictures (pic\DoxGame4.mrg) onto the scene picture in scene mode 11 and takes the
// presses the windows leave, and the window TDox_LightForm in the bottom band with the sound list,
// listening, previewing, finishing and cancelling. A creation (solo or combined) hands over to it from
// the creation window; the server's leave to change an existing art's lights (182/12) opens it too.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/events.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_Mem8bit;
class Tqo_MrgFile;
class TDox_WugonPop;

// The purposes of a light choice.
inline constexpr uint8_t kSelfMadeSolo = 1;
inline constexpr uint8_t kSelfMadeCombined = 2;
inline constexpr uint8_t kSelfMadeLightChange = 3;
inline constexpr int32_t kSelfMadeSounds = 120;

// The title of sound 1..120 as shown in the list (GB); empty outside.
std::string SelfMadeSoundTitle(int32_t number);
// The light level of a creation: (weapon art level + basic inner force level + 18 × reference level) / 40,
// that is the levels weighted 0.025, 0.025 and 0.45, rounded to the nearest integer with exact halves to
// the even neighbour, computed on the exact fraction.
int32_t CreationLightLevel(int32_t weaponLevel, int32_t innerForceLevel, int32_t referenceLevel);
// The rows of light pictures (8 each) and the sounds offered at a light level.
struct TLightOffer {
  int32_t rows;
  int32_t sounds;
};
TLightOffer LightOfferOfLevel(int32_t level);
// The archive entry of light 1..: "L" and the number with at least two digits.
std::string LightEntryName(int32_t light);
// Sound numbers 1..120 drawn at random until `count` distinct ones are held, as texts sorted as texts
// (so "10" comes before "2"); `count` is kept within 1..120.
std::vector<std::string> DrawSortedSoundNumbers(int32_t count);

// What the creation window hands over.
struct TLightChoiceSetup {
  uint16_t referenceId = 0;
  uint16_t referenceLevel = 0;
  uint16_t weaponLevel = 0;
  std::string artName;
  uint8_t kind = 0;
  uint8_t purpose = kSelfMadeSolo;
  uint16_t otherReferenceId = 0;
};

class TDox_BuildLight {
 public:
  static constexpr int32_t kThumbnails = 16;
  static constexpr int32_t kSlots = 4;
  static constexpr int32_t kCell = 80;
  static constexpr int32_t kFrames = 6;
  static constexpr uint32_t kFrameMs = 200;

  // Opens pic\DoxGame4.mrg (kept open; a missing archive leaves every picture empty) and loads the
  // background "cwugon", the title strip "cwtitle" and thumbnails 1-16; slots empty, row position 1,
  // first light 1, frame 0.
  TDox_BuildLight();
  ~TDox_BuildLight();
  TDox_BuildLight(const TDox_BuildLight&) = delete;
  TDox_BuildLight& operator=(const TDox_BuildLight&) = delete;

  // The light level (purpose 3: the own level of the art; else CreationLightLevel with the own level of
  // the basic inner force), then the row count and the sound count.
  void ComputeLightLevel();
  // A change of lights: the art of the command window's art field, its name from the catalogue,
  // purpose 3, and the light level.
  void PrepareLightChange();
  // More than 200 ms since the last change: the next frame (6 back to 1).
  void Animate();
  // The board onto the scene picture.
  void DrawBoard();
  // Presses the windows leave in scene mode 11 (screen coordinates): a left press on a thumbnail starts
  // dragging its light; moves follow the pointer; a left release on a slot puts the light there.
  void BoardMouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  void BoardMouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  void BoardMouseMove(TShiftState shift, int32_t x, int32_t y);
  // One row back or on; the thumbnails follow from row position 2 on (first light 1 + 8 × (position − 2)).
  void RowUp();
  void RowDown();
  // Each thumbnail loaded by name again; a light the archive lacks keeps the old picture.
  void ReloadThumbnails();
  // The thumbnail 1..16 or slot 1..4 whose cell holds the screen point; 0 none.
  static int32_t ThumbnailAt(int32_t x, int32_t y);
  static int32_t SlotAt(int32_t x, int32_t y);
  // Screen place of a thumbnail's cell.
  static void ThumbnailCell(int32_t thumbnail, int32_t& x, int32_t& y);

  // --- State.
  std::unique_ptr<Tqo_MrgFile> archive;
  std::unique_ptr<Tqo_Mem8bit> background;
  std::unique_ptr<Tqo_Mem8bit> titleStrip;
  std::array<std::unique_ptr<Tqo_Mem8bit>, kSlots> slotPictures;
  std::array<std::unique_ptr<Tqo_Mem8bit>, kThumbnails> thumbnails;
  std::unique_ptr<Tqo_Mem8bit> dragged;
  std::array<int32_t, kSlots> slotLights{};
  uint8_t frame = 0;
  uint32_t frameTick = 0;
  int32_t firstLight = 1;
  int32_t pointerX = 0, pointerY = 0;
  uint16_t referenceId = 0;
  uint16_t referenceLevel = 0;
  uint16_t weaponLevel = 0;
  std::string artName;
  uint16_t lightLevel = 0;
  int32_t rowPosition = 1;
  int32_t rowCount = 8;
  int32_t soundCount = 30;
  uint8_t kind = 0;
  uint8_t purpose = kSelfMadeSolo;
  uint16_t otherReferenceId = 0;

 private:
  bool LoadLight(int32_t light, Tqo_Mem8bit& picture);
};

class TDox_LightForm : public Tqo_Form {
 public:
  // At (0, 380), 800 × 120, with its buttons; the sound pop-up (kind 2) registered as a window of its
  // own; the scene mode noted as the saved mode; nothing dragged; no sounds.
  TDox_LightForm();
  ~TDox_LightForm() override;
  TDox_LightForm(const TDox_LightForm&) = delete;
  TDox_LightForm& operator=(const TDox_LightForm&) = delete;

  // The sound numbers drawn for the light state's sound count and the pop-up rows "n.title"; focused.
  void FillSoundList();
  void ChooseSound(int32_t row);
  // Scene mode back to the saved mode; the pop-up and the form leave the window manager and are freed.
  void CloseForm();

  void OKClick();
  void CancelClick();
  void SoundDropDownClick();
  void ListenClick();
  void PreviewClick();
  void RowUpClick();
  void RowDownClick();
  void AnswerFinishAsk(bool ok);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
  void MouseUp(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}

  // --- State.
  uint8_t savedSceneMode = 0;
  TDox_WugonPop* popup = nullptr;
  std::string chosenSoundText;
  int32_t draggedThumbnail = 0;
  std::vector<std::string> soundNumbers;
  std::string soundName;
  uint16_t soundNumber = 0;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* soundButton = nullptr;
  Tqo_Button* listenButton = nullptr;
  Tqo_Button* previewButton = nullptr;
  Tqo_Button* rowUpButton = nullptr;
  Tqo_Button* rowDownButton = nullptr;
  int32_t fieldPicture = -1;
  int32_t cellFramePicture = -1;

 private:
  bool AllSlotsFilled() const;
  std::string LightBytes() const;
  bool closed_ = false;
};

// The light state and the form while the choice is open.
extern TDox_BuildLight* Dox_BuildLight;
extern TDox_LightForm* Dox_LightForm;

// A creation's hand-over: state and form made and filled (an open choice is closed first), the light
// level computed, the sound list filled, the form shown and scene mode 11 set. Nothing without a window
// manager.
void StartLightChoice(const TLightChoiceSetup& setup);
// A change of an existing art's lights (the server's leave): the same with PrepareLightChange.
void StartLightChange();
// The form shown and focused again with scene mode 11 (after a preview); nothing without one.
void ShowLightChoiceAgain();
// The form closed (scene mode restored) and the light state freed; nothing when neither is open.
void CloseLightChoice();
