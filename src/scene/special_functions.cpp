// The engine of the NPC special functions: the rules of kinds 19 and 27, the tests of a row with their
// notices, the row's action, and ending the head effect unless the function leaves it for a window or
// the server.
#include "scene/special_functions.h"

#include <algorithm>
#include <cctype>

#include "common/format.h"
#include "common/random_numbers.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "services/ticker.h"

namespace {

// The fallback keeps the services reference bound while the pointer is null. TSpecialRun takes the
// result once, in its constructor, so one run keeps the same services to its end even if the
// pointer changes meanwhile.
TSpecialFunctionServices& ServicesOrRole() {
  return SpecialFunctionServices != nullptr ? *SpecialFunctionServices : RoleSpecialFacts();
}

// TokenClear ignores the bound and passes on 0 alone.
bool Compare(int64_t value, TTestOp op, int64_t bound) {
  switch (op) {
    case TTestOp::AtLeast:
      return value >= bound;
    case TTestOp::Above:
      return value > bound;
    case TTestOp::AtMost:
      return value <= bound;
    case TTestOp::Below:
      return value < bound;
    case TTestOp::Equal:
      return value == bound;
    case TTestOp::NotEqual:
      return value != bound;
    case TTestOp::TokenClear:
      return value == 0;
  }
  // Reached only by a value outside the enumerators; the test then fails.
  return false;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// Pairs digits in reading order: for "B4" the first digit leaves high = 11, the second gives 11 *
// 16 + 4 = 180. A last digit without a partner is dropped. The pointer must not be null, as it is
// read at once.
std::string SpecialHexBytes(const char* hex) {
  std::string bytes;
  int high = -1;
  for (const char* p = hex; *p != '\0'; ++p) {
    const int d = HexDigit(*p);
    // Skipping leaves high as it is, so spaces may stand anywhere, even inside a pair.
    if (d < 0) continue;
    if (high < 0) {
      high = d;
    } else {
      bytes.push_back(static_cast<char>(high * 16 + d));
      high = -1;
    }
  }
  return bytes;
}

std::string SpecialWordBytes(int32_t value) {
  // The cast keeps the low 16 bits, so -1 becomes FF FF and 65536 becomes 00 00.
  return Tqo_MsgSender::WordToBytes(static_cast<uint16_t>(value));
}

TSpecialRun::TSpecialRun(Tqo_SceneCtrl& sceneCtrl, TLir_Effect& headEffect, void* headSubject)
    : scene(sceneCtrl), effect(headEffect), subject(headSubject), services(ServicesOrRole()) {}

int64_t TSpecialRun::Fact(TOwnFact fact, int32_t arg) const {
  return services.OwnFact(fact, arg);
}

bool TSpecialRun::Reserved() const {
  const int64_t id = Fact(TOwnFact::PersonId);
  return id >= 71 && id <= 400;
}

bool TSpecialRun::Merchant() const {
  const int64_t p = Fact(TOwnFact::Profession);
  return (p >= 11 && p <= 18) || (p >= 138 && p <= 145);
}

// An empty list passes. The order of the tests matters to the player, since only the first failure
// is announced.
bool TSpecialRun::Passes(const std::vector<TSpecialTest>& tests) const {
  for (const TSpecialTest& t : tests) {
    int64_t value = 0;
    // A computed test ignores its fact and arg and compares 1 or 0 with the bound.
    if (t.computed == kFactReserved) {
      value = Reserved() ? 1 : 0;
    } else if (t.computed == kFactMerchant) {
      value = Merchant() ? 1 : 0;
    } else {
      value = Fact(t.fact, t.arg);
    }
    if (Compare(value, t.op, t.bound)) continue;
    if (t.op == TTestOp::TokenClear) {
      // The wait shown is five times the value: a grade of 3 reads as 15. The text goes through
      // NoticeGb because Notice would convert it from UTF-8 a second time.
      NoticeGb(GB("已开启过此战役,尚需等待 ") + std::to_string(value * 5) + GB("分,方可在启动"), 2);
    } else if (t.notice != nullptr) {
      Notice(t.notice, t.colour);
    }
    return false;
  }
  return true;
}

void TSpecialRun::Notice(const char* utf8, int32_t colour) const {
  NoticeGb(Utf8ToGb(utf8), colour);
}

void TSpecialRun::NoticeGb(const std::string& text, int32_t colour) const {
  PostTicker(text, colour);
}

// Raw requests go to the link as they are, without a builder.
void TSpecialRun::Raw(const std::string& bytes) const {
  if (!bytes.empty()) Tqo_MsgSender::Queue(bytes);
}

void TSpecialRun::RawHex(const char* hex) const {
  Raw(SpecialHexBytes(hex));
}

void TSpecialRun::Open(TFeatureWindow window, std::vector<int32_t> args) const {
  services.OpenFeatureWindow(window, args);
}

bool TSpecialRun::WindowOpen(TFeatureWindow window) const {
  return Fact(TOwnFact::WindowOpen, static_cast<int32_t>(window)) != 0;
}

void TSpecialRun::StartBattle(uint32_t group, uint8_t kind, uint32_t bound) const {
  // Without a sender nothing is drawn or sent, and the run goes on as if the battle had been
  // requested.
  if (qo_MsgSender == nullptr) return;
  const uint32_t tag = Random(bound);
  qo_MsgSender->SendStartBattle(0, 1, 1, 0, kind, 0, 0, group, tag, 0, 0);
}

void TSpecialRun::Act(const TSpecialRow& row) {
  const TSpecialAction& a = row.action;
  switch (a.kind) {
    case TSpecialActionKind::None:
      break;
    case TSpecialActionKind::Raw:
      RawHex(a.raw);
      break;
    case TSpecialActionKind::WindowIfAbsent:
      // This leaves only the switch, so a row marked stays still keeps the effect when its window
      // was already open.
      if (WindowOpen(a.window)) break;
      Open(a.window, a.args);
      break;
    case TSpecialActionKind::Window:
      Open(a.window, a.args);
      break;
    case TSpecialActionKind::Battle:
      StartBattle(a.group, a.battleKind, a.bound);
      break;
    case TSpecialActionKind::Step:
      // The step gets the run itself and can set stays or ended, which RunSpecialRow reads
      // afterwards.
      a.step(*this);
      break;
  }
  // Only ever raises the flag, so a row without stays doesn't undo what its step has set.
  if (row.stays) stays = true;
}

// A null row or a failed test skips Act, where the row's stays is taken over, so the effect ends
// even for a row that would have kept it.
void RunSpecialRow(TSpecialRun& run, const TSpecialRow* row) {
  if (row != nullptr && run.Passes(row->tests)) run.Act(*row);
  if (run.stays || run.ended) return;
  // A step may have ended the effect already (the ship commands end it as they are sent): end it only
  // while it is still the head effect, so that it ends exactly once.
  Tqo_SceneCtrl& scene = run.scene;
  // Compares addresses only, without reading the effect, which a step may have removed from the
  // queue.
  if (!scene.Effects.empty() && scene.Effects.front().get() == &run.effect) scene.FinishCurrentEffect();
}

// Reserved persons have a list of permitted codes, merchants a list of refused ones, and the range
// check comes last. A reserved person with code 20 is refused at the first test, a merchant at the
// second.
bool SpecialFunctionAllowed(const TSpecialRun& run, int32_t code) {
  static constexpr int32_t kReservedMay[] = {13, 14, 18, 19, 37, 39, 48, 51, 52, 58, 84, 86, 87, 88, 89};
  static constexpr int32_t kMerchantRefused[] = {20, 28, 128, 130, 131};
  if (run.Reserved() &&
      std::find(std::begin(kReservedMay), std::end(kReservedMay), code) == std::end(kReservedMay))
    return false;
  if (run.Merchant() &&
      std::find(std::begin(kMerchantRefused), std::end(kMerchantRefused), code) != std::end(kMerchantRefused))
    return false;
  return code >= 0 && code <= 236;
}

// Both rules apply together: code 4 is open to a reserved person, but not to one who is also a
// merchant.
bool SecondSpecialAllowed(const TSpecialRun& run, int32_t code) {
  if (run.Reserved() && code != 2 && code != 4 && code != 6 && code != 12) return false;
  if (run.Merchant() && (code == 4 || code == 39)) return false;
  return code >= 1 && code <= 52;
}

void Tqo_SceneCtrl::RunSpecialFunction(TLir_Effect& effect, void* subject) {
  TSpecialRun run(*this, effect, subject);
  const int32_t code = effect.Code;
  if (!SpecialFunctionAllowed(run, code)) {
    // The null row runs nothing and just ends the effect, so a refused function doesn't hold up
    // the queue.
    RunSpecialRow(run, nullptr);
    return;
  }
  // Function 231 does nothing and keeps the queue waiting until the next scene change drops it.
  if (code == 231) return;
  RunSpecialRow(run, FindSpecialFunctionRow(code));
}

void Tqo_SceneCtrl::RunSecondSpecial(TLir_Effect& effect, void* subject) {
  TSpecialRun run(*this, effect, subject);
  const int32_t code = effect.Code;
  if (!SecondSpecialAllowed(run, code)) {
    RunSpecialRow(run, nullptr);
    return;
  }
  // Here the effect's parameter helps choose the row, so one code can have several.
  RunSpecialRow(run, FindSecondSpecialRow(code, effect.Param));
}
