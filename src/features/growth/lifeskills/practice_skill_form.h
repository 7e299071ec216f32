// The practice-skill choice window TB_PracticeSKillForm: one line per grade (sun, moon, star) of a
// crafting skill that the character has; a click opens the composition window with that grade's
// practice tool. The command menu opens it for craftsman, weaving, tailoring, smithing and sword casting.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_Button;

class TB_PracticeSKillForm : public Tqo_Form {
 public:
  // One grade's line: its text and hit rectangle (screen coordinates); empty when the character lacks
  // the grade.
  struct TOption {
    std::string text;
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool Holds(int32_t x, int32_t y) const {
      return !text.empty() && x >= left && x < left + width && y >= top && y < top + height;
    }
  };

  explicit TB_PracticeSKillForm(uint8_t kind = 2);
  ~TB_PracticeSKillForm() override;

  // A window for the kind, made and registered when none exists; an open one is kept with its kind.
  static void OpenForm(uint8_t kind);
  // Visible, focused and modal.
  static void ShowForm();
  // Modality ended, out of the window manager, freed through its queue, the global cleared.
  static void CloseForm();
  // The option of the text: above 99 the skill is refused with a notice and the window stays open;
  // otherwise the composition window takes the grade's practice tool and this window closes. Texts of
  // no option do nothing.
  static void ChooseSkill(const std::string& text);
  // The practice tool of a (kind, grade); 0 for any other pair.
  static int32_t PracticeTool(uint8_t kind, uint8_t grade);

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t kind = 0;
  std::array<TOption, 3> options{};
  Tqo_Button* closeButton = nullptr;
  int32_t backgroundPicture = -1;
};

// The window while it exists; null otherwise.
extern TB_PracticeSKillForm* B_PracticeSKillForm;

// The command menu's practice command for a kind: the window opened and shown when the character has
// the basic skill of the kind, "职业不符" otherwise.
void OpenPracticeSkillChoice(uint8_t kind);
