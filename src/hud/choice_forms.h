// Small windows of fixed text choices picked with the mouse: Tqo_InpowerForm (how much of the inner force
// is used, in tenths), Tqo_NewInfoForm (the newcomer guide's 13 topics shown as full-screen pictures page
// by page), and Tqo_MonthPop and Tqo_DatePop (the birthday's month and day of the new-character window).
#pragma once

#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_Button;

// The entry (1-based) of a grid of text choices whose click rectangle holds a point relative to the
// window's top-left corner: `columns` across, cells `stepX` x `stepY` apart from (x0, y0), each
// `width` x `height`; 0 for none.
struct TChoiceGrid {
  int32_t entries;
  int32_t columns;
  int32_t x0, y0;
  int32_t stepX, stepY;
  int32_t width, height;
  int32_t EntryAt(int32_t x, int32_t y) const;
  int32_t TextX(int32_t entry) const { return x0 + stepX * ((entry - 1) % columns); }
  int32_t TextY(int32_t entry) const { return y0 + stepY * ((entry - 1) / columns); }
};

class Tqo_InpowerForm : public Tqo_Form {
 public:
  Tqo_InpowerForm();
  ~Tqo_InpowerForm() override;
  // The chosen ratio := the own character's.
  void LoadCurrent();
  // OK: a changed ratio goes to the server (message 83), is named on the ticker and becomes the own
  // character's.
  void Confirm();
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t chosenRatio = 10;  // 10..100
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;

 private:
  int32_t background_ = -1;
};

class Tqo_NewInfoForm : public Tqo_Form {
 public:
  static constexpr int32_t kTopicCount = 13;
  // The fourteenth topic, the organisation features ("拜师创派"): not offered by the list (which shows
  // topics 0..12); OK with it opens the feature guide instead of a picture.
  static constexpr int32_t kFeatureGuideTopic = 13;

  Tqo_NewInfoForm();
  ~Tqo_NewInfoForm() override;
  // OK: the chosen topic's first picture over the whole screen (the feature guide for its topic).
  void Confirm();
  // The picture of the current topic and page.
  void LoadPage();
  // The name of the topic's picture for the page ("s" appended for the simplified interface).
  static std::string PictureName(int32_t topic, int32_t page, bool simplified);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t chosenTopic = 0;
  int32_t page = 0;
  uint8_t showing = 0;
  int32_t guidePicture = -1;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;

 private:
  // A click while a picture shows: the next page of topic 2, or the end of the pictures.
  void NextPicture();
  int32_t background_ = -1;
};

// The month (1..12) and day (1..30) pickers; the chosen number is the tag (1 at creation).
class Tqo_BirthPop : public Tqo_Form {
 public:
  explicit Tqo_BirthPop(bool month);
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  const TChoiceGrid& Grid() const;
  bool isMonth;
};
class Tqo_MonthPop : public Tqo_BirthPop {
 public:
  Tqo_MonthPop() : Tqo_BirthPop(true) {}
};
class Tqo_DatePop : public Tqo_BirthPop {
 public:
  Tqo_DatePop() : Tqo_BirthPop(false) {}
};

// Made and registered on first use, kept; null before.
extern Tqo_InpowerForm* qo_InpowerForm;
extern Tqo_NewInfoForm* qo_NewInfoForm;
// The command menu's opening of the inner force: the current ratio loaded, the window queued for showing.
void OpenInpowerForm();
// The command and system menus' opening of the guide: queued for showing.
void OpenNewInfoForm();
