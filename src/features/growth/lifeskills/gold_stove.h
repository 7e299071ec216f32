// The gold stove Tmav_GoldStoveForm and its explanation window Tmav_ExplainForm: alchemy refines virtual
// treasures of six levels as a series of timed units the server drives. The window checks level, money
// (with a hired servant), materials and load, asks how many units to make, asks the server for each unit
// and reports each cycle's end once.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rect.h"
#include "ui/form.h"

class Tqo_Button;
struct RecipeRecord;

// The alchemy level a treasure row (1..6) needs; 0 for a row outside 1..6.
int32_t StoveRowRequirement(int32_t row);
// The least money a hired servant needs for row 1..4 of the kind (1 tools, 2 pills); 0 otherwise.
int32_t StoveServantMoneyFloor(int32_t row, uint8_t kind);
// The product of a kind (1 tools, 2 pills) and row 1..6; 0 for any other kind or row.
uint16_t StoveProductOf(uint8_t kind, int32_t row);
// The recipe number of a product; 0 when it has no recipe.
uint16_t StoveRecipeNumber(uint16_t product);
// A quantity text of digits only; 11 or more digits saturate at the largest 32-bit value. False for any
// other character.
bool StoveQuantityOf(const std::string& text, int32_t& quantity);

class Tmav_GoldStoveForm : public Tqo_Form {
 public:
  static constexpr uint32_t kCycleMs = 300000;
  static constexpr uint32_t kGmCycleMs = 1000;
  static constexpr int32_t kAutoRefineUnits = 144;
  static constexpr int32_t kCursorKind = 89;
  static constexpr uint16_t kTextColour = 0x001F;

  Tmav_GoldStoveForm();
  ~Tmav_GoldStoveForm() override;

  void ShowForm();
  // Ends modality, leaves the window manager, is freed; the global emptied. Sends nothing.
  void CloseForm();
  // The treasure list of the general list window.
  void OpenLevelList();
  // The list's choice (row 1..6).
  void SelectLevel(int32_t row);
  // The list's hover (row 0..5): the marker and the row's materials.
  void DrawMaterials(int32_t row);
  void QuantityAnswered(bool ok, const std::string& text);
  void StartUnit();
  // Once per frame while the window exists.
  void Tick();
  // The unit timer stopped: start tick 0, the pointer plain.
  void StopTimer();
  // The level bar's hover text.
  void DrawSkillInfo(Tqo_MenuHandler& manager);
  // One of the nine worn items is the automatic refining item 23062.
  static bool WearsAutoRefineItem();
  // The kind text of the role's refining kind.
  static std::string KindText();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::string kindText;
  TRect levelBarRect;  // window-relative
  uint8_t hoverOffset = 0;
  uint16_t productId = 0;
  int32_t largestQuantity = 0;
  uint32_t unitStart = 0;
  uint8_t finishAllowed = 1;
  Tqo_Button* refineButton = nullptr;
  Tqo_Button* closeButton = nullptr;

 private:
  int32_t stovePicture = 0;
  int32_t progressFramePicture = 0;
  int32_t progressPicture = 0;
  int32_t levelFramePicture = 0;
  int32_t levelBarPicture = 0;
};

extern Tmav_GoldStoveForm* mav_GoldStoveForm;

class Tmav_ExplainForm : public Tqo_Form {
 public:
  Tmav_ExplainForm();
  ~Tmav_ExplainForm() override;

  void ShowForm();
  void CloseForm();
  // The OK button: the stove opens for a role with a refining kind; the explanation closes either way.
  void OpenGoldStove();

  void Paint() override;
  // The window takes no hover of its own: only its children are tested.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;

  Tqo_Button* okButton = nullptr;
};

extern Tmav_ExplainForm* mav_ExplainForm;

// The gold stove tool's opening: the explanation window made (once), registered and shown.
void OpenStoveExplanation();
// The stove window made (once) and registered, then shown; the window (null without a window manager).
Tmav_GoldStoveForm* EnsureGoldStove();
