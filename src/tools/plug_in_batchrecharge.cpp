// The batch card recharge window: loading the pasted cards, sending them one per step, the answers'
// result lines, and wiping every card password once it is no longer needed.
#include "tools/plug_in_batchrecharge.h"

#include <memory>

#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"

TForm4* Form4 = nullptr;

namespace {

std::unique_ptr<TForm4> form4Owner;

// The answer that asks for the same card again: the server took it too fast.
constexpr uint8_t kTooFastCode = 8;

bool IsCardText(const std::string& text) {
  return text.size() >= TForm4::kMinCardText && text.size() <= TForm4::kMaxCardText;
}

}  // namespace

TForm4::~TForm4() {
  WipeCards();
  WipePastedLines();
}

void TForm4::FormCreate() {
  left = 965;
  top = 268;
  width = 467;
  height = 352;
  state = kIdle;
  stepTimer = TvoTime_New();
  Memo1.bold = true;
  Memo2.readOnly = true;
  Memo2.verticalScrollBar = true;
  SetCaptions();
}

void TForm4::SetCaptions() {
  caption = GbToDisplayText(GB("批量冲"));
  Label2.caption = GbToDisplayText(GB("每行一个，卡号与密码之间请保留空格"));
  Button1.caption = GbToDisplayText(GB("冲卡"));
  Button2.caption = GbToDisplayText(GB("中断"));
  Label1.caption = GbToDisplayText(GB("成功"));
  WipePastedLines();
  Memo2.lines.clear();
}

void TForm4::FormShow() {
  visible = true;
  topmost = true;
}

void TForm4::FormClose() {
  if (state != kIdle) Button2Click();
  WipeCards();
  WipePastedLines();
  visible = false;
  topmost = false;
}

bool TForm4::HasCard(const std::string& cardNumber) const {
  for (int32_t i = 0; i < count; ++i) {
    if (cards[static_cast<size_t>(i)].number == cardNumber) return true;
  }
  return false;
}

bool TForm4::LoadCards() {
  WipeCards();
  index = 0;
  count = 0;
  cardsLeftOut = 0;
  for (const std::string& line : Memo1.lines) {
    std::string number = GetDelimitedField(line, 1, ' ');
    std::string password = GetDelimitedField(line, 2, ' ');
    const TWipeOnExit wipeNumber(number);
    const TWipeOnExit wipePassword(password);
    if (!IsCardText(number) || !IsCardText(password) || HasCard(number)) continue;
    // A full table leaves the further cards out (the result list says so).
    if (count == kMaxCards) {
      ++cardsLeftOut;
      continue;
    }
    TCardPair& pair = cards[static_cast<size_t>(count)];
    pair.number = number;
    pair.password = password;
    ++count;
  }
  return true;
}

void TForm4::Button1Click() {
  LoadCards();
  // The table holds what is needed now; the pasted passwords go at once.
  WipePastedLines();
  Memo2.lines.clear();
  if (count == 0) {
    // Nothing to send: the start button stays as it is and the list says why.
    AddLine(GB("无卡号信息"));
    state = kIdle;
    return;
  }
  stepTimer.Restart();
  Button1.caption = GbToDisplayText(GB("正在冲卡"));
  Button1.enabled = false;
  AddLine(GB("冲卡开始"));
  if (cardsLeftOut > 0) AddLine(GB("卡号超过50个，只冲前50个"));
  state = kRunning;
}

void TForm4::Button2Click() {
  AddLine(GB("冲卡中断！"));
  state = kIdle;
  WipeCards();
}

void TForm4::Step() {
  if (count == 0) return;
  switch (state) {
    case kRunning:
      if (!stepTimer.HasElapsed(kStepMs)) return;
      stepTimer.Restart();
      ++index;
      if (index > count) {
        AddLine(GB("冲卡完毕！"));
        state = kIdle;
        WipeCards();
        return;
      }
      if (qo_MsgSender != nullptr) {
        const TCardPair& pair = cards[static_cast<size_t>(index - 1)];
        qo_MsgSender->SendCardRechargeRequest(pair.number, pair.password, 1);
      }
      state = kAwaitingResult;
      return;
    case kIdle:
      if (!Button1.enabled) {
        Button1.enabled = true;
        Button1.caption = GbToDisplayText(GB("冲卡"));
      }
      return;
    default:
      return;
  }
}

std::string TForm4::ResultText(uint8_t code) {
  switch (code) {
    case 0:
      return GB("成功");
    case 1:
    case 4:
      return GB("卡片资料错误");
    case 2:
      return GB("卡号或密码错误");
    case 3:
      return GB("卡已使用过");
    case 5:
      return GB("充值失败");
    case 6:
      return GB("非指定卡号");
    case 7:
      return GB("卡号类别错误");
    default:
      return std::string();
  }
}

void TForm4::AddResultLine(const std::string& cardText, uint8_t code) {
  if (code == kTooFastCode) {
    // The same card goes again at the next step; its password is still needed.
    if (index > 0) --index;
    return;
  }
  // The card sent last has its answer: its password is not needed any more.
  if (index >= 1 && index <= count) WipePair(cards[static_cast<size_t>(index - 1)]);
  if (!cardText.empty()) AddLine(cardText + " " + ResultText(code));
}

const TForm4::TCardPair& TForm4::Card(int32_t number) const {
  if (number < 1 || number > count) throw ERangeError();
  return cards[static_cast<size_t>(number - 1)];
}

void TForm4::AddLine(const std::string& text) {
  Memo2.lines.push_back(GbToDisplayText(text));
}

void TForm4::WipePair(TCardPair& pair) {
  WipeBytes(pair.number);
  WipeBytes(pair.password);
  pair.number.clear();
  pair.password.clear();
}

void TForm4::WipeCards() {
  for (TCardPair& pair : cards) WipePair(pair);
}

void TForm4::WipePastedLines() {
  for (std::string& line : Memo1.lines) WipeBytes(line);
  Memo1.lines.clear();
}

void CreateForm4() {
  if (form4Owner != nullptr) return;
  form4Owner = std::make_unique<TForm4>();
  form4Owner->FormCreate();
  Form4 = form4Owner.get();
}

void FreeForm4() {
  Form4 = nullptr;
  form4Owner.reset();
}
