// Tzeb_DrillWugon, the window in which the points of a used skill book or pill (proficiency, or the
// martial skill value of "武技天书") are shared out among the own role's learnt arts under the per-art
// limits the server sends, and sent in one message.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

class Tzeb_DrillWugon : public Tqo_Form {
 public:
  static constexpr int32_t kKinds = 11;
  static constexpr int32_t kTableEntries = 50;
  static constexpr int32_t kRowsShown = 9;
  static constexpr int32_t kThumbMinimum = 78;
  static constexpr int32_t kThumbMaximum = 250;  // the window's height - 50
  static constexpr int32_t kDefaultEditorLength = 16;

  // One entry of the limit table the server's art limits fill.
  struct TArtLimit {
    uint16_t levelCap = 0;
    uint32_t valueCap = 0;
    uint16_t artId = 0;
  };
  // The points given to the art of one list row (art id 0: none).
  struct TAllocation {
    uint16_t artId = 0;
    int32_t points = 0;
  };
  // One offered art: its name, id, level and experience (shown as proficiency).
  struct TArtRow {
    std::string name;
    uint16_t artId = 0;
    uint16_t level = 0;
    int32_t experience = 0;
  };
  // What a distribution kind decides (the used item, the pool, the message head, the input length).
  struct TKindRule {
    uint16_t item;
    int32_t pool;
    uint8_t head;
    int32_t inputLength;
  };
  static const TKindRule& KindRule(int32_t kind);

  // At (230, 85), 290 × 300, border 8, frame set 2, with its close box, arrows, thumb and OK button;
  // hidden, lists empty, tables zero, scroll index 0, nothing selected.
  Tzeb_DrillWugon();
  ~Tzeb_DrillWugon() override;

  // The kind's pool, no allocations, and the limits request 31 10 queued; a kind above 10 is ignored.
  void OpenForKind(int32_t newKind);
  // The offered arts of the role's learnt records in order (kinds 9 and 10 only those of their list);
  // the window focused and modal.
  void FillArtList();
  // Modality ended, out of the window manager, freed; the global emptied. Nothing is sent.
  void CloseForm();
  void ScrollUp();
  void ScrollDown();
  // The scroll index follows the thumb (more than 9 rows only).
  void ThumbMoved();
  // The thumb follows the scroll index.
  void PlaceThumb();
  // The answer of the number question for the selected row.
  void PointsEntered(bool ok, int32_t value);
  // The OK button: the allocations as one message, sent at once or after the give-up question.
  void Confirm();
  // The give-up question's answer (or the direct call when nothing is left): the message queued with
  // the kind's notice (refused in battle), then the window closes; Cancel keeps it open.
  void ConfirmAnswered(bool ok, const std::string& message);
  // The first limit entry of the art: false when none, or when the level has reached its cap; else the
  // value cap, and whether the level is the last below the cap.
  bool FindArtLimit(uint16_t artId, uint16_t level, bool& lastLevel, uint32_t& valueCap) const;
  static bool IsBarredAfterCastration(uint16_t artId);
  // Whether the art is offered for the kind (list A for kind 9, list B for kind 10, all others).
  static bool IsOffered(int32_t kind, uint16_t artId);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A click on an art row: checks, the row's points returned, then the number question.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The shown row (0..rows shown - 1) whose hit rectangle holds the screen point; -1 when none.
  int32_t ShownRowAt(int32_t x, int32_t y) const;
  // The kind's head followed by every allocation; empty when nothing is allocated.
  std::string BuildMessage() const;

  uint8_t kind = 0;
  int32_t remaining = 0;
  std::vector<TArtRow> rows;
  int32_t rowCount = 0;
  int32_t scrollIndex = 0;
  int32_t rowsShown = 0;
  int32_t selected = -1;
  int32_t allowed = 0;
  std::array<TArtLimit, kTableEntries> limits{};
  std::array<TAllocation, kTableEntries> allocations{};

  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_ScrollButton* thumb = nullptr;

 private:
  void UpdateRowsShown();
  // The allocation of the selected row goes back to remaining.
  void RefundSelected();
  int32_t backgroundPicture = -1;
  int32_t trackPicture = -1;
};

// The window while it exists; null otherwise.
extern Tzeb_DrillWugon* zeb_DrillWugon;

// The item use's opening: made and registered when none exists, then set to the kind (0..10; others
// open nothing) and its art list filled.
void OpenDrillWugon(int32_t kind);
