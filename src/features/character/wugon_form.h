// The martial-arts window Tqo_WugonForm: the learnt arts sorted into up to 17 categories with a tab
// strip, five art rows (Tqo_WugonLabel) that mark the equipped art, and the art choice sent to the server.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CardButton;

// An art row: a fixed-width line that marks itself with a small picture, lights up under the mouse and,
// during a battle, shows its hint (the art's hot key) beside itself.
class Tqo_WugonLabel : public Tqo_GrBasic {
 public:
  explicit Tqo_WugonLabel(Tqo_GrBasic* parent = nullptr);

  // Stores the flag; the text colour becomes the marked or the normal colour.
  void SetMarked(bool flag);
  // The caption with the small glyphs, wrapping at widthChars × 8; the marker 12 pixels left when marked.
  void Paint() override;
  // Paints and takes the mouse over widthChars × 8 pixels (two lines high for a longer caption); under
  // the mouse during a battle, the hint beside the row.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  void MouseEnter() override;
  void MouseLeave() override;
  // Calls the click method with the row's tag.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t widthChars = 16;
  bool marked = false;
  uint16_t normalColor = 0x0841;
  uint16_t markedColor = 0xF800;
  uint16_t hoverTextColor = 0xFFFF;
  uint16_t hoverBackColor = 0xF800;
  uint8_t drawFlag = 1;  // the renderer's transparency: 0 while the mouse is over the row
  int32_t markerPicture = -1;
  std::function<void(int32_t tag)> onRowClick;
};

class Tqo_WugonForm : public Tqo_Form {
 public:
  static constexpr int32_t kCategories = 17;
  static constexpr int32_t kTabs = 10;
  static constexpr int32_t kRows = 5;
  static constexpr int32_t kArtsPerCategory = 50;
  static constexpr int32_t kSpecialCategory = 15;  // shown only, never equipped
  static constexpr int32_t kUniqueCategory = 16;   // the unique arts, which sit in other categories' slots

  // Hidden, at (150, 30), 523 × 458, with its pictures, tabs, arrows, close box and rows.
  Tqo_WugonForm();
  ~Tqo_WugonForm() override;

  // Everything again from the own character's arts and equipped slots.
  void RebuildArtLists();

  void TabClicked(int32_t tag);
  void TabStripUp();
  void TabStripDown();
  void PrevCategory();
  void NextCategory();
  void ArtListUp();
  void ArtListDown();
  // A click on art row 0..4: take the equipped art out of its slot or choose another one.
  void ArtClicked(int32_t row);
  // The close box's press: a battle's current command selection is cancelled.
  void CloseClicked();

  void UpdateTabs();
  void UpdateCategoryArrows();
  void UpdateArtArrows();
  void MarkEquippedUniqueArts();
  void FindEquippedRows();
  void BuildArtTexts();
  void FillArtLabels();
  // The equipped-art slot a unique art occupies; -1 for none (5506 and every number not in the table).
  static int32_t UniqueArtSlot(uint16_t art);
  // The hot-key slot 0..49: the unique art listed there; 0 when empty.
  uint16_t ArtHotKey(int32_t slot) const;
  // Slot 0..49 of a category's list; rows 0..11 are the weapon hot-key table. 0 when empty.
  uint16_t ArtListEntry(int32_t row, int32_t slot) const;

  // The background of the selected category (the empty-window picture without arts).
  void Paint() override;

  // The category shown at the selected position (-1 without categories).
  int32_t SelectedCategory() const;

  int32_t selected = 0;  // position in the shown categories
  std::array<int32_t, kCategories> backgrounds{};
  std::array<int32_t, kCategories> tabPictures{};
  int32_t emptyPicture = -1;
  int32_t markerPicture = -1;
  int32_t currentBackground = -1;
  int32_t firstTab = 0;
  std::vector<uint16_t> equippedUnique;  // one per art of the unique category; 0 when not equipped
  int32_t shownCount = 0;
  std::array<Tqo_CardButton*, kTabs> tabs{};
  std::array<uint8_t, kCategories> shownCategories{};
  std::array<uint16_t, kCategories> equippedArt{};
  std::array<uint8_t, kCategories> equippedRow{};  // per position, 1-based, 0 for none
  std::array<uint8_t, kCategories> artCount{};
  std::array<std::array<uint16_t, kArtsPerCategory>, kCategories> artLists{};
  std::array<uint8_t, kCategories> scrollOffset{};  // per position
  std::array<Tqo_WugonLabel*, kRows> rows{};
  std::array<std::string, kArtsPerCategory> artTexts;
  Tqo_Button* tabStripUp = nullptr;
  Tqo_Button* tabStripDown = nullptr;
  Tqo_Button* prevCategory = nullptr;
  Tqo_Button* nextCategory = nullptr;
  Tqo_Button* artListUp = nullptr;
  Tqo_Button* artListDown = nullptr;
  Tqo_Button* closeBox = nullptr;

 protected:
  // Takes the mouse where the background is opaque.
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;

 private:
  // The background, tab states, arrows, texts and rows of a newly selected position.
  void ShowSelectedCategory();
  void AddToCategory(int32_t category, uint16_t art);
};

// The martial-arts window while the world's HUD exists.
extern Tqo_WugonForm* qo_WugonForm;

// The weapon skill of an item: 11..15 for the weapon kinds 1..5 of its definition, 0 otherwise.
int32_t WeaponSkillOfItem(uint16_t item);
// Whether the own character may use item 58179 in a battle: school 36 with art 3607 or 3616 at level 50.
bool CanUseSchoolBattleItem();
