// The master's teaching window (Tmav_WuGonTrain): the arts a master offers his apprentices and up to which
// level, chosen from the basic and learnt arts under the caps of the master's own levels, the school rules
// and the strength limits, with the master's self-introduction; and the art facts the teaching windows
// share (basic-art ids and names, the own levels, the self-made art powers, the 0.85 cap).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/form.h"

class TDox_Memo;
class TDox_ScrollBar;
class Tqo_Button;
class Tqo_TabButton;

// --- Art facts of the teaching windows.
inline constexpr int32_t kTeachBasicArts = 15;
inline constexpr uint16_t kTeachFirstBasicArt = 8001;
inline constexpr uint16_t kTeachLastBasicArt = 8015;
// Ids above this are self-made arts.
inline constexpr int32_t kTeachSelfMadeFirst = 10000;
// The strength a self-made art has when the server's self-made powers do not list it: the weakest, so
// that the client asks nothing the server did not limit. The fixtures read it from here.
inline constexpr double kMissingSelfMadeArtStrength = 0.0;

// The list id of basic position 0..14: 8001 + position, except that 13 carries 8015 and 14 carries 8014.
uint16_t BasicArtListId(int32_t position);
// The position of a basic-art list id 8001..8015; -1 for any other id.
int32_t BasicArtPosition(int32_t listId);
// Between a list and a message the ids 8014 and 8015 change places; every other id stays.
uint16_t ExchangeBasicArtWireId(uint16_t id);
// The window's name of basic position 0..14 (GB).
const std::string& BasicArtName(int32_t position);
// The own level of basic position 0..14; 0 without a role.
int32_t OwnBasicLevel(int32_t position);
// The level of the own role's first learnt art with the id; -1 when the role has not learnt it.
int32_t OwnLearntArtLevel(int32_t artId);
// The own person's school id is not 0.
bool OwnHasSchool();
// The own combat experience with its overflow units.
int64_t OwnCombatExperience();
// level x 0.85 to the nearest integer, exact halves to the even neighbour (10 gives 8, 30 gives 26).
int32_t NoSchoolTeachCap(int32_t level);
// The power of the self-made art in the server's self-made powers; `found` says whether it is listed.
int32_t SelfMadeArtPower(int32_t artId, bool* found = nullptr);
// The strength of an art: the catalogue's power at level 100 up to `selfMadeLimit`, above it the self-made
// power (kMissingSelfMadeArtStrength when unlisted).
double TeachArtStrength(int32_t artId, int32_t selfMadeLimit);
// A name in 28 columns and a number in 3, as the teaching lists show their rows.
std::string TeachRowText(const std::string& name, int32_t level);

// The frame the three teaching windows share: 750 x 408 at (25, 52) with the picture "teach01" and the
// close box "cls002" at (685, 43), whose press runs `close`; the box is returned.
Tqo_Button* MakeTeachFrame(Tqo_Form& form, std::function<void()> close);
// A list's scroll bar at (x, 169), 27 x 148, with the thumb "scr003", up "scr001" and down "scr002".
TDox_ScrollBar* MakeTeachScrollBar(Tqo_Form& form, int32_t x);

class Tmav_WuGonTrain : public Tqo_Form {
 public:
  static constexpr int32_t kEditSlots = 31;
  static constexpr int32_t kVisibleRows = 7;
  static constexpr int32_t kBasicTab = 1;
  static constexpr int32_t kLearntTab = 2;

  // Made hidden (a master-mode teaching list makes it before the menu opens it).
  Tmav_WuGonTrain();
  ~Tmav_WuGonTrain() override;

  // Pre-fills the list on the first opening (or shows the stored introduction), brings every entry into
  // the range of the master's levels (each corrected entry sent at once), focuses and makes modal.
  void OpenAndAdjust();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A left-list row adds its art; a teaching row below the entry count asks for its level.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // A teaching row below the entry count that is no basic art leaves the list.
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The tab buttons' press: the form's tag is the active tab.
  void SelectTab();
  void ConfirmChanges();
  void CancelChanges();
  void CloseForm();
  void AnswerTeachLevel(bool ok, int32_t value);

  std::string FormatBasicArtRow(int32_t position) const;
  std::string FormatLearntArtRow(int32_t index) const;
  std::string FormatTeachRow(int32_t slot) const;

  // The left-list item and the teaching slot under a screen point; -1 for none.
  int32_t LeftItemAt(int32_t x, int32_t y) const;
  int32_t TeachSlotAt(int32_t x, int32_t y) const;
  // The slots the window acts on: those in use among the first 31.
  static int32_t EditableSlots();

  uint8_t selectedEntry = 0;
  uint8_t saved = 0;
  std::vector<std::string> learntArtNames;
  TDox_Memo* introduction = nullptr;
  TDox_ScrollBar* leftScroll = nullptr;
  TDox_ScrollBar* teachScroll = nullptr;
  Tqo_Button* closeBox = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_TabButton* basicTab = nullptr;
  Tqo_TabButton* learntTab = nullptr;
  // The decorations' pictures: teach02, teach02s, teach04, teach07.
  int32_t namePlatePicture = -1;
  int32_t simplifiedPlatePicture = -1;
  int32_t introPicture = -1;
  int32_t listPicture = -1;

 private:
  void AddBasicArt(int32_t position);
  void AddLearntArt(int32_t index);
  // Puts an art into the first free slot of the first 31 (nothing when all are in use).
  void PlaceArt(uint16_t artId, const std::string& name, uint16_t level);
  void AskLevelOf(int32_t slot);
  void PrefillFromRole();
  void AdjustToOwnLevels();
  // The changed entries take their saved values and the entry count is recounted.
  void RestoreUnconfirmed();
  void DrawRows(Tqo_MenuHandler& manager);
};

// The window while it exists; null otherwise.
extern Tmav_WuGonTrain* mav_WuGonTrain;

// The whole text of the introduction editor, each line ended by CR LF; and a text put into it line by line.
std::string TeachMemoText(const TDox_Memo& memo);
void SetTeachMemoText(TDox_Memo& memo, const std::string& text);
// A text without one trailing CR LF.
std::string WithoutFinalLineBreak(const std::string& text);
