// The two pick lists of the write-mail window: the friend picker Tmav_FriListForm, whose clicks add
// friends to the recipient line and take them out again, and the archived-letter list
// Tmav_MailListForm, whose click copies an archived body into the letter. Both are modal, made at each
// opening and freed by their close box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/housing/house_list_parts.h"
#include "features/housing/house_trade.h"
#include "features/social/mail_archive.h"
#include "ui/form.h"

class TLir_EditMailForm;

class Tmav_FriListForm : public Tqo_Form {
 public:
  static constexpr int32_t kRows = 12;

  // At (290, 85), 260 x 350, border 8, the second frame set, no names; the friend marks dropped.
  Tmav_FriListForm();
  ~Tmav_FriListForm() override;

  // The friend names of the settings for the write window `owner`, one zero mark each; focused and
  // modal.
  void Open(TLir_EditMailForm* owner, std::vector<std::string> friends);
  // Modality off, freed; the owner's recipient line editable again when it is empty.
  void Close();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A shown name under the pointer flips its mark: marked, it is appended with ","; unmarked, it is
  // taken out of the recipients. The owner's recipient line shows the recipients.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The name position under the screen point, -1 for none.
  int32_t NameAt(int32_t x, int32_t y) const;
  // The recipients without the whole name `name` and its comma (the first such entry); other names
  // that merely hold its bytes stay.
  static std::string RemoveName(const std::string& recipients, const std::string& name);

  TLir_EditMailForm* owner = nullptr;
  std::vector<std::string> names;
  int32_t selected = -1;
  THouseListScroll scroll{kRows, 1, 78, 300};
  THouseListParts parts;

 private:
  int32_t background_ = -1;
  int32_t track_ = -1;
};

class Tmav_MailListForm : public Tqo_Form {
 public:
  static constexpr int32_t kRows = 12;
  // Rows tested by a click: at most 11 (the archive keeps 10).
  static constexpr int32_t kPickRows = 11;

  // The friend picker's window with the letters' scroll places.
  Tmav_MailListForm();
  ~Tmav_MailListForm() override;

  // The archived letters of the write window `owner`; focused and modal.
  void Open(TLir_EditMailForm* owner);
  // The owner's archive flag cleared, modality off, freed.
  void Close();

  void Paint() override;
  // Nothing at all while the owner's archive flag is 0; else the titles, the hover and the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  // A title under the pointer picks its body; with the owner's archive flag set it replaces the body of
  // the letter.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The letter row under the screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The owner's archived letters (none without an owner).
  const std::vector<TArchivedLetter>& Letters() const;

  TLir_EditMailForm* owner = nullptr;
  uint8_t kind = 0;
  int32_t lastEntry = -1;
  THouseListScroll scroll{kRows, 1, 45, 306};
  THouseListParts parts;

 private:
  bool Showing() const;

  int32_t background_ = -1;
  int32_t track_ = -1;
};

extern Tmav_FriListForm* mav_FriListForm;
extern Tmav_MailListForm* mav_MailListForm;
