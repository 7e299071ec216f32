// The multi-layout window: the layouts, the quiz question and countdown, the suit view, the inner elixir's
// status lines and buttons with their questions and requests, and its painting.
#include "features/kit/normal_form.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/message_fields.h"
#include "features/kit/mall_widgets.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "platform/clock.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/markup_text.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/widget_text_box.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs one window class whose layout is fixed at construction: a tip, a quiz question, a suit view
// or one of two elixir pages. An opener closes the window held in Mox_NormalForm, makes a new one,
// adds it to the window manager and fills it. Elixir buttons check the current state, ask for an
// amount or a confirmation, and the answer comes back through Mox_NormalForm to queue a request.
// Refresh calls prepare the status lines that Paint later draws. The quiz countdown advances from
// the paint pass and closes the window when it runs out.
TMox_NormalForm* Mox_NormalForm = nullptr;
// Source of the elixir state; while it is null, CurrentElixirState answers with a default view.
TElixirView (*ElixirStateHook)() = nullptr;
Tqo_GrBasic* RedeemCodeWindow = nullptr;

namespace {

constexpr uint8_t kNormalFamily = 49;
constexpr uint8_t kNormalElixirCode = 175;
// The action is the third byte of a request, behind the family and code bytes that NormalSend puts
// first.
constexpr uint8_t kNormalTrainAction = 0x03;
constexpr uint8_t kNormalStoreAction = 0x04;
constexpr uint8_t kNormalGatherAction = 0x05;
constexpr uint8_t kNormalReleaseAction = 0x06;
constexpr uint8_t kNormalBeadAction = 0x08;
constexpr uint16_t kNormalBlue = 31;
constexpr uint16_t kNormalWhite = 0xFFFF;
constexpr uint16_t kNormalYellow = 0xFFE0;
// The attribute, 1 to 5, is added to this, so the items shown are 37309 to 37313.
constexpr uint16_t kNormalFirstElixirImage = 37308;
constexpr int32_t kNormalCountdownStart = 5;
constexpr uint32_t kNormalSecondMs = 1000;

constinit const TextTable<0, 6> kNormalAttributeNames{"无", "金", "木", "土", "水", "火"};
// Indexed by button tag, so the order has to match the cases of ElixirButtonClick.
constinit const TextTable<1, 6> kNormalButtonHints{"修炼内丹等级", "存蓄内丹值",     "聚集内劲效果",
                                                   "卸除内劲效果", "使用定性珠强化", "使用菩提珠强化"};
// The attack bonus and extra text of each strengthening level 0..12.
struct TNormalBonus {
  const char* bonus;
  // Drawn directly behind the effect line; empty for levels 0 to 4.
  const char* extra;
};
constexpr std::array<TNormalBonus, 13> kNormalBonuses = {{{"0", ""},
                                                          {"10", ""},
                                                          {"20", ""},
                                                          {"30", ""},
                                                          {"40", ""},
                                                          {"50", "(+6%)"},
                                                          {"70", "(+6%)"},
                                                          {"90", "(+6%)"},
                                                          {"110", "(+6%)"},
                                                          {"130", "(+12%)"},
                                                          {"170", "(+12%)"},
                                                          {"210", "(+12%)"},
                                                          {"250", "(+18%)"}}};
// One row per suit. Entry i goes to the image at entry i of kNormalSuitPlaces, so the two tables
// share their column order.
constexpr std::array<std::array<uint16_t, 8>, 3> kNormalSuits = {{
    {34727, 34667, 34847, 34487, 34461, 34547, 34607, 34787},
    {34744, 34684, 34864, 34504, 34462, 34564, 34624, 34804},
    {34766, 34706, 34886, 34526, 34463, 34586, 34646, 34826},
}};
constexpr std::array<std::array<int32_t, 2>, 8> kNormalSuitPlaces = {
    {{322, 129}, {371, 132}, {379, 220}, {325, 249}, {327, 188}, {399, 177}, {398, 260}, {392, 300}}};
// Indexed by tag - 1: tags 1 to 3 fill the upper row, while in the lower one tag 4 stands on the
// right and tags 5 and 6 to its left.
constexpr std::array<std::array<int32_t, 2>, 6> kNormalStrengthButtons = {
    {{50, 210}, {186, 210}, {323, 210}, {323, 250}, {50, 250}, {186, 250}}};

struct TNormalLayout {
  // Left, top, width and height on the screen; the close box's place is relative to the window.
  std::array<int32_t, 4> window;
  const char* picture;
  std::array<int32_t, 2> closeBox;
};
// Indexed by the layout number, so the order must follow the class's layout constants.
constexpr std::array<TNormalLayout, 5> kNormalLayouts = {{{{280, 112, 316, 288}, "add014", {292, 8}},
                                                          {{160, 20, 480, 133}, "add009", {0, 0}},
                                                          {{150, 30, 523, 458}, "frm004", {432, 70}},
                                                          {{199, 190, 401, 260}, "Back001", {379, 6}},
                                                          {{149, 150, 450, 300}, "Back002", {427, 6}}}};

const bool kNormalRegistered = RegisterWindowFactory("TMox_NormalForm", []() -> Tqo_GrBasic* {
  return new TMox_NormalForm(TMox_NormalForm::kElixirStrengthLayout);
});

// The fields follow the three leading bytes directly; gathering and releasing send none.
void NormalSend(uint8_t action, const std::string& fields = {}) {
  Tqo_MsgSender::Queue(CodeBytes({kNormalFamily, kNormalElixirCode, action}) + fields);
}

// An attribute past the table gives an empty name instead of reading outside it.
std::string NormalAttributeName(uint8_t attribute) {
  return attribute <= kNormalAttributeNames.High() ? kNormalAttributeNames[attribute] : std::string();
}

// The strengthening level's bonus row; levels past 12 have none.
const TNormalBonus* NormalBonusOf(uint8_t level) {
  // Callers have to expect null; the strengthening page then shows its bonus label without a
  // number.
  return level < kNormalBonuses.size() ? &kNormalBonuses[level] : nullptr;
}

int32_t NormalTextWidth(const std::string& text) {
  // Eight pixels per byte, so a double-byte character takes 16.
  return static_cast<int32_t>(text.size()) * 8;
}

// A status line: small glyphs, line height 18, wrap as wide as the text, at a screen position.
TMox_StrList NormalStatusLine(const std::string& text, int32_t x, int32_t y, uint16_t colour) {
  TMox_StrList line;
  line.text = text;
  line.x = x;
  line.y = y;
  line.width = NormalTextWidth(text);
  line.height = 18;
  line.colour = colour;
  return line;
}

// The first three status lines both elixir layouts share.
std::array<std::string, 3> NormalElixirTexts(const TElixirView& state) {
  // The level holds whole levels in its hundreds and the progress in the rest: 1250 reads as level
  // 12 and 50%.
  return {
      GB("内丹属性:") + NormalAttributeName(state.attribute),
      GB("内丹等级:") + Format("%d", state.level / 100) + GB("级") + Format("%d", state.level % 100) + "%",
      GB("内丹效果:") + GB("增加攻击威力") + Format("%d", int{state.effect}) + "%"};
}

int32_t NormalOwnCount(uint16_t item) {
  // Without an own character the answer is 0, which the bead buttons treat as having too few.
  return qo_Role != nullptr ? qo_Role->CountItemSlots(item) : 0;
}

}  // namespace

