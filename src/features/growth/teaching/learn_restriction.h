// The learning conditions of a taught art (Tmav_LearnRestriction): the 26 minimums an apprentice must
// meet to learn one art of the master's teaching list (basic arts, reading, seven attributes, fame, world
// and combat experience), pre-filled with what the art's strength demands, checked against those
// minimums and the master's own values, stored in the teaching state and sent.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;

class Tmav_LearnRestriction : public Tqo_Form {
 public:
  static constexpr int32_t kConditions = 26;
  static constexpr int32_t kReadingIndex = 15;
  static constexpr int32_t kCombatIndex = 25;

  Tmav_LearnRestriction();
  ~Tmav_LearnRestriction() override;

  // The title, the art's strength and basic-art field, the strength's defaults, the art's record (a free
  // one or the one that holds it), the focus on the current field and modality.
  void OpenForArt(int32_t newArtId, const std::string& newArtName);
  // The system's minimums, then each filled field checked against the master's own value and stored;
  // the whole is sent once every field passed. Nothing is stored or sent while no record is held or a
  // filled field is not a number.
  void ConfirmConditions();
  // The record is released and the fields show its stored values.
  void RevertConditions();
  void CloseForm();
  void FocusNextEditor();
  // The field whose rectangle holds the screen point becomes the current one.
  void SelectClickedEditor(int32_t x, int32_t y);
  // Empty when the master may ask for `value` in field `index`; else the refusal.
  std::string CheckConditionValue(int32_t index, int32_t value) const;

  // The arts with extra minimums (80 in their basic art, 8,000,000 combat experience).
  static bool IsSpecialMove(int32_t artId);
  // The label of field 0..25 (GB).
  static const std::string& ConditionLabel(int32_t index);
  // A field's number: optional minus sign and decimal digits within 32 bits; none for anything else.
  static std::optional<int32_t> FieldNumber(const std::string& text);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::string artName;
  int32_t artId = 0;
  double strength = 0;
  int32_t recordIndex = -1;  // the record of the art; -1 while all 16 hold other arts
  uint8_t currentEditor = 0;
  int32_t basicIndex = -1;  // the art's basic-art field 0..14; -1 when the catalogue names none
  std::array<Tqo_Editor*, kConditions> editors{};
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* closeBox = nullptr;

 private:
  void ShowRecordValues();
  int32_t BasicIndexOf(int32_t id) const;
};

// The window while it exists; null otherwise.
extern Tmav_LearnRestriction* mav_LearnRestriction;
