// The shared reading and row handling of the server choice lists.
#include "features/kit/choice_list_rows.h"

#include "common/message_fields.h"
#include "common/text_utils.h"
#include "hud/list_form.h"
#include "login/text_checks.h"
#include "platform/exceptions.h"
#include "ui/picture_scroll_bar.h"
#include "ui/window_manager.h"

// Reads length-prefixed binary payloads from the front and edits the rows of the list window that
// shows them. TListPayload holds a view that shrinks with each read, and its typed reads all go
// through Take, which does the bounds check. Callers test Has for a whole record first, so the
// exception is left for a field that breaks its promised size. The row functions count rows from 1
// and keep the form's parallel lists in step with Lines.
size_t TListPayload::CountedNameSizeAt(size_t offset) const {
  return offset < rest_.size() ? 1 + static_cast<uint8_t>(rest_[offset]) : 0;
}

void TListPayload::Skip(size_t bytes) {
  Take(bytes);
}

// The size is checked before the view moves, so a failed read consumes nothing. The result points
// into the caller's bytes, which must outlive it.
std::string_view TListPayload::Take(size_t bytes) {
  if (!Has(bytes)) throw EReadError("list payload ended inside a field");
  const std::string_view taken = rest_.substr(0, bytes);
  rest_.remove_prefix(bytes);
  return taken;
}

uint8_t TListPayload::Byte() {
  return static_cast<uint8_t>(Take(1)[0]);
}

uint16_t TListPayload::Word() {
  return ByteStringToWord(Take(2));
}

int32_t TListPayload::Long() {
  return ByteStringToLongInt(Take(4));
}

std::string TListPayload::CountedName() {
  const size_t length = Byte();
  return std::string(Take(length));
}

std::string TListPayload::FixedText(size_t fieldBytes) {
  return FixedFieldText(Take(fieldBytes));
}

std::vector<TMemberRecord> ReadMemberRecords(std::string_view payload) {
  std::vector<TMemberRecord> records;
  TListPayload reader(payload);
  // Has(5) comes first so that the length byte at offset 4 exists. A three-byte name then needs 4
  // + (1 + 3) + 1 = 9 bytes; with fewer left, the loop ends.
  while (reader.Has(5) && reader.Has(4 + reader.CountedNameSizeAt(4) + 1)) {
    TMemberRecord record;
    record.id = reader.Long();
    record.master = reader.CountedName();
    record.flag = reader.Byte();
    records.push_back(std::move(record));
  }
  return records;
}

std::string FixedFieldText(std::string_view field) {
  if (field.empty()) return {};
  const std::string_view room = field.substr(1);
  const size_t length = static_cast<uint8_t>(field[0]);
  // In a five-byte field the room is 4: a length byte of 3 returns three bytes, while 9 falls
  // through to the cut below.
  if (length <= room.size()) return std::string(room.substr(0, length));
  // A length beyond the room: the room's text, without its zero padding.
  std::string_view text = WholeCharacterPrefix(room, room.size());
  while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
  return std::string(text);
}

std::string PadRight(std::string_view text, size_t bytes) {
  std::string padded(text);
  if (padded.size() < bytes) padded.append(bytes - padded.size(), ' ');
  return padded;
}

std::string PadLeft(std::string_view text, size_t bytes) {
  std::string padded = text.size() < bytes ? std::string(bytes - text.size(), ' ') : std::string();
  return padded.append(text);
}

std::string RowName(std::string_view row, size_t bytes) {
  return StripBlankCodes(WholeCharacterPrefix(row, bytes));
}

bool ListShows(int32_t kind, int32_t value) {
  return Dox_Form != nullptr && Dox_Form->Showing && Dox_Form->ListKind == kind &&
         Dox_Form->ListValue == value;
}

bool ListRowStands(int32_t kind, int32_t value, int32_t row, const std::string& text) {
  // ListShows also proves that Dox_Form is not null, which the lines below rely on.
  if (!ListShows(kind, value) || row < 1) return false;
  const auto index = static_cast<size_t>(row - 1);
  return index < Dox_Form->Lines.size() && Dox_Form->Lines[index] == text;
}

void SetListRow(TDox_Form& form, int32_t row, const std::string& text) {
  if (row < 1 || static_cast<size_t>(row) > form.Lines.size()) return;
  const auto index = static_cast<size_t>(row - 1);
  form.Lines[index] = text;
  if (index < form.LineLefts.size()) {
    // Centring counts 8 pixels a byte: ten bytes in a width of 400 start at (400 - 80) / 2 = 160.
    form.LineLefts[index] = (form.width - static_cast<int32_t>(text.size()) * 8) / 2;
  }
}

void RemoveListRow(TDox_Form& form, int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > form.Lines.size()) return;
  const auto index = static_cast<ptrdiff_t>(row - 1);
  form.Lines.erase(form.Lines.begin() + index);
  // The parallel lists may be shorter than Lines, so each is checked by itself before its entry is
  // erased.
  if (index < static_cast<ptrdiff_t>(form.LineLefts.size()))
    form.LineLefts.erase(form.LineLefts.begin() + index);
  if (index < static_cast<ptrdiff_t>(form.LineObjects.size())) {
    form.LineObjects.erase(form.LineObjects.begin() + index);
  }
  if (index < static_cast<ptrdiff_t>(form.DataList1.size()))
    form.DataList1.erase(form.DataList1.begin() + index);
  if (index < static_cast<ptrdiff_t>(form.DataStrings.size())) {
    form.DataStrings.erase(form.DataStrings.begin() + index);
  }
  if (form.ScrollBar->firstVisibleItem > 0) --form.ScrollBar->firstVisibleItem;
  form.ScrollBar->SetItemCount(static_cast<int32_t>(form.Lines.size()));
}

void ReturnModalityToList(TDox_Form& form) {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, &form);
}
