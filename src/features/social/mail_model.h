// TLir_Mail, the letters of the mailbox as the server lists them (one model for the mailbox list, one
// for the letter being read), and the lines the mail list window shows for them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TMailLetter {
  std::string sender;
  uint8_t readFlag = 0;  // 0 unread
  std::string title;     // 30 bytes, fewer only where the message ends inside it
  std::string body;      // empty in the list model
};

class TLir_Mail {
 public:
  static constexpr size_t kTitleBytes = 30;

  void Clear() { letters_.clear(); }
  // One list record from the front of `text` (byte n, n bytes sender, read flag, 30 bytes title),
  // appended and the text's start moved past n + 32 bytes; an unread letter clears the mail button's
  // all-read flag. A record cut short keeps the fields that were there (missing ones empty) and still
  // counts.
  void AddListEntry(std::string_view& text);
  // One letter from the front of `text` (byte n, n bytes sender, byte m, 30 bytes title, m - 30 bytes
  // body), appended and the text's start moved past n + 2 + m bytes; the read-mail window, while it
  // exists, shows its title.
  // A length m below 30 gives an empty body while the title still takes 30 bytes (reaching into the
  // next record); a text without its length byte raises ERangeError and appends nothing.
  void AddLetter(std::string_view& text);

  // Letter `position` (0-based) removed; the later letters move down by one. A position outside the
  // letters changes nothing.
  void Delete(int32_t position);

  int32_t Count() const { return static_cast<int32_t>(letters_.size()); }
  const std::vector<TMailLetter>& Letters() const { return letters_; }

 private:
  std::vector<TMailLetter> letters_;
};

// The two models, made on first use and kept for the program's run.
TLir_Mail& MailListModel();
TLir_Mail& ReadingMailModel();

// The mail list window's lines: per letter " " + "已读" or "未读" + " " + the title's first 22 bytes +
// "   " + the sender's first 20 bytes, each cut of forbidden words.
std::vector<std::string> MailListLines(const TLir_Mail& mail);
