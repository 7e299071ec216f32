// Tfy_PureListForm, the jail window: the prisoners of one jail (name and release date), opened by the
// jailer's talk and filled by the server's prisoner list; in the rescue mode a click on a prisoner asks
// whether to buy him free for one hundred thousand silver. One window, made on first use and kept until
// the program ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

// One prisoner: person id, name (at most 16 bytes) and the game time of his release.
struct TPrisonerEntry {
  int32_t id = 0;
  std::string name;
  int32_t jailedUntil = 0;
};

// A release time on the game clock as month, day, double-hour and quarter (" 3月12日午时5刻", month and
// day padded to two places). A negative time gives an empty text.
std::string JailTimeText(int32_t units);

// The jail scene of a school's jailer: the scene id, -1 for the schools without a jail, 0 for codes
// that are no school.
int32_t JailSceneOfSchool(int32_t school);

class Tfy_PureListForm : public Tqo_Form {
 public:
  static constexpr uint8_t kRescueMode = 0;
  static constexpr uint8_t kViewMode = 2;
  static constexpr int32_t kMaxVisibleLines = 10;
  static constexpr size_t kNameBytes = 16;
  // Rows relative to the window: row i spans x 10..224 and y 80 + 21 i .. 96 + 21 i.
  static constexpr int32_t kRowPitch = 21;
  static constexpr int32_t kFirstRowTop = 80;
  static constexpr int32_t kRowHeight = 16;
  static constexpr int32_t kRowLeft = 10;
  static constexpr int32_t kRowRight = 224;
  static constexpr int32_t kTimeLeft = 146;
  // The thumb's range of tops.
  static constexpr int32_t kThumbTop = 78;
  static constexpr int32_t kThumbBottom = 250;

  // Hidden, titled "狱中玩家名单", with its close box, line buttons and thumb.
  Tfy_PureListForm();
  // Empties fy_PureListForm when it points here.
  ~Tfy_PureListForm() override;

  // OpenWithMode: fills the columns from the prisoner list, shows at most ten lines with the first
  // visible entry kept but brought within max(0, count - 10), focuses the window and makes it modal.
  void ShowInMode(uint8_t newMode);
  // The close box: modality ends and the window is queued for hiding.
  void Close();
  // The prisoner (index into the list) under a screen point; -1 for none.
  int32_t PrisonerAt(int32_t x, int32_t y) const;
  // Scrolling by a line, by the thumb, and the thumb placed after the first visible entry.
  void LineUp();
  void LineDown();
  void ThumbMoved();
  void PlaceThumb();
  // The answer to the rescue question: OK in the rescue mode sends the rescue of the selected prisoner and
  // keeps his name.
  void AnswerRescue(bool ok);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A click on a prisoner's row selects him; in the rescue mode it asks whether to buy him free.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::string title;
  std::vector<TPrisonerEntry> prisoners;
  uint8_t mode = 0;
  std::string chosenName;
  int32_t jailCode = 0;
  // The two columns as ShowInMode filled them.
  std::vector<std::string> nameColumn;
  std::vector<std::string> dateColumn;
  int32_t visibleLines = 0;
  int32_t topIndex = 0;
  int32_t selected = -1;
  Tqo_CloseButton* closeBox = nullptr;  // children, owned by the window
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  Tqo_ScrollButton* thumb = nullptr;

 private:
  void DrawRow(int32_t row, uint16_t colour, uint16_t back, uint8_t drawMode, int32_t wrap) const;
  int32_t ListCount() const { return static_cast<int32_t>(nameColumn.size()); }
  int32_t trackPicture = 0;
};

// The jail window while it exists.
extern Tfy_PureListForm* fy_PureListForm;
// The jail window, made and registered with the window manager when missing.
Tfy_PureListForm& JailListWindow();
// The jailer's talk opens the list of a jail: the window made when missing, its mode (0 rescue, 2 view)
// and, for a jail scene (not -1), its jail code.
void OpenJailListWindow(int32_t listMode, int32_t jailScene);
// Frees the jail window (the end of the program and tests).
void FreeJailListWindow();
