// The pet skill windows: Tmav_PetSkillForm lists the current pet's profession skill and its six life
// skills with levels and proficiency, and sends a pet that has learned the clicked skill on that errand
// (the errand window takes over); Tmav_SelSkillForm lets the player choose the life skill the pet is to
// develop next and sends the choice (151/27). Each window is made when opened and freed when it closes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;

constexpr int32_t kPetLifeSkills = 6;

// The life skill's name in the skill list, its option text in the choice window and the notice after the
// pet's name when it has not learned it (position 0..5: sell, buy, deposit, repair, send, find).
const std::string& PetLifeSkillName(int32_t position);
const std::string& PetLifeSkillOption(int32_t position);
const std::string& PetLifeSkillMissing(int32_t position);

class Tmav_PetSkillForm : public Tqo_Form {
 public:
  static constexpr int32_t kRowHeight = 21;
  static constexpr int32_t kFirstRowY = 120;
  // Displayed skill names keep at most 24 bytes.
  static constexpr size_t kSkillTextBytes = 24;

  // At (290, 85), 290 x 300, border 8, picture "add007", the second frame set; the close box at (220, 5);
  // no row chosen.
  Tmav_PetSkillForm();
  ~Tmav_PetSkillForm() override;

  // The current pet's profession skill (id, name, experience, level) and its six life skills'
  // proficiencies and levels; rows 0..5; focused and modal.
  void Open();
  // Carrying ends, modality ends, out of the window manager and freed; the global emptied.
  void CloseForm();
  // The row (0..5) whose rectangle holds the screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Paint() override;
  // While visible: Paint, the six rows (lit under the mouse), the hover claim, the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A click on a row of life skill p: a following pet that has learned it is set to that errand, this
  // window closes and the errand window opens; otherwise the notice of the pet's name and the skill
  // not learned. A click outside the rows does nothing.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t ownSkillId = 0;
  std::string ownSkillName;
  int32_t ownSkillExp = 0;
  int32_t ownSkillLevel = 0;
  std::array<int32_t, kPetLifeSkills> proficiencies{};
  std::array<int32_t, kPetLifeSkills> levels{};
  int32_t firstRow = 0;
  int32_t lastRow = kPetLifeSkills - 1;
  int32_t listOffset = 0;
  int32_t chosenRow = -1;
  Tqo_CloseButton* closeBox = nullptr;

 private:
  int32_t background_ = -1;
};

class Tmav_SelSkillForm : public Tqo_Form {
 public:
  static constexpr int32_t kOptionStep = 23;
  static constexpr int32_t kFirstOptionY = 45;
  static constexpr int32_t kOptionHeight = 16;
  static constexpr int32_t kOptionGlyph = 12;

  // At (300, 200), 254 x 240, border 8, picture "add002"; the close button "flw003" ("flw003s" in the
  // simplified interface) at (90, 198).
  Tmav_SelSkillForm();
  ~Tmav_SelSkillForm() override;

  // Focused and modal.
  void ShowForm();
  // Modality ends, out of the window manager and freed; the global emptied.
  void CloseForm();
  // The option (0..5) whose rectangle holds the screen point; -1 for none.
  int32_t OptionAt(int32_t x, int32_t y) const;

  void Paint() override;
  // While visible: Paint, the prompt and the six options (red under the mouse), the hover claim, the
  // children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A click on option i: refused with "你的Q宝已开发过此生活技能" when the current pet already has
  // proficiency in it; otherwise 151/27 with skill number i + 1 and the window closes.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  Tqo_Button* closeButton = nullptr;

 private:
  int32_t background_ = -1;
};

// The windows while they exist; null otherwise.
extern Tmav_PetSkillForm* mav_PetSkillForm;
extern Tmav_SelSkillForm* mav_SelSkillForm;

// The pet window's skills button: the skill window made and registered when missing, then opened.
void OpenPetSkillForm();
// The scene's training offer: the choice window made and registered when missing, then shown.
void OpenSelSkillForm();
