// The self-made martial-art creation window TDox_MainWugon and its pop-up list TDox_WugonPop: the
// category, the weapon kind, the solo setting and the combined setting with a partner, the art-name
// rules, the partner pick and the hand-over to the light choice (light_board.h). The server drives the
// window through message 182 (handlers/self_made_arts.cpp, through the growth service); the window asks
// with message 150.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/list_boxes.h"

class Tqo_Button;
class Tqo_Editor;
class TDox_WugonPop;

// --- The tables of the creation.

// A weapon kind of step 2: the row text, its weapon code (the basic art's position) and the basic art.
struct TSelfMadeWeaponKind {
  const char* text;
  uint8_t code;
  const char* basicArt;
};
inline constexpr int32_t kSelfMadeWeaponKinds = 6;
const std::array<TSelfMadeWeaponKind, kSelfMadeWeaponKinds>& SelfMadeWeaponKinds();
// The weapon code an item kind 1..5 of the weapon in hand fits; 255 for any other kind.
uint8_t WeaponCodeOfItemKind(int32_t itemKind);
// The weapon code of another person's weapon skill (0 or 18 palm, 11..15 the weapons); 255 otherwise.
uint8_t WeaponCodeOfSkill(int32_t skill);
// The level the basic art of a weapon needs for the set being made: 80 for set 2, 100 for set 3, else 60.
int32_t RequiredBasicArtLevel(int32_t setNumber);
// A picture button of the self-made windows: a child of `form` at (x, y) of w × h whose press runs `press`.
Tqo_Button* AddWugonButton(Tqo_Form* form, int32_t x, int32_t y, int32_t w, int32_t h, const char* picture,
                           std::function<void()> press);
// A closing self-made window and its pop-up hidden, taken out of the window manager (modality and pop-up
// ended) and queued to be freed; without a window manager the pop-up is freed at once and emptied.
void ReleaseWugonWindows(Tqo_Form* form, TDox_WugonPop*& popup);
// The creation's state the command window keeps between the steps (null before it exists).
struct TSelfMadeCommandState;
TSelfMadeCommandState* SelfMadeCommand();

// --- The pop-up list: kind 1 the rows of the creation window, kind 2 the sound list of the light form.
class TDox_WugonPop : public TDox_PopForm {
 public:
  static constexpr uint8_t kCreationRows = 1;
  static constexpr uint8_t kSoundRows = 2;

  // Kind 2: 184 × 180, picture "cwugon29", 7 rows; any other kind 184 × 120, "cwugon6", 4 rows; at
  // (90, 50), hidden, no row.
  explicit TDox_WugonPop(uint8_t kind);

  // The inherited controls, then the track "cwugon21", up "cwugon22" at (width − 16, 2), down
  // "cwugon23" at (width − 16, height − 17) and the thumb "cwugon24" at (width − 15, 20).
  void BuildScrollControls() override;
  // A click on a visible row hands its item number to the chooser.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The frame, the track, the visible rows (and for kind 1, while the creation window's level list is
  // not empty, each row's level: red below 60), then the hover and the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The visible row under the screen point, -1 none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // Replaces the rows and sets the item count.
  void SetRows(std::vector<std::string> rowTexts);

  uint8_t kind;
  std::vector<std::string> rowTexts;
  // The chosen item number goes here (TDox_MainWugon::ChooseEntry or TDox_LightForm::ChooseSound).
  std::function<void(int32_t)> onChoose;
  // The level of each row (the creation window's level list; empty: no levels drawn).
  const std::vector<int32_t>* rowLevels = nullptr;
};

// --- The creation window.
class TDox_MainWugon : public Tqo_Form {
 public:
  static constexpr uint8_t kCategoryStep = 1;
  static constexpr uint8_t kWeaponStep = 2;
  static constexpr uint8_t kSoloStep = 3;
  static constexpr uint8_t kCombinedStep = 4;
  static constexpr uint8_t kCreator = 1;
  static constexpr uint8_t kPartner = 2;
  static constexpr int32_t kNameBytes = 14;
  static constexpr int32_t kMinReferenceLevel = 60;

