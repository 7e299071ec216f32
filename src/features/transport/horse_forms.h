// The horse windows: Tqo_HorseNameForm, the own horse's menu (rename it or give it up), and
// Tqo_HorseForm, the stable that shows the stabled horses one at a time and hands the shown one out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/short_string.h"
#include "ui/form.h"

class Tqo_Button;

class Tqo_HorseNameForm : public Tqo_Form {
 public:
  static constexpr int32_t kRename = 0;
  static constexpr int32_t kDiscard = 1;

  Tqo_HorseNameForm();
  ~Tqo_HorseNameForm() override;

  // Focuses the OK button, which shows and raises the window.
  void Open();
  // OK: the rename question or the discard question, by the selected entry.
  void Confirm();
  void RenameAnswered(bool ok, const std::string& text);
  void DiscardAnswered(bool ok);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The entry under the mouse becomes the selected one; a click elsewhere keeps it.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The entry (0 or 1) whose area holds the screen point; -1 for none.
  int32_t EntryAt(int32_t x, int32_t y) const;

  int32_t selectedEntry = kRename;  // kept between openings
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
};

#pragma pack(push, 1)
// One stabled horse as the server sends it.
struct THorseRecord {
  uint8_t number;  // sent back when the horse is collected
  uint8_t kind;    // 1..6
  ShortString<14> name;
  uint16_t stamina;
  uint16_t maxStamina;
  uint8_t tameness;
};
#pragma pack(pop)
static_assert(sizeof(THorseRecord) == 22);
static_assert(offsetof(THorseRecord, stamina) == 17);

class Tqo_HorseForm : public Tqo_Form {
 public:
  static constexpr int32_t kPlaces = 4;
  static constexpr int32_t kStableFee = 1000;  // the fee of every horse kind
  static constexpr int32_t kFirstHorseFigure = 20581;
  static constexpr uint32_t kFrameMs = 150;

  Tqo_HorseForm();
  ~Tqo_HorseForm() override;

  // Takes the whole 22-byte records of the list, at most four; a record of an unknown kind (not 1..6)
  // and a partial record at the end are left out. The shown horse goes back to the first.
  void SetHorseList(std::string_view body);
  // Shown index 0, then the window is focused.
  void Open();
  void PrevHorse();
  void NextHorse();
  // OK: the shown horse is collected when the money pays its fee.
  void Collect();
  // The position text "shown/count".
  std::string PositionText() const;
  // The figure of the shown horse: the kind's, 6 further for the professions that ride the other breed.
  int32_t ShownFigure() const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  int32_t horseCount = 0;
  std::array<THorseRecord, kPlaces> horses{};
  std::array<int32_t, kPlaces> fees{};
  uint8_t lastIndex = 0;
  int32_t shownIndex = 0;
  uint32_t animationTick = 0;
  int32_t frameCounter = 0;
  Tqo_Button* prevButton = nullptr;
  Tqo_Button* nextButton = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
};

// The windows once made (both are kept); null before.
extern Tqo_HorseNameForm* qo_HorseNameForm;
extern Tqo_HorseForm* qo_HorseForm;

// The own horse's click: the menu made and registered on first use, then opened.
void OpenHorseNameForm();
// The server's stable list: a list without a whole horse of a known kind is told on the ticker, another
// fills the stable (made and registered on first use) and opens it.
void ShowStableList(std::string_view body);
// Frees both windows (the world's end).
void FreeHorseForms();
