// TB_DevilForm, the window of the own ghost pet ("小鬼"): its name, growth stage, hunger bar, hit points,
// experience, special attack and skill, an animated figure and a grid of the third bag's foods that suit
// its stage. The server keeps the pet (183/50 and 51 set the values); the window sends 151/40-43.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form.h"

class TB_ItemGrid;
class TB_Image;
class TDox_ScrollBar;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Label;

class TB_DevilForm : public Tqo_Form {
 public:
  static constexpr int32_t kHungerFull = 24;
  static constexpr int32_t kHungerBarWidth = 167;
  static constexpr size_t kNameBytes = 10;
  static constexpr uint16_t kPetItem = 45030;

  // At (150, 50), 500 × 379, hidden, unnamed, with its grid, scroll bar, labels, buttons and pictures.
  TB_DevilForm();
  ~TB_DevilForm() override;

  // Made when none exists and registered (hidden); the window.
  static TB_DevilForm* OpenForm();
  // Focused and modal.
  void ShowForm();
  // The existing window: modality ended, out of the window manager, freed; the global emptied.
  static void CloseForm();
  // The grid emptied and filled with every third-bag slot holding the stage's food, in slot order.
  void FillFoodGrid();
  // The item use's question of the name ("请输入小鬼的名称…"), answered by NameEntered.
  void AskName();

  // The server's values (183/50 and 51).
  void SetGrowth(uint16_t growth);
  void SetHp(uint32_t value);
  void SetHunger(uint8_t value);
  void SetSpecialSkill(uint8_t value);
  void SetExperience(uint32_t value);
  void SetMaxHp(uint32_t value);
  void SetName(const std::string& text);

  void NameEntered(bool ok, const std::string& text);
  // A right click on grid entry `index`: one piece taken from the bags (normal, then linked state) and
  // sent as food; nothing when none is found.
  void FeedFromCell(int32_t index);
  void AskDiscard();
  void DiscardAnswered(bool ok);
  void AskRename() { AskName(); }
  void DrawFigure();

  // The food of the current stage.
  uint16_t StageFood() const;
  // The hunger bar's width: round(h × 167 / 24), halves to even, h at most 24.
  static int32_t HungerBarWidth(uint8_t hunger);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  uint8_t unnamed = 1;
  uint8_t renamePending = 0;
  std::string name;
  uint32_t maxHp = 0;
  uint32_t hp = 0;
  uint32_t experience = 0;
  uint8_t hunger = 0;
  uint16_t figureId = 10550;
  uint8_t frame = 0;
  uint32_t frameStamp = 0;
  uint8_t stage = 0;
  uint8_t specialSkill = 0;

  TB_ItemGrid* grid = nullptr;
  TDox_ScrollBar* scrollBar = nullptr;
  TB_Image* hungerBar = nullptr;
  Tqo_Label* nameLabel = nullptr;
  Tqo_Label* stageLabel = nullptr;
  Tqo_Label* attackLabel = nullptr;
  Tqo_Label* skillLabel = nullptr;
  Tqo_Label* hpLabel = nullptr;
  Tqo_Label* experienceLabel = nullptr;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* discardButton = nullptr;
  Tqo_Button* renameButton = nullptr;

 private:
  void ShowHpLabel();
  void SetFoodCount();
  int32_t backgroundPicture = -1;
};

// The window while it exists; null otherwise.
extern TB_DevilForm* B_DevilForm;

// The ghost pet item's two ways in: the name question (the window made hidden first), or the named pet's
// window shown with its food grid.
void OpenDevilNaming();
void ShowDevilWindow();
// The item use asks for a name while no window exists or the pet has no name yet.
bool DevilNeedsName();
// A named ghost is out (the window exists and the server named it); the trade's raised-ghost hook.
bool DevilRaised();
