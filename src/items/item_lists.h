// Small item lists shown in the general list window (package contents, running effects, the coin
// exchange, the own air-lights) and the tips file with its tip window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/short_string.h"

#pragma pack(push, 1)
// One tip of \dat\tip.dat.
struct TipRecord {
  ShortString<5> Number;
  ShortString<40> Title;
  // A length byte and up to 511 bytes; a length byte cannot count past 255.
  uint8_t TextLength;
  char TextChars[511];

  std::string Text() const { return std::string(TextChars, TextLength); }
};
#pragma pack(pop)
static_assert(sizeof(TipRecord) == 559);
static_assert(offsetof(TipRecord, Title) == 6);
static_assert(offsetof(TipRecord, TextLength) == 47);

inline constexpr char kTipFileName[] = "dat\\tip.dat";

// The tips of the file's bytes: 2 bytes not read, a 16-bit count, then the records. Only the whole
// records the bytes hold are taken, however many the count claims.
std::vector<TipRecord> ParseTips(std::string_view bytes);
// LoadTips: fills an empty list from the tips file under the resource root (a missing file leaves it
// empty) and returns its length.
int32_t LoadTips(std::vector<TipRecord>& tips);
// The command window's line of a tip: "%s.%-35s" of its number and title.
std::string TipListLine(const TipRecord& tip);

// The general list window as these lists use it.
class TItemListWindow {
 public:
  virtual ~TItemListWindow() = default;
  virtual void ClearLines() = 0;
  virtual void AddLine(const std::string& /*line*/) = 0;
  virtual void ShowList(int32_t /*mode*/) = 0;
  // The package item the window remembers for the answer.
  virtual void SetPackageItem(uint16_t /*item*/) = 0;
  virtual void SetRowSpacing(int32_t /*spacing*/) = 0;
  // The coin exchange's look: picture "lote02" at (250, 80), 263 × 312, the title, the header and
  // the coin-exchange choice handler.
  virtual void PrepareCoinExchange(const std::string& /*title*/, const std::string& /*header*/) = 0;
  // TDox_Form.CloseList.
  virtual void CloseList() = 0;
};

// A timed effect running on the own character.
struct TRunningEffect {
  std::string name;
  bool active = false;
  int64_t remainingMs = 0;
};

// A pill timer of the own character.
struct TPillTimer {
  bool exists = false;
  bool active = false;
  double start = 0;  // date and time
  int32_t durationSeconds = 0;
};

// A coin-exchange entry as the server sent it.
struct TCoinExchangeEntry {
  uint16_t item = 0;
  uint16_t price = 0;
};

// An air-light of the own person.
struct TAirLightView {
  int32_t id = 0;
  bool running = false;
  bool animated = false;
  std::string name;
  std::string status;
};

// What the lists read and do beyond the list window. The defaults answer as a character with nothing
// running and do nothing.
class TItemListFacts {
 public:
  virtual ~TItemListFacts() = default;
  // Pills 0..2: "煞气不减丹", "练功丹", "内力不减丹".
  virtual TPillTimer PillTimer(int32_t /*pill*/) = 0;
  virtual double Now() = 0;
  virtual std::vector<TRunningEffect> RunningEffects() = 0;
  virtual std::vector<TCoinExchangeEntry> CoinExchangeEntries() = 0;
  // The own person's air-light slots 1..3.
  virtual TAirLightView AirLightSlot(int32_t /*slot*/) = 0;
  virtual bool FindAirLight(int32_t /*id*/, TAirLightView& /*light*/) = 0;
  // The shared OK/Cancel box with the id as its tag; the answer comes back with it.
  virtual void AskOkCancel(const std::string& /*question*/, int32_t /*tag*/) = 0;
  // The shared multi-layout window: closed when open, or made anew showing the tip's text.
  virtual void CloseTipWindow() = 0;
  virtual void OpenTipWindow(const std::string& /*text*/) = 0;
};

// The item lists; they keep the three air-light ids of the last air-light list.
class TItemLists {
 public:
  TItemLists(TItemListWindow& window, TItemListFacts& facts) : window_(window), facts_(facts) {}

  // One line "%sx%d" per content of the package (up to 15, ending at the first item 0).
  void ShowPackageContents(int32_t mode, uint16_t item);
  // The package request 162/51 with the item and the choice.
  static void AnswerPackageChoice(uint16_t item, uint8_t choice);
  // Tip n (1-based) of the list: nothing beyond the list or for an empty text.
  void ShowTip(const std::vector<TipRecord>& tips, int32_t n);
  void ShowActiveEffects();
  // The line of a running effect: nothing for names above 20 bytes, names below 15 bytes padded to 16.
  void AddDurationLine(const std::string& name, int64_t ms);
  void ShowCoinExchangeList();
  void ShowAirLightList();
  // Choice 1..3: asks before deleting a running air-light.
  void AskDeleteAirLight(int32_t choice);
  // On OK sends 159/58/3 with the id, then closes the list.
  void AnswerDeleteAirLight(bool ok, int32_t id);

  int32_t airLightIds[3] = {0, 0, 0};

 private:
  TItemListWindow& window_;
  TItemListFacts& facts_;
};