TElixirView CurrentElixirState() {
  return ElixirStateHook != nullptr ? ElixirStateHook() : TElixirView{};
}

int32_t QuizReward(int32_t number) {
  static constexpr std::array<int32_t, 5> kLastQuestions = {100, 120, 140, 160, 200};
  if (number >= 1 && number <= 10) return 20;
  if (number >= 11 && number <= 20) return 40;
  if (number >= 21 && number <= 25) return 60;
  // The last five questions have rewards of their own: 26 gives 100 and 30 gives 200. A number
  // outside 1..30 gives 0, which leaves the reward line empty.
  if (number >= 26 && number <= 30) return kLastQuestions[static_cast<size_t>(number - 26)];
  return 0;
}

// A layout outside 0..4 becomes the nearest one, which keeps the index into kNormalLayouts valid.
TMox_NormalForm::TMox_NormalForm(int32_t windowLayout) : layout(std::clamp(windowLayout, 0, 4)) {
  const TNormalLayout& place = kNormalLayouts[static_cast<size_t>(layout)];
  SetBorder(0);
  titleHeight = 0;
  SetBounds(place.window[0], place.window[1], place.window[2], place.window[3]);
  pictureId = FindInterfacePictureId(place.picture);
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(place.closeBox[0], place.closeBox[1], 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { CloseForm(); };
  // Hidden rather than left out, because SetMessageStyle reads the close box's place whatever the
  // layout.
  if (layout == kQuizLayout) closeBox->SetVisible(false);
  if (layout == kSuitLayout) {
    for (size_t i = 0; i < suitImages.size(); ++i) {
      suitImages[i] = new TMox_ItemImage(this);
      suitImages[i]->SetBounds(kNormalSuitPlaces[i][0], kNormalSuitPlaces[i][1], 36, 36);
    }
    for (size_t j = 0; j < tabPictures_.size(); ++j)
      tabPictures_[j] = FindInterfacePictureId(Format("tab%03d", static_cast<int>(j + 1)));
  }
  if (layout == kElixirLayout || layout == kElixirStrengthLayout) BuildElixirButtons();
  if (layout == kElixirStrengthLayout) pipPicture_ = FindInterfacePictureId("Suit002");
  // Stays hidden until ShowText; meanwhile nothing is painted and ShowingNormalFormLayout answers
  // 0.
  visible = false;
}

TMox_NormalForm::~TMox_NormalForm() {
  // Freeing is delayed, so a newer window may already be held here; only a pointer to this one is
  // cleared.
  if (Mox_NormalForm == this) Mox_NormalForm = nullptr;
}

void TMox_NormalForm::BuildElixirButtons() {
  const int32_t count = layout == kElixirLayout ? 4 : 6;
  for (int32_t tag = 1; tag <= count; ++tag) {
    auto* button = new TDox_CartButton(this);
    const size_t at = static_cast<size_t>(tag - 1);
    if (layout == kElixirLayout) {
      // The four buttons stand 97 pixels apart, at x 16, 113, 210 and 307.
      button->SetBounds(16 + 97 * (tag - 1), 205, 77, 29);
    } else {
      button->SetBounds(kNormalStrengthButtons[at][0], kNormalStrengthButtons[at][1], 77, 29);
    }
    const std::string picture = tag <= 4 ? Format("Btn20%d", tag) : tag == 5 ? "Btn209" : "Btn210";
    button->pictureId = FindInterfacePictureId(picture);
    button->tag = tag;
    button->SetHint(kNormalButtonHints[tag]);
    button->SetHasHint(true);
    button->onTagClick = [this](int32_t pressed) { ElixirButtonClick(pressed); };
    buttons.push_back(button);
  }
  // Made only for the two elixir layouts, which is why ShowElixirItem tests it for null.
  elixirImage = new TMox_ItemImage(this);
  elixirImage->SetBounds(59, 99, 36, 36);
}

void TMox_NormalForm::SetTextRecord(TMox_StrList& record, const std::string& text, int32_t x, int32_t y,
                                    int32_t wrap, int32_t lineHeight, uint16_t colour, uint8_t style) {
  record.text = text;
  record.x = x;
  record.y = y;
  record.width = wrap;
  record.height = lineHeight;
  record.colour = colour;
  record.style = style;
  const int32_t bytes = static_cast<int32_t>(text.size());
  const int32_t glyph = style == 2 ? 12 : 8;
  // A record without a wrap width is one line.
  const int32_t lines = wrap > 0 ? bytes * glyph / wrap + 1 : 1;
  // The more lines, the smaller the correction: 100 bytes in style 2 at wrap 456 are 1200 / 456 +
  // 1 = 3 lines and give 0, while two lines in style 0 give 8. DrawTextRecord adds it to the line
  // height for style 0 and to the wrap width for the other styles.
  record.adjust = style == 2 ? 36 - 12 * lines : 24 - 8 * lines;
}

void TMox_NormalForm::DrawTextRecord(const TMox_StrList& record) const {
  // Records that a layout never fills stay empty, so Paint can pass them all here without asking
  // for the layout.
  if (record.text.empty()) return;
  // The record's text stops at the window's right and bottom edges: a server's question of any length
  // costs the lines the box shows.
  const TWidgetTextBox box(TRect{left + record.x, top + record.y, left + width, top + height});
  const auto colour = static_cast<uint16_t>(record.colour);
  if (record.style == 0) {
    DrawWidgetText(0, left + record.x, top + record.y, 1, colour, 0, record.width,
                   record.height + record.adjust, record.text);
  } else {
    DrawWidgetText(2, left + record.x, top + record.y, 1, colour, 0, record.width + record.adjust,
                   record.height, record.text);
  }
}

void TMox_NormalForm::ShowText(const std::string& text) {
  if (layout == kQuizLayout) {
    SetTextRecord(question, "Q:" + text, 12, 32, 456, 30, 0x0841, 2);
    // Laid out before StartCountdown, which writes the text; the other order would blank it again.
    SetTextRecord(countdown, "", 400, 66, 64, 16, 0xF800, 2);
    StartCountdown(kNormalCountdownStart);
    SetVisible(true);
    if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(this);
    return;
  }
  // Outside the quiz the argument is not used: this only opens the window, and a tip gets its text
  // from SetMessageText.
  ShowOpenedWindow(this);
}

void TMox_NormalForm::CloseForm() {
  countdownOn = false;
  // The quiz box is never modal: its countdown closing it leaves another window's modality alone.
  if (qo_MenuHandler != nullptr && qo_MenuHandler->modalWindow != this) {
    // The global is cleared first, so openers and dialog answers stop finding this window. Freeing
    // is queued because the close can come from the window's own button or paint pass, whose code
    // is still running.
    if (Mox_NormalForm == this) Mox_NormalForm = nullptr;
    qo_MenuHandler->RemoveWindow(this);
    qo_MenuHandler->QueueFree(this);
    return;
  }
  CloseOpenedWindow(this, Mox_NormalForm);
}

void TMox_NormalForm::SetQuestionNumber(int32_t number, bool doubled) {
  const std::string heading = GB("第") + Format("%d", number) + GB("题");
  SetTextRecord(header, heading, 15, -2, 128, 20, kNormalBlue, 0);
  if (doubled) {
    doubledShown = true;
    // Starts two pixels behind the heading: a five-byte heading is 40 wide and begins at 15, so
    // the mark stands at 57.
    SetTextRecord(doubledMark, GB("(奖励加倍)"), NormalTextWidth(heading) + 17, -2, 128, 24, 0xFC00, 0);
  }
  const int32_t reward = QuizReward(number);
  const std::string line = reward == 0
                               ? std::string()
                               : GB("名声") + Format(":%d ", reward) + GB("江湖历练") + Format(":%d", reward);
  // Right-aligned: the start moves left with the text's width, so the line ends at x 470. An empty
  // line is skipped when drawing.
  SetTextRecord(rewardLine, line, 470 - NormalTextWidth(line), -2, 256, 20, kNormalBlue, 0);
  rewardShown = true;
}

void TMox_NormalForm::StartCountdown(int32_t seconds) {
  // A negative count becomes 0, and the next StepCountdown closes the window.
  secondsLeft = std::max(seconds, 0);
  countStart = MillisecondsSinceStart();
  countdown.text = GB("倒数") + Format("%d", secondsLeft);
  countdownOn = true;
}

// False means the window has just closed itself, and the caller must leave it alone; a countdown
// that is off counts as still open.
bool TMox_NormalForm::StepCountdown() {
  if (!countdownOn) return true;
  if (secondsLeft > 0) {
    // Unsigned subtraction stays right when the millisecond counter wraps round.
    const uint32_t elapsed = MillisecondsSinceStart() - countStart;
    // Takes off all whole seconds that passed and restarts the clock: 2500 ms turn 5 into 3, and
    // the remaining 500 ms are dropped. Reaching 0 does not close yet; the next call does.
    if (elapsed > kNormalSecondMs)
      StartCountdown(secondsLeft - static_cast<int32_t>(elapsed / kNormalSecondMs));
    return true;
  }
  CloseForm();
  return false;
}

void TMox_NormalForm::ShowSuitItems(int32_t row) {
  // Rows count from 1, and the images exist only in the suit layout. Any other call leaves
  // everything as it is.
  if (layout != kSuitLayout || row < 1 || row > static_cast<int32_t>(kNormalSuits.size())) return;
  const std::array<uint16_t, 8>& items = kNormalSuits[static_cast<size_t>(row - 1)];
  for (size_t i = 0; i < items.size(); ++i)
    suitImages[i]->SetItem(items[i], 0, ItemDefinitionOfId(items[i]).MaxUses, 0, 0);
}

void TMox_NormalForm::ShowElixirItem(uint8_t attribute) {
  // Attribute 0 or one above 5 leaves the previous picture standing; 3 shows item 37311.
  if (elixirImage != nullptr && attribute >= 1 && attribute <= 5)
    elixirImage->SetItem(static_cast<uint16_t>(kNormalFirstElixirImage + attribute), 0, 0, 0, 0);
}

void TMox_NormalForm::RefreshElixirInfo() {
  const TElixirView state = CurrentElixirState();
  const std::array<std::string, 3> texts = NormalElixirTexts(state);
  statusLines.clear();
  // The lines keep screen positions taken from the window's place at this moment, so they follow a
  // moved window only after another refresh.
  for (int32_t line = 0; line < 3; ++line)
    statusLines.push_back(
        NormalStatusLine(texts[static_cast<size_t>(line)], left + 164, top + 55 + 30 * line, kNormalWhite));
  statusLines.push_back(NormalStatusLine(GB("内丹值:") + Format("%d", state.value), left + 164,
                                         top + 55 + 30 * 3, kNormalWhite));
  // From now on Paint draws the status lines; before the first refresh it skips them.
  elixirLinesBuilt = true;
  ShowElixirItem(state.attribute);
}

void TMox_NormalForm::RefreshElixirStrengthInfo() {
  const TElixirView state = CurrentElixirState();
  const std::array<std::string, 3> texts = NormalElixirTexts(state);
  const TNormalBonus* bonus = NormalBonusOf(state.strengthening);
  statusLines.clear();
  for (int32_t line = 0; line < 3; ++line)
    statusLines.push_back(
        NormalStatusLine(texts[static_cast<size_t>(line)], left + 164, top + 43 + 27 * line, kNormalWhite));
  // The bonus takes the fourth row, indented to 236, and pushes the elixir value down to the
  // fifth.
  statusLines.push_back(NormalStatusLine(GB("增加攻") + (bonus != nullptr ? bonus->bonus : ""), left + 236,
                                         top + 43 + 27 * 3, kNormalYellow));
  statusLines.push_back(NormalStatusLine(GB("内丹值:") + Format("%d", state.value), left + 164,
                                         top + 43 + 27 * 4, kNormalWhite));
  // Joins the effect line: top + 97 is the third row (43 + 2 * 27), and x starts where that row's
  // text ends.
  statusLines.push_back(NormalStatusLine(bonus != nullptr ? bonus->extra : "",
                                         left + 164 + NormalTextWidth(texts[2]), top + 97, kNormalYellow));
  strengthLinesBuilt = true;
  ShowElixirItem(state.attribute);
}

void TMox_NormalForm::ElixirButtonClick(int32_t tag) {
  if (layout != kElixirLayout && layout != kElixirStrengthLayout) return;
  // The limits are checked on the state at the click. For an amount, the answer handler reads the
  // state anew, since it may have changed while the dialog was open.
  const TElixirView state = CurrentElixirState();
  switch (tag) {
    case 1:
      if (state.level >= kTopElixirLevel) return PostTicker(GB("等级已达上限"));
      if (qo_Role == nullptr || qo_Role->KnowledgePoints <= 0) return PostTicker(GB("学识点数不足"));
      if (qo_TextInputForm != nullptr)
        qo_TextInputForm->AskNumber(GB("请输入要修炼的学识点数"), 0, [](bool ok, int32_t amount) {
          // Looks the window up instead of capturing this, because the window may be closed or
          // replaced before the answer comes; with none open the answer is dropped.
          if (Mox_NormalForm != nullptr) Mox_NormalForm->AnswerTrainLevel(ok, amount);
        });
      return;
    case 2:
      if (state.value >= kTopElixirValue) return PostTicker(GB("内丹值已满"));
      if (qo_Role == nullptr || qo_Role->LearningPoints == 0) return PostTicker(GB("学点不足"));
      if (qo_TextInputForm != nullptr)
        qo_TextInputForm->AskNumber(GB("请输入要转换的学点数"), 0, [](bool ok, int32_t amount) {
          if (Mox_NormalForm != nullptr) Mox_NormalForm->AnswerStoreValue(ok, amount);
        });
      return;
    case 3:
      // The request goes out only when nothing is gathered yet, but the window closes in either
      // case.
      if (state.gathered == 0) NormalSend(kNormalGatherAction);
      return CloseForm();
    case 4:
      if (state.gathered == 1) NormalSend(kNormalReleaseAction);
      return CloseForm();
    case 5:
    case 6: {
      // Both beads share these checks: strengthening needs the released state and a level below
      // the top.
      if (state.gathered != 0) return PostTicker(GB("卸劲状态下才可强化"));
      if (state.strengthening >= kTopStrengthening) return PostTicker(GB("已达最大上限"));
      const bool steady = tag == 5;
      if (NormalOwnCount(steady ? kSteadyBead : kBodhiBead) <= 0)
        return PostTicker(steady ? GB("无足够定性珠") : GB("无足够菩提珠"));
      if (qo_OKCancelForm != nullptr)
        qo_OKCancelForm->AskWithTag(tag, steady ? GB("是否要用定性珠强化") : GB("是否要用菩提珠精化"),
                                    [](bool ok, int32_t answered) {
                                      // The tag travels through the dialog and returns here, so
                                      // the lambda needs no capture to know which bead was meant.
                                      if (Mox_NormalForm != nullptr)
                                        Mox_NormalForm->AnswerBeadStrengthen(ok, answered);
                                    });
      return;
    }
    default:
      return;
  }
}

void TMox_NormalForm::AnswerTrainLevel(bool ok, int32_t amount) {
  if (!ok || amount < 0) return;
  const TElixirView state = CurrentElixirState();
  if (qo_Role == nullptr || amount > qo_Role->KnowledgePoints) return PostTicker(GB("学识点数不足"));
  // Cuts the amount to what is missing: with 50 left to the top, an answer of 80 sends 50.
  if (state.level + amount > kTopElixirLevel) amount = kTopElixirLevel - state.level;
  // A level already above the top makes the difference negative, and then nothing is sent; an
  // amount of 0 still is.
  if (amount >= 0) NormalSend(kNormalTrainAction, Int16ToLeBytes(static_cast<uint16_t>(amount)));
}

void TMox_NormalForm::AnswerStoreValue(bool ok, int32_t amount) {
  if (!ok || amount < 0) return;
  const TElixirView state = CurrentElixirState();
  if (qo_Role == nullptr || amount > qo_Role->LearningPoints) return PostTicker(GB("学点不足"));
  // In 64 bits: the value may be anything the server sent.
  if (int64_t{state.value} + amount > kTopElixirValue)
    amount = static_cast<int32_t>(std::max<int64_t>(int64_t{kTopElixirValue} - state.value, -1));
  // The -1 from above stands for a value already past the top and stops the request.
  if (amount >= 0) NormalSend(kNormalStoreAction, Int16ToLeBytes(static_cast<uint16_t>(amount)));
}

void TMox_NormalForm::AnswerBeadStrengthen(bool ok, int32_t tag) {
  if (!ok || (tag != 5 && tag != 6)) return;
  // The request carries only the item id of the bead that the tag names.
  NormalSend(kNormalBeadAction, Int16ToLeBytes(tag == 5 ? kSteadyBead : kBodhiBead));
}

void TMox_NormalForm::SetMessageText(const std::string& text, uint16_t colour, int32_t x, int32_t y,
                                     uint8_t style) {
  question.text = text;
  question.colour = colour;
  question.x = x;
  question.y = y;
  // Has to follow the assignment of x, because the wrap width is computed from it.
  SetMessageStyle(style);
}

void TMox_NormalForm::SetMessageStyle(uint8_t style) {
  int32_t glyphWidth = 8;
  int32_t lineHeight = 15;
  GetGlyphSize(style, glyphWidth, lineHeight);
  question.style = style;
  question.height = lineHeight;
  // Wraps the text at the close box's left edge; both values are relative to the window.
  question.width = closeBox->left - question.x;
}

void TMox_NormalForm::SetMessageAdjust(int32_t pixels) {
  question.adjust = pixels;
}

void TMox_NormalForm::Paint() {
  if (layout == kQuizLayout) {
    // Three overlapping slices of one picture make up the wide box: x 0 to 194, 174 to 348, and
    // the last 180 pixels up to the right edge.
    DrawInterfacePicturePart(pictureId, left, top, {0, 0, 194, 139}, true);
    DrawInterfacePicturePart(pictureId, left + 174, top, {20, 0, 194, 139}, true);
    DrawInterfacePicturePart(pictureId, left + width - 180, top, {14, 0, 194, 139}, true);
  } else {
    DrawInterfacePicturePart(pictureId, left, top, {0, 0, width, height}, true);
  }
  if (layout == kSuitLayout) {
    for (size_t j = 0; j < tabPictures_.size(); ++j)
      DrawInterfacePicturePart(tabPictures_[j], left + 78 + 50 * static_cast<int32_t>(j), top + 139,
                               {0, 0, 56, 20}, true);
  }
  if (layout == kElixirStrengthLayout && strengthLinesBuilt) {
    // Read anew on every paint, while the status texts stay as the last refresh left them.
    const uint8_t level = CurrentElixirState().strengthening;
    for (int32_t i = 1; i <= kTopStrengthening; ++i) {
      // The picture holds both states side by side: level 3 draws marks 1 to 3 from its right half
      // and the others from its left.
      const TRect half = i <= level ? TRect{19, 0, 38, 20} : TRect{0, 0, 19, 20};
      DrawInterfacePicturePart(pipPicture_, left + 39 + 32 * (i - 1), top + 185, half, true);
    }
  }
  DrawTextRecord(header);
  DrawTextRecord(question);
  DrawTextRecord(countdown);
  if (doubledShown) DrawTextRecord(doubledMark);
  if (rewardShown) DrawTextRecord(rewardLine);
  if (elixirLinesBuilt || strengthLinesBuilt) {
    // These lines already hold screen positions, so the window's corner is not added as it is in
    // DrawTextRecord.
    for (const TMox_StrList& line : statusLines) {
      DrawWidgetText(0, line.x, line.y, 1, static_cast<uint16_t>(line.colour), 0, line.width, line.height,
                     line.text);
    }
  }
}

void TMox_NormalForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // The countdown's end closes the window: nothing more of it is drawn or hit-tested.
  if (!StepCountdown()) return;
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

// --- Openers ----------------------------------------------------------------------------------------------

namespace {

TMox_NormalForm* MakeNormalForm(int32_t layout) {
  if (qo_MenuHandler == nullptr) return nullptr;
  // Only one window of this class is held at a time; closing the old one clears the global before
  // the new one takes it.
  if (Mox_NormalForm != nullptr) Mox_NormalForm->CloseForm();
  Mox_NormalForm = new TMox_NormalForm(layout);
  qo_MenuHandler->AddWindow(Mox_NormalForm);
  // Still hidden: the opener has to call ShowText. Null means that there is no window manager.
  return Mox_NormalForm;
}

}  // namespace

void OpenQuizBox(uint16_t number, bool doubled, const std::string& text) {
  TMox_NormalForm* form = MakeNormalForm(TMox_NormalForm::kQuizLayout);
  if (form == nullptr) return;
  form->ShowText(text);
  form->SetQuestionNumber(number, doubled);
}

void OpenSuitView(int32_t row) {
  TMox_NormalForm* form = MakeNormalForm(TMox_NormalForm::kSuitLayout);
  if (form == nullptr) return;
  form->ShowText({});
  form->ShowSuitItems(row);
}

void OpenElixirWindow(int32_t layout) {
  if (layout != TMox_NormalForm::kElixirLayout && layout != TMox_NormalForm::kElixirStrengthLayout) return;
  TMox_NormalForm* form = MakeNormalForm(layout);
  // The status lines are not built here; they appear once RefreshElixirPage is called for this
  // layout.
  if (form != nullptr) form->ShowText({});
}

void OpenTipText(const std::string& text) {
  TMox_NormalForm* form = MakeNormalForm(TMox_NormalForm::kTipLayout);
  if (form == nullptr) return;
  // The correction is set separately because SetMessageText leaves it untouched; in style 0 it
  // adds 10 to the line height.
  form->SetMessageAdjust(10);
  form->SetMessageText(text, 0xFFE0, 10, 10, 0);
  form->ShowText(text);
}

int32_t ShowingNormalFormLayout() {
  // A window that exists but is hidden counts as not showing.
  return Mox_NormalForm != nullptr && Mox_NormalForm->visible ? Mox_NormalForm->layout : 0;
}

void RefreshElixirPage(int32_t page) {
  // A refresh for a page other than the one showing is dropped.
  if (ShowingNormalFormLayout() != page) return;
  if (page == TMox_NormalForm::kElixirLayout) Mox_NormalForm->RefreshElixirInfo();
  if (page == TMox_NormalForm::kElixirStrengthLayout) Mox_NormalForm->RefreshElixirStrengthInfo();
}

void CloseRedeemCodeWindow() {
  if (RedeemCodeWindow != nullptr) CloseOpenedWindow(RedeemCodeWindow, RedeemCodeWindow);
}