  // The controls and texts of the step, its pop-up (kind 1) registered as a window of its own. Step 2:
  // value is the category (1 solo, 2 combined); step 3: the weapon code, the pop-up filled with the
  // reference arts of it; step 4: the role (1 creator, 2 partner), the pop-up filled with the reference
  // arts of the command window's combined kind. The caller registers the window and calls Open.
  TDox_MainWugon(uint8_t step, int32_t value);
  ~TDox_MainWugon() override;
  TDox_MainWugon(const TDox_MainWugon&) = delete;
  TDox_MainWugon& operator=(const TDox_MainWugon&) = delete;

  // Step 4 with data: the creator id and the partner id (4 bytes each; shorter data raises
  // ERangeError) and their names from the persons of the scene; then focused and modal.
  void Open(const std::string& data = std::string());
  // The own self-challenge was won: solo → step 3 of the weapon code; combined → hidden, the command
  // window's combined kind := the weapon code, and the partner is asked for.
  void SelfChallengePassed();
  // The other side's confirmed reference: its art id (2 bytes), optionally followed by the art name.
  void SetPartnerChoice(const std::string& data);
  // The answer to "请邀请合体技对象": yes arms the partner pick; no ends the process.
  void AnswerInviteAsk(bool ok);
  // The targeted click that picks the partner (the person under the pointer).
  void PickPartner();
  // Ends the window: sub-code 10 unless finished in step 3 or as creator in step 4; pop-up and window
  // leave the window manager and are freed; the global is emptied.
  void CloseForm();
  // Hidden with its modality ended (while a question or a fight runs).
  void HideForm();

  void DropDownClick();
  void OKClick();
  void CancelClick();
  void CreateClick();
  void ChooseEntry(int32_t row);
  void AnswerReferenceAsk(bool ok);

  // Walks the 50 learnt arts: check mode answers whether one fits the weapon code; fill mode (re)fills
  // the pop-up rows and the id and level lists with every fitting art in slot order.
  bool CollectReferenceArts(bool fill, uint8_t code);
  // The 60 double-byte codes (lead byte first) an art name may not hold.
  static bool IsInvalidNameChar(uint8_t lead, uint8_t trail);
  // A forbidden word (outside server groups 3 and 4), an excluded double-byte code, a zero or blank byte,
  // or a name that ends inside a double-byte character.
  static bool IsInvalidArtName(const std::string& name);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  // --- State.
  uint8_t step;
  uint8_t weaponCode = 0;
  uint8_t chosenCode = 0;
  uint8_t category = 0;
  uint8_t role = 0;
  uint8_t confirmed = 0;
  uint8_t finished = 0;
  std::string chosenText;
  uint16_t referenceId = 0;
  uint16_t referenceLevel = 0;
  std::string creatorName, partnerName;
  int32_t creatorId = 0, partnerId = 0;
  uint16_t otherReferenceId = 0;
  std::string otherReferenceName;
  std::string artName;
  std::vector<int32_t> artIds;
  std::vector<int32_t> artLevels;
  std::string title;

  // Children and pictures.
  TDox_WugonPop* popup = nullptr;
  Tqo_Editor* editor = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* dropButton = nullptr;
  Tqo_Button* createButton = nullptr;
  Tqo_Button* closeBox = nullptr;
  int32_t fieldPicture = -1;
  int32_t picture25 = -1;
  int32_t picture16 = -1;

 private:
  // The light choice takes over: the light state and form made and filled, scene mode 11, finished, and
  // the window closed.
  void HandOverToLights(uint8_t purpose, uint8_t kind);
  // Asks the reference question (step 4).
  void AskReference();
  bool closed_ = false;
};

// The window while it exists.
extern TDox_MainWugon* Dox_MainWugon;

// A new window of the step (an open one is closed first), registered and opened with the data; none
// without a window manager.
TDox_MainWugon* OpenSelfMadeStep(uint8_t step, int32_t value, const std::string& data = std::string());
// The question "请邀请合体技对象", answered by the creation window's AnswerInviteAsk.
void AskForSelfMadePartner();
