// The item lists of the general list window and the tips file.
#include "items/item_lists.h"

#include <algorithm>
#include <cstring>

#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "common/timers.h"
#include "items/item_definition.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace {

// Turns game data into text lines for a shared list window, and reads the tips file into
// fixed-size records. TItemLists gets its data from the facts object and writes to the window
// object, both of which must outlive it. Its one piece of state is the air-light id per row:
// ShowAirLightList fills it, AskDeleteAirLight looks a choice up in it, and the id then travels as
// the question's tag to AnswerDeleteAirLight.
constexpr size_t kTipHeaderBytes = 4;
constexpr int32_t kPackageContents = 15;
constexpr size_t kLongestListedName = 20;
constexpr size_t kPaddedBelow = 15;
constexpr size_t kPaddedName = 16;

constinit const TextTable<0, 3> kPillNames{"煞气不减丹", "练功丹", "内力不减丹"};

std::string ItemName(uint16_t item) {
  return ItemDefinitionOfId(item).Name.str();
}

}  // namespace

// With 1122 bytes and a claimed count of 300, (1122 - 4) / 559 leaves room for 2 records, so 2 are
// taken. Fewer than 4 bytes give an empty list.
std::vector<TipRecord> ParseTips(std::string_view bytes) {
  std::vector<TipRecord> tips;
  if (bytes.size() < kTipHeaderBytes) return tips;
  // The count is stored low byte first: bytes 2C 01 mean 300. The casts to uint8_t stop bytes from
  // 80 up being sign-extended.
  const size_t claimed =
      static_cast<uint8_t>(bytes[2]) | (static_cast<size_t>(static_cast<uint8_t>(bytes[3])) << 8);
  // The count is checked against the bytes that follow before anything is made.
  const size_t count = std::min(claimed, (bytes.size() - kTipHeaderBytes) / sizeof(TipRecord));
  tips.resize(count);
  for (size_t i = 0; i < count; ++i) {
    std::memcpy(&tips[i], bytes.data() + kTipHeaderBytes + i * sizeof(TipRecord), sizeof(TipRecord));
    // A length byte past its field would read past it.
    tips[i].Number.length = std::min<uint8_t>(tips[i].Number.length, 5);
    tips[i].Title.length = std::min<uint8_t>(tips[i].Title.length, 40);
  }
  return tips;
}

