// What the server choice lists share: their payloads read record by record (whole records only), fixed
// text fields, rows padded and cut back by bytes without splitting a GB pair, and the rows of a showing
// list changed or removed by an answer that comes after a question.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TDox_Form;

// A payload read from the front. A recipe asks Has(record size) before each record, so a payload that
// ends inside a record drops that trailing part; Skip and the reads raise EReadError past the end.
class TListPayload {
 public:
  explicit TListPayload(std::string_view bytes) : rest_(bytes) {}

  bool Has(size_t bytes) const { return rest_.size() >= bytes; }
  bool AtEnd() const { return rest_.empty(); }
  size_t Left() const { return rest_.size(); }
  // The bytes a counted name (length byte and text) needs, 0 at the end.
  size_t CountedNameSize() const { return CountedNameSizeAt(0); }
  // The same for a counted name `offset` bytes further on.
  size_t CountedNameSizeAt(size_t offset) const;

  void Skip(size_t bytes);
  // As many of the bytes as there are.
  void SkipUpTo(size_t bytes) { rest_.remove_prefix(bytes < rest_.size() ? bytes : rest_.size()); }
  uint8_t Byte();
  uint16_t Word();
  int32_t Long();
  std::string_view Take(size_t bytes);
  // A length byte and that many bytes of text.
  std::string CountedName();
  // A fixed text field of `fieldBytes`: its length byte cut to the room (fieldBytes - 1).
  std::string FixedText(size_t fieldBytes);

 private:
  std::string_view rest_;
};

// A record of the school member lists (185/46, 185/47): person id, the master's counted name, a flag
// byte (0 apprentice). Whole records only.
struct TMemberRecord {
  int32_t id = 0;
  std::string master;
  uint8_t flag = 0;
};
std::vector<TMemberRecord> ReadMemberRecords(std::string_view payload);

// The text of a fixed field (a length byte, then the room): a length beyond the room is cut to the room,
// never inside a GB pair, and without the zero bytes that pad the room.
std::string FixedFieldText(std::string_view field);
// "%-Ns" and "%Ns": the text padded with blanks to `bytes` bytes on the right or on the left (a GB
// character counts as two); a longer text stays whole.
std::string PadRight(std::string_view text, size_t bytes);
std::string PadLeft(std::string_view text, size_t bytes);
// The name at the front of a padded row: its first `bytes` bytes (never half a GB pair) without blanks.
std::string RowName(std::string_view row, size_t bytes);

// True while the list window shows the server choice list (kind, value) with `text` as its row `row`
// (from 1): an answer changes a row only while the list it asked about still shows it.
bool ListRowStands(int32_t kind, int32_t value, int32_t row, const std::string& text);
// True while the list window shows the server choice list (kind, value).
bool ListShows(int32_t kind, int32_t value);
// The row's text replaced (its centred place follows the new length).
void SetListRow(TDox_Form& form, int32_t row, const std::string& text);
// The row and its entries of DataList1 and DataStrings removed; the first visible row moves up by one
// when the list is scrolled, and the scroll bar counts the rows left.
void RemoveListRow(TDox_Form& form, int32_t row);
// The list takes the modality back from a question that has been answered.
void ReturnModalityToList(TDox_Form& form);
