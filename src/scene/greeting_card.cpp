// The greeting card window: its blessings, placement, painting and closing click.
#include "scene/greeting_card.h"

#include <array>

#include "common/format.h"
#include "common/game_texts.h"
#include "common/random_numbers.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"

// Shows one greeting card at a time, with a blessing drawn at random when the window is made.
// OpenGreetingCard makes and shows the window, PaintedTexts works out the text places for Paint,
// and a click ends in Close. The global pointer doubles as the mark that a card is open, so
// closing or destroying the card has to empty it.
TZeb_ReadBeatifyCard* Zeb_ReadBeatifyCard = nullptr;

namespace {

// Sizes the text table and bounds the random draw, so a further blessing needs this raised and
// seven more lines.
constexpr int32_t kCardBlessings = 6;
constexpr int32_t kCardLineHeight = 20;
constexpr int32_t kCardLineWrap = 400;
constexpr int32_t kCardSignatureWrap = 200;

// The constant exists for its initialiser, which registers the factory at program start.
const bool kCardRegistered =
    RegisterWindowFactory("TZeb_ReadBeatifyCard", []() -> Tqo_GrBasic* { return new TZeb_ReadBeatifyCard; });

// The six blessings, seven lines each: blessing n uses lines 7(n - 1) .. 7(n - 1) + 6.
constinit const TextTable<0, kCardBlessings * TZeb_ReadBeatifyCard::kBlessingLines> kCardBlessingLines{
    "很高兴能与您在霁川中结下缘分",
    "愿您在新的一年中",
    "",
    "学业进步 身体健康",
    "",
    "",
    "",
    "新的一年又将到来",
    "是否许下了对自己未来的期许",
    "要好好期勉自己要努力过日子",
    "精彩过生活喔！",
    "",
    "愿您永远平安快乐",
    "",
    "又是一年的最后",
    "这也意谓著新的一年又要到来了",
    "很高兴能在霁川中",
    "与您共同迎接崭新的一年",
    "",
    "祝福您心想事成 事事顺利！",
    "",
    "虽然常常与您在霁川中相见",
    "但还是想要对您说",
    "玩游戏之外",
    "也要多关心一下身边的家人和朋友喔!",
    "",
    "愿您在未来的每一天",
    "事事都如意 样样都顺心",
    "时光飞逝 岁月如梭",
    "新的一年又将到来了",
    "别忘了打个电话或发个mail",
    "给你关心的人，告诉他们你很好",
    "也要他们保重自己喔！",
    "",
    "祝福您 平安幸福快乐顺心",
    "时光匆匆 又到了一年的开始",
    "快快为自己许下心愿 订下目标吧!",
    "",
    "在此先祝福您",
    "新年行大运 发大财",
    "",
    ""};

}  // namespace

TZeb_ReadBeatifyCard::TZeb_ReadBeatifyCard() {
  SetBounds(250, 140, 376, 251);
  Blessing = static_cast<int32_t>(Random(kCardBlessings)) + 1;
  PictureId = FindInterfacePictureId("Beatify");
}

TZeb_ReadBeatifyCard::~TZeb_ReadBeatifyCard() {
  // The test leaves the global alone when it names another card.
  if (Zeb_ReadBeatifyCard == this) Zeb_ReadBeatifyCard = nullptr;
}

void TZeb_ReadBeatifyCard::Show() {
  ShowOpenedWindow(this);
}

std::array<TGreetingCardText, TZeb_ReadBeatifyCard::kBlessingLines + 1> TZeb_ReadBeatifyCard::PaintedTexts()
    const {
  std::array<TGreetingCardText, kBlessingLines + 1> texts;
  const int32_t first = (Blessing - 1) * kBlessingLines;
  for (int32_t i = 1; i <= kBlessingLines; ++i) {
    // The lines stand 22 apart, from top + 40 to top + 172, above the signature at top + 200.
    texts[size_t(i - 1)] = {left + 55, top + 22 * i + 18, kCardLineWrap, kCardBlessingLines[first + i - 1]};
  }
  texts[kBlessingLines] = {left + 230, top + 200, kCardSignatureWrap, GB("霁川列侠录敬贺")};
  return texts;
}

void TZeb_ReadBeatifyCard::Paint() {
  DrawInterfacePicture(PictureId, left, top, true);
  for (const TGreetingCardText& t : PaintedTexts()) {
    if (!t.text.empty())
      DrawSmallWidgetText(t.x, t.y, 1, kTextColour, 0, t.wrapWidth, kCardLineHeight, t.text);
  }
}

void TZeb_ReadBeatifyCard::Close() {
  CloseOpenedWindow(this, Zeb_ReadBeatifyCard);
}

void TZeb_ReadBeatifyCard::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  // Close frees this window, so no member may be used after it.
  Close();
}

bool OpenGreetingCard() {
  // A second card would overwrite the global that the open one is closed through.
  if (Zeb_ReadBeatifyCard != nullptr) return false;
  TZeb_ReadBeatifyCard* card = MakeOpenedWindow(Zeb_ReadBeatifyCard);
  if (card == nullptr) return false;
  card->Show();
  return true;
}
