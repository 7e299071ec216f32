// Tqo_ItemForm, the inventory window: four bag tabs over twenty item cells that scroll through the
// bag in rows of five, the worn equipment, the waist pack, a sort button and the bag-of-plenty button,
// with the drops between them and onto the scene, the ground-room test and the action blockers that
// item use and the short-cut bar ask.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_Button;
class Tqo_ScrollBar;
class Tqo_TabButton;
class Tqo_ItemImage;
class Tqo_EquipImage;
class TDox_PocketImage;

class Tqo_ItemForm : public Tqo_Form {
 public:
  static constexpr int32_t kTabs = 4;
  static constexpr int32_t kPocketCells = 7;
  // The equipment positions that have a cell (position 5 has none).
  static constexpr std::array<int32_t, 8> kEquipPositions{1, 2, 3, 4, 6, 7, 8, 9};
  static constexpr int32_t kLargeLayout = 1;
  static constexpr int32_t kNormalLayout = 2;

  Tqo_ItemForm();
  ~Tqo_ItemForm() override;

  // The HUD's inventory button: the frame by the bag-extension item, the bag ranges rebuilt, the window
  // focused and shown.
  void OpenFromHud();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The toolkit's SetVisible; the bag-of-plenty button shows only while the character holds its item.
  void SetVisible(bool flag) override;

  // The frame and layout by the bag-extension item 40943; the widgets' places for a layout.
  void ApplyBagExtensionFrame();
  void ApplyFrameLayout(int32_t newLayout);
  // Last rows from the bags' slots in use, first rows clamped to them, the scroll bar's range.
  void RefreshBagRanges();
  // The hook run on every tab change (nothing yet).
  void Refresh() {}

  // The widgets' events.
  void TabClick();
  void ScrollChange();
  uint16_t CellDoubleClick(int32_t cell);
  void CellDrop(TObject* source, TObject* target);
  void EquipCellDrop(TObject* source, TObject* target);
  void PocketCellDrop(TObject* source, TObject* target);
  void CloseClick();
  void BagButtonClick();
  void BagButtonEnter() { bagHint = true; }
  void BagButtonLeave() { bagHint = false; }
  void DrawBagButtonHint();

  // For item use, the short-cut bar and the quick actions.
  bool HasGroundRoom(int32_t count);
  // Question 1: 1 riding, 2 in a carriage, 3 on a ship, 4 in a scene mode other than 0 and 1; else 0.
  // Question 2: 1 a child follows the own person, 5 a restricted item is carried; else 0.
  int32_t GetActionBlocker(int32_t question);

  // Whether the last double-clicked item may go on the short-cut bar (a refusal posts its notice).
  bool MayPutLastOnShortcut();
  // The answer of the quick actions' count question: up to `count` slots of the selected item (in
  // bags 1 and 2 of gear class 1 only its exact variant) go on the short-cut bar, whose page is saved
  // and loaded again.
  void PutKindOnShortcuts(bool ok, int32_t count);
  // The carried-form flag: the character holds item 62803.
  void UpdateCarriedFormFlag();
  // A school-copy book: the study request when it belongs to the own school, else a notice.
  void CheckSchoolCopy(uint16_t item);
  // The answer of a plain item question: the bag-3 slot of the tag is used.
  void AnswerUseItem(bool ok, int32_t tag);
  // The learning-point items' answers: the slot is used and the points change at once, before the
  // server answers (the toggle stores 65200 points or takes them out).
  void AnswerToggleLearnPoints(bool ok, int32_t tag);
  void AnswerStoreLearnPoints10000(bool ok, int32_t tag) { AnswerChangeLearnPoints(ok, tag, -10000); }
  void AnswerTakeLearnPoints10000(bool ok, int32_t tag) { AnswerChangeLearnPoints(ok, tag, 10000); }
  void AnswerStoreLearnPoints25000(bool ok, int32_t tag) { AnswerChangeLearnPoints(ok, tag, -25000); }
  void AnswerTakeLearnPoints25000(bool ok, int32_t tag) { AnswerChangeLearnPoints(ok, tag, 25000); }

  // The killing-aura items' answers: the slot is used and 500,000 are stored (taken off) or taken out.
  void AnswerStoreShaqi(bool ok, int32_t tag);
  void AnswerTakeShaqi(bool ok, int32_t tag);
  // The book conversion and graduation questions: the bag-3 slot the command window remembered is used.
  void AnswerUseCommandSlot(bool ok, int32_t tag);
  // The key questions open the treasure-chest window: classic keys mode 0 (tag 0) or 2 (tag 1), other
  // tags only make the window; the ultimate keys mode 1; the golden key mode 3 with the pending item 37333.
  void AnswerOpenChestClassic(bool ok, int32_t tag);
  void AnswerOpenChestUltimate(bool ok, int32_t tag);
  void AnswerOpenChestGolden(bool ok, int32_t tag);
  // The study checks: the first failure posts its notice and answers false; a pass takes the study's
  // 精 and 神 and arms the study pointer.
  bool CheckStudyLevel(int32_t level);
  bool CheckAdvancedArtStudy(uint16_t art);
  bool CheckNpcSchoolArtStudy(uint16_t art);

  // The tab (1..4) a scene allows: scenes 1750 and 1751 show only bags 1 and 2.
  static int32_t TabForScene(int32_t tab, int32_t scene);
  // The last row of a bag with that many slots in use (at least 0).
  static int32_t LastRowOf(int32_t slotsInUse);

  int32_t currentTab = 1;
  std::array<int32_t, kTabs + 1> firstRow{};  // index 1..4
  std::array<int32_t, kTabs + 1> lastRow{};
  int32_t layout = kNormalLayout;
  int32_t framePicture = 0;
  int32_t tabRowY = 139;
  // The selection for quick actions (filled by a bag cell's double click).
  uint16_t selectedItem = 0;
  uint16_t selectedValueWord = 0;
  uint8_t selectedUses = 0;
  int32_t selectedBag = 0;
  int32_t selectedCount = 0;
  uint16_t lastDoubleClicked = 0;
  // The quick-action menu's text of the selection (name, "#@#", "(1..count)").
  std::string quickActionText;
  bool carriedForm = false;
  bool bagHint = false;

  std::array<Tqo_TabButton*, kTabs + 1> tabs{};
  std::array<Tqo_ItemImage*, 20> cells{};
  std::array<Tqo_EquipImage*, kEquipPositions.size()> equipCells{};
  std::array<TDox_PocketImage*, kPocketCells> pocketCells{};
  Tqo_ScrollBar* scrollBar = nullptr;
  Tqo_Button* closeButton = nullptr;
  Tqo_Button* sortButton = nullptr;
  Tqo_Button* bagButton = nullptr;

 private:
  // Uses the slot and moves the points by `change`, kept within 0..65535.
  void AnswerChangeLearnPoints(bool ok, int32_t tag, int32_t change);
};

extern Tqo_ItemForm* qo_ItemForm;
