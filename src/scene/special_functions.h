// The engine of the NPC special functions (event effect kinds 19 and 27): a function is a table row of
// tests (a fact of the own character compared with a bound, with the notice posted when it fails) and
// one action (raw request bytes, a feature window, a battle start or a step of its own).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "services/special_services.h"

class Tqo_SceneCtrl;
class TLir_Effect;

enum class TTestOp : uint8_t {
  AtLeast,
  Above,
  AtMost,
  Below,
  Equal,
  NotEqual,
  TokenClear,  // the cooldown token's grade is 0, else the cooldown notice in colour 2
};

// A reserved person (ids 71..400) and a merchant (profession 11..18 or 138..145), computed from the
// person id and profession facts.
enum : uint8_t { kFactReserved = 200, kFactMerchant = 201 };

struct TSpecialTest {
  TOwnFact fact;
  int32_t arg;
  TTestOp op;
  int64_t bound;
  const char* notice;  // UTF-8; null: refused silently
  uint8_t colour = 0;
  uint8_t computed = 0;  // kFactReserved or kFactMerchant in place of `fact`
};

class TSpecialRun;
using TSpecialStep = void (*)(TSpecialRun& run);

enum class TSpecialActionKind : uint8_t { None, Raw, Window, WindowIfAbsent, Battle, Step };

struct TSpecialAction {
  TSpecialActionKind kind = TSpecialActionKind::None;
  const char* raw = nullptr;  // hexadecimal bytes, first byte first ("31 B4 02")
  TFeatureWindow window = TFeatureWindow::PostOffice;
  std::vector<int32_t> args;
  TSpecialStep step = nullptr;
  uint32_t group = 0;  // battle start: opponent group, kind and random bound
  uint8_t battleKind = 0;
  uint32_t bound = 0;
};

struct TSpecialRow {
  int32_t code;
  int32_t param;  // kind 27: the parameter the row is for; -1 any
  std::vector<TSpecialTest> tests;
  TSpecialAction action;
  bool stays = false;  // the effect stays at the head for the window or the server to end
};

// One run of a special function: the scene controller, the head effect and subject, and the helpers
// the rows' actions and steps use.
class TSpecialRun {
 public:
  TSpecialRun(Tqo_SceneCtrl& scene, TLir_Effect& effect, void* subject);

  int64_t Fact(TOwnFact fact, int32_t arg = 0) const;
  bool Reserved() const;
  bool Merchant() const;
  // Runs the tests in order; the first that fails posts its notice and gives false.
  bool Passes(const std::vector<TSpecialTest>& tests) const;
  void Notice(const char* utf8, int32_t colour = 0) const;
  void NoticeGb(const std::string& text, int32_t colour = 0) const;
  void Raw(const std::string& bytes) const;
  void RawHex(const char* hex) const;
  void Open(TFeatureWindow window, std::vector<int32_t> args = {}) const;
  bool WindowOpen(TFeatureWindow window) const;
  void StartBattle(uint32_t group, uint8_t kind, uint32_t bound) const;
  // Runs the row's action.
  void Act(const TSpecialRow& row);

  Tqo_SceneCtrl& scene;
  TLir_Effect& effect;
  void* subject;
  TSpecialFunctionServices& services;
  // Set by a step that leaves the effect at the head, or that ended it itself.
  bool stays = false;
  bool ended = false;
};

// Hexadecimal bytes ("31 B4 02") as a byte string.
std::string SpecialHexBytes(const char* hex);
// Int16(v): 2 bytes, least significant first.
std::string SpecialWordBytes(int32_t value);

// The rows of kind 19 and of kind 27 (by function, and by parameter where the row names one).
const TSpecialRow* FindSpecialFunctionRow(int32_t code);
const TSpecialRow* FindSecondSpecialRow(int32_t code, int32_t param);
// The rules of the two families: false when the function does nothing for this character (the effect
// ends at once).
bool SpecialFunctionAllowed(const TSpecialRun& run, int32_t code);
bool SecondSpecialAllowed(const TSpecialRun& run, int32_t code);
// Runs a row (its tests, then its action) and ends the effect unless it stays.
void RunSpecialRow(TSpecialRun& run, const TSpecialRow* row);

// The services of the runs while no subsystem has set SpecialFunctionServices: no fact is known.
TSpecialFunctionServices& RoleSpecialFacts();

// The fee of recording martial-arts notes by reading level (function 57).
int32_t RecordArtsFee(int32_t readingLevel);
// The 27 tool-group names of the second family's function 33 (GB2312).
std::vector<std::string> ToolGroupNames();

// Short forms for writing the tables.
namespace special_rows {
inline TSpecialTest Need(TOwnFact fact, TTestOp op, int64_t bound, const char* notice = nullptr,
                         int32_t arg = 0) {
  return TSpecialTest{fact, arg, op, bound, notice};
}
inline TSpecialTest NeedItem(int32_t item, const char* notice) {
  return TSpecialTest{TOwnFact::ItemCount, item, TTestOp::AtLeast, 1, notice};
}
inline TSpecialTest Token(int32_t item) {
  return TSpecialTest{TOwnFact::BagFiveGrade, item, TTestOp::TokenClear, 0, nullptr};
}
inline constexpr const char* kOnlineGateNotice = "上线时数,需大于25小时才能开启此战役";
inline constexpr const char* kOnlineShortNotice = "上线时数不足";
inline TSpecialTest Online(const char* notice = kOnlineGateNotice) {
  return TSpecialTest{TOwnFact::OnlineTime, 0, TTestOp::Above, 1199, notice};
}
inline TSpecialTest NotMerchant(const char* notice = nullptr) {
  return TSpecialTest{TOwnFact::Profession, 0, TTestOp::Equal, 0, notice, 0, kFactMerchant};
}
inline TSpecialTest IsMerchant(const char* notice) {
  return TSpecialTest{TOwnFact::Profession, 0, TTestOp::Equal, 1, notice, 0, kFactMerchant};
}
inline TSpecialTest Closed(TFeatureWindow window, const char* notice = nullptr) {
  return TSpecialTest{TOwnFact::WindowOpen, static_cast<int32_t>(window), TTestOp::Equal, 0, notice};
}
inline TSpecialAction Raw(const char* hex) {
  return TSpecialAction{.kind = TSpecialActionKind::Raw, .raw = hex};
}
inline TSpecialAction Win(TFeatureWindow window, std::vector<int32_t> args = {}) {
  return TSpecialAction{.kind = TSpecialActionKind::Window, .window = window, .args = std::move(args)};
}
inline TSpecialAction WinIfAbsent(TFeatureWindow window, std::vector<int32_t> args = {}) {
  return TSpecialAction{
      .kind = TSpecialActionKind::WindowIfAbsent, .window = window, .args = std::move(args)};
}
inline TSpecialAction Battle(uint32_t group, uint8_t kind, uint32_t bound) {
  return TSpecialAction{
      .kind = TSpecialActionKind::Battle, .group = group, .battleKind = kind, .bound = bound};
}
inline TSpecialAction Step(TSpecialStep step) {
  return TSpecialAction{.kind = TSpecialActionKind::Step, .step = step};
}
}  // namespace special_rows
