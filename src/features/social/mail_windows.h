// The write-mail window TLir_EditMailForm in its four kinds (a normal letter, a letter to the whole
// organisation, to the whole sect, a confession letter), the mail state its windows share, and the
// openings of the window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/social/mail_archive.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_ScrollButton;
class TLir_Memo;

// The kinds of the write window; each sends its own message.
enum TMailKind : uint8_t {
  kNormalMail = 1,      // 55/255, or 199/3 to the customer service
  kOrgMail = 2,         // 85
  kSectMail = 3,        // 161/14
  kConfessionMail = 4,  // 49/170/2 when due, then 55/255
};
inline constexpr size_t kMailKinds = 4;

// The body of a mail window scrolled by line: its memo, the up and down buttons and the thumb, which
// travels between two fixed places. Divisions truncate toward zero.
struct TMailBodyScroll {
  TLir_Memo* memo = nullptr;
  Tqo_ScrollButton* thumb = nullptr;
  int32_t thumbFirst = 0;
  int32_t thumbLast = 1;

  // The buttons and the thumb made on `form` at the places given (window-relative) and wired up.
  void Make(Tqo_Form* form, int32_t upX, int32_t upY, int32_t downX, int32_t downY, int32_t thumbX,
            const char* thumbPicture);
  // One line up or down; the caret stays on its line; the thumb follows.
  void Up();
  void Down();
  // The first shown line from the dragged thumb (0 while every line shows).
  void ThumbMoved();
  // The thumb at first + first shown line x (last - first) / (lines - shown lines), or at first.
  void PlaceThumb();
};

class TLir_EditMailForm : public Tqo_Form {
 public:
  static constexpr int32_t kTitleBytes = 30;
  static constexpr int32_t kRecipientBytes = 16;

  // Hidden, at (400, 60), 274 x 315, with its editors, body, buttons and the module's last body.
  explicit TLir_EditMailForm(uint8_t mailKind = kNormalMail);
  // Forgets itself wherever the mail state or the pick lists still name it.
  ~TLir_EditMailForm() override;

  // A new letter: recipient and title emptied, the title laid out again, the recipient focused (which
  // shows the window).
  void OpenBlank();
  // A letter to every member of a group: the body emptied, the recipient shows the group's text and is
  // disabled, the title emptied, laid out again and focused (which shows the window). The own sect's
  // text is "全门派人员", the own organisation's "全组织人员".
  void OpenForAllMembers(const std::string& recipient);

  void Paint() override;
  void FormSpareHook() override;

  void FocusTitle();
  void FocusBody();
  // A normal letter only: the recipient line becomes read-only and takes the names picked in the
  // friend picker, which opens modal.
  void OpenFriendList();
  // Flips the archive flag, reads the archive file, and opens the archived-letter list when none is
  // open (a file that cannot be read leaves the list closed).
  void ToggleArchive();
  // Archives the letter, then sends it as this window's kind asks, and closes the window. When the
  // archive cannot be written, or the letter names more than 255 recipients, nothing is sent and the
  // window stays open.
  void Send();
  // Module recipients and last body emptied, the editors cleared, the window queued for freeing, every
  // current write window forgotten, a writing state of the mail button back to none, and the
  // customer-service flag cleared.
  void Close();

  // The memo's lines joined, each without its end byte.
  std::string BodyText() const;
  // The names the letter goes to: the whole recipient line for a letter typed by hand; else every name
  // the line closes with a comma.
  std::vector<std::string> Recipients() const;

  uint8_t kind = kNormalMail;
  Tqo_Editor* recipientEditor = nullptr;
  Tqo_Editor* titleEditor = nullptr;
  TLir_Memo* bodyMemo = nullptr;
  Tqo_Button* sendButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* friendButton = nullptr;
  Tqo_Button* archiveButton = nullptr;
  TMailBodyScroll bodyScroll;
  uint8_t friendPickerParity = 0;  // flips at every opening of the friend picker
  uint8_t archiveFlag = 0;         // 1 while the archived-letter list shows and takes picks
  uint8_t pickedFromFriends = 0;   // 1 once the friend picker was opened from here
  std::vector<TArchivedLetter> archive;

  // Focuses a part of the window (which shows it); without a window manager the window is only shown.
  void FocusOrShow(Tqo_GrBasic* part);

 private:
  // The message of this window's kind with the letter text.
  void SendAsKind(const std::string& text, const std::vector<std::string>& names);
  void SendConfession(const std::string& text, const std::vector<std::string>& names);

  int32_t background_ = -1;
  int32_t archiveLabel_ = -1;
};

// The mail state the mail windows share.
struct TMailModuleState {
  // The current write window of each kind (index kind - 1); a sent or closed window forgets all four.
  std::array<TLir_EditMailForm*, kMailKinds> writeWindows{};
  std::string recipients;          // names picked in the friend picker, each followed by ","
  std::string lastBody;            // the body being sent; a new write window starts with it
  std::string pickedArchivedBody;  // the body of the archived letter last picked
  std::vector<uint8_t> friendMarks;
};
extern TMailModuleState MailModule;

// The current normal write window; null when there is none.
extern TLir_EditMailForm*& Lir_EditMailForm;

// The current write window of the kind, made and registered when there is none (or a new one when
// `fresh` and a window manager can free the old one).
TLir_EditMailForm& MailWriteWindow(uint8_t kind, bool fresh = false);
// The command window's customer-service flag, set by the customer-service letter and by replies to
// its staff: the next normal letter goes to the customer service (199/3). Off without the command
// window.
bool MailToCustomerService();
void SetMailToCustomerService(bool on);
// The title of a reply: "Re:" and the first 27 bytes of the title, cut at whole characters.
std::string MailReplyTitle(const std::string& title);
// The text with the first forbidden word found masked; unchanged without the word filter.
std::string MaskMailText(const std::string& text);

// The pigeon's "write a mail": the normal window opened blank.
void OpenWriteMailWindow();
// A new window for the whole sect, and the window for the whole organisation.
void OpenSectWriteMailWindow();
void OpenOrgWriteMailWindow();
// The letter to the customer service: the normal window with the recipient "客服中心" fixed, the friend
// and archive buttons off, the title focused.
void OpenCustomerServiceMail();
// The confession board's letter: the confession window with an empty recipient and the fixed title
// "情人节告白信".
void OpenConfessionWriteMailWindow();