int32_t LoadTips(std::vector<TipRecord>& tips) {
  // A filled list is returned as it is, so the file is read once; while the list stays empty, each
  // call tries the file again.
  if (tips.empty()) {
    const std::string name = ResourceRoot + kTipFileName;
    if (DataFileExists(name)) {
      const std::vector<uint8_t> bytes = ReadWholeFile(name);
      tips = ParseTips(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
  }
  return static_cast<int32_t>(tips.size());
}

// The width of 35 counts bytes and only pads: a title of 36 to 40 bytes is printed whole.
std::string TipListLine(const TipRecord& tip) {
  return Format("%s.%-35s", tip.Number.str().c_str(), tip.Title.str().c_str());
}

void TItemLists::ShowPackageContents(int32_t mode, uint16_t item) {
  window_.SetPackageItem(item);
  const ItemDefinition& r = ItemDefinitionOfId(item);
  // The bound of 15 is tested before the array is read, so a full package without a closing 0
  // stays inside it.
  for (int32_t i = 0; i < kPackageContents && r.PackageItems[i] != 0; ++i) {
    window_.AddLine(Format("%sx%d", ItemName(r.PackageItems[i]).c_str(), int{r.PackageCounts[i]}));
  }
  window_.ShowList(mode);
}

void TItemLists::AnswerPackageChoice(uint16_t item, uint8_t choice) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendPackageChoice(item, choice);
}

// The old tip window is closed before n is checked, so a bad number or an empty text still leaves
// no tip on screen.
void TItemLists::ShowTip(const std::vector<TipRecord>& tips, int32_t n) {
  facts_.CloseTipWindow();
  if (n < 1 || n > static_cast<int32_t>(tips.size())) return;
  const std::string text = tips[static_cast<size_t>(n - 1)].Text();
  if (text.empty()) return;
  facts_.OpenTipWindow(text);
}

// Only adds lines; clearing and showing the window are left to the caller.
void TItemLists::ShowActiveEffects() {
  const double now = facts_.Now();
  for (int32_t pill = 0; pill < 3; ++pill) {
    const TPillTimer timer = facts_.PillTimer(pill);
    if (!timer.exists || !timer.active) continue;
    // Times are in days, hence 86400. A 3600-second pill started 0.025 days ago has run 2160
    // seconds, so 1440 seconds, or 1,440,000 ms, are listed.
    const int64_t elapsed = RoundToInt64((now - timer.start) * 86400.0);
    if (elapsed < timer.durationSeconds) {
      AddDurationLine(kPillNames[pill], (int64_t{timer.durationSeconds} - elapsed) * 1000);
    }
  }
  for (const TRunningEffect& effect : facts_.RunningEffects()) {
    if (effect.active) AddDurationLine(effect.name, effect.remainingMs);
  }
}

// Lengths are in bytes: a 6-byte name gets ten blanks, while names of 15 to 20 bytes get none and
// the time follows directly.
void TItemLists::AddDurationLine(const std::string& name, int64_t ms) {
  if (name.size() > kLongestListedName) return;
  std::string shown = name;
  if (shown.size() < kPaddedBelow) shown.resize(kPaddedName, ' ');
  window_.AddLine(shown + TvoTime_New::MsToDurationText(false, ms));
}

// The header is 4 + 12 + 8 = 24 bytes in GB. An 8-byte name with the price 150 uses 11, so 13
// blanks put the price at the right edge. A longer pair gets no blanks, as the test keeps the
// unsigned subtraction from wrapping.
void TItemLists::ShowCoinExchangeList() {
  const std::string header = GB("奖品") + std::string(12, ' ') + GB("所需点数");
  window_.PrepareCoinExchange(GB("娱乐币兑换"), header);
  window_.SetRowSpacing(18);
  for (const TCoinExchangeEntry& entry : facts_.CoinExchangeEntries()) {
    const std::string name = ItemName(entry.item);
    const std::string price = Format("%d", int{entry.price});
    // Blanks after the name make the line as long as the header.
    const size_t used = name.size() + price.size();
    const std::string blanks(used < header.size() ? header.size() - used : 0, ' ');
    window_.AddLine(name + blanks + price);
  }
  window_.ShowList(2);
  // The spacing of 18 is for this list alone; the window is left at 21.
  window_.SetRowSpacing(21);
}

// Rows are packed: with slot 1 idle and slots 2 and 3 running, rows 1 and 2 hold the ids of slots
// 2 and 3 and the third id stays 0.
void TItemLists::ShowAirLightList() {
  window_.ClearLines();
  std::fill(std::begin(airLightIds), std::end(airLightIds), 0);
  int32_t lines = 0;
  for (int32_t slot = 1; slot <= 3 && lines < 3; ++slot) {
    const TAirLightView light = facts_.AirLightSlot(slot);
    if (light.id == 0 || !light.running || !light.animated) continue;
    window_.AddLine(Format("%s  %s", light.name.c_str(), light.status.c_str()));
    airLightIds[lines++] = light.id;
  }
}

void TItemLists::AskDeleteAirLight(int32_t choice) {
  if (choice < 1 || choice > 3) return;
  const int32_t id = airLightIds[choice - 1];
  // An id of 0 marks a row the last list did not fill.
  if (id == 0) return;
  TAirLightView light;
  // The light is looked up again because it may have ended since the list was shown.
  if (!facts_.FindAirLight(id, light) || !light.running) return;
  facts_.AskOkCancel(GB("是否要删除光影[") + light.name + "]", id);
}

void TItemLists::AnswerDeleteAirLight(bool ok, int32_t id) {
  if (!ok) return;
  if (qo_MsgSender != nullptr) {
    std::string fields(1, '\x03');
    // The byte 3 goes before the id, of which the low 16 bits are sent.
    fields += Tqo_MsgSender::WordToBytes(static_cast<uint16_t>(id));
    qo_MsgSender->SendSharkCmd(58, fields);
  }
  window_.CloseList();
}
