// The top-up reward choices. The card's two texts (number and password) are kept only by the list's
// choice and then by its question, in a holder that wipes them when the answer comes (OK or Cancel), when
// the list is closed by its close box and whenever the choice or the question is dropped; they never
// stay in the list window's caller slots.
#include "features/lists/top_up_lists.h"

#include <memory>
#include <vector>

#include "common/format.h"
#include "features/lists/list_recipes.h"
#include "features/lists/server_choice_lists.h"
#include "link/message_packer.h"
#include "login/recharge_forms.h"
#include "services/shell_services.h"
#include "ui/buttons.h"

namespace {

// Game texts of two pills that some bundles hold.
const std::string& FirstPillName() {
  return GB("九转还魂丹");
}
const std::string& SecondPillName() {
  return GB("大还丹");
}

// Rows count from 1 and a question's tag is base + row, from which TopUpCode takes the base off
// again: row 2 of list 104 gives tag 22 and code 2. Tags overlap between lists (75 is row 3 of
// 132, row 2 of 133 and row 1 of 134), so a tag has a meaning only together with its list's value.
struct TTopUpList {
  int32_t value;
  int32_t x, y, width, height;
  const char* frame;
  int32_t base;
  std::vector<std::string> rows;
};

// The table is built on the first call and does not change afterwards, so the pointers
// FindTopUpList hands out and the reference the form's OnChoose keeps stay valid.
const std::vector<TTopUpList>& TopUpLists() {
  static const std::vector<TTopUpList> lists = [] {
    const std::string& pill1 = FirstPillName();
    const std::string& pill2 = SecondPillName();
    return std::vector<TTopUpList>{
        {104, 280, 200, 238, 200, "add003", 20, {GB("1.储值点数800点"), GB("2.嬉戏霁川72天")}},
        {109, 280, 200, 238, 200, "add003", 25, {GB("1.") + pill1 + GB(" 15颗"), GB("2.记忆天书(空) 5本")}},
        {115, 280, 200, 238, 200, "add003", 30, {GB("1.") + pill2 + GB("+召唤灵符"), GB("2.典藏百宝卷")}},
        {118,
         280,
         150,
         254,
         300,
         "add007",
         40,
         {GB("4).(A)挪动时空仪 1 个"), GB("   (B)内力不减丹7颗"), GB("   (C)九转灵宝丸10颗"),
          GB("   (D)订书器5个+许愿红蛋1颗")}},
        {119, 280, 200, 238, 200, "add003", 35, {GB("1.火枪"), GB("2.记忆天书(空)5本")}},
        {122,
         280,
         150,
         353,
         217,
         "amuse21",
         45,
         {GB("1.负重袋,20支替身娃娃,脱胎换骨丹"), GB("2.负重袋,20支替身娃娃,易筋洗髓丹")}},
        {123,
         280,
         150,
         254,
         300,
         "add007",
         50,
         {GB("1.悟性丹"), GB("2.福缘丹"), GB("3.机敏丹"), GB("4.定力丹"), GB("5.胆识丹"), GB("6.臂力丹"),
          GB("7.根骨丹")}},
        {124, 280, 200, 238, 200, "add003", 60, {GB("1.日系护心镜"), GB("2.月系护心镜"), GB("3.星系护心镜")}},
        {125, 280, 150, 353, 217, "amuse21", 65, {GB("1.订书器 7个"), GB("2.内力不减丹 30个")}},
        {126,
         280,
         150,
         353,
         217,
         "amuse21",
         66,
         {GB("1.聚宝盒"), GB("2.乾坤袋"), GB("3.百纳袋"), GB("4.霹雳腰包")}},
        {127,
         280,
         150,
         353,
         217,
         "amuse21",
         67,
         {GB("1.小孩招唤符+ ") + pill1 + GB("x10个"), GB("2.小孩招唤符+ ") + pill2 + GB("x10个"),
          GB("3.小孩招唤符+ 内力不减丹x10个")}},
        {128,
         285,
         85,
         295,
         326,
         "cwugon2",
         68,
         {GB("1.乾坤丹X 2 + 悟性丹X 1"), GB("2.乾坤丹X 2 + 福缘丹X 1"), GB("3.乾坤丹X 2 + 机敏丹X 1"),
          GB("4.乾坤丹X 2 + 定力丹X 1"), GB("5.乾坤丹X 2 + 胆识丹X 1"), GB("6.乾坤丹X 2 + 臂力丹X 1"),
          GB("7.乾坤丹X 2 + 根骨丹X 1")}},
        {129, 280, 150, 353, 217, "amuse21", 69, {GB("1.百纳袋"), GB("2.聚宝盒"), GB("3.霹雳腰包")}},
        {130,
         280,
         150,
         353,
         217,
         "amuse21",
         70,
         {GB("1.《") + pill1 + GB(" 20颗+50点数》"), GB("2.《记忆天书(满) 10本+50点数》")}},
        {131,
         280,
         150,
         353,
         217,
         "amuse21",
         71,
         {GB("1.《") + pill1 + GB(" 40颗+50点数》"), GB("2.《记忆天书(满) 20本+50点数》")}},
        {132,
         280,
         150,
         353,
         217,
         "amuse21",
         72,
         {GB("1.属性丹"), GB("2.百纳袋"), GB("3.乾坤袋"), GB("4.霹雳腰包"), GB("5.聚宝盒"), GB("6.乾坤丹")}},
        {133, 280, 150, 353, 217, "amuse21", 73, {GB("1.百纳袋"), GB("2.聚宝盒"), GB("3.霹雳腰包")}},
        {134, 280, 150, 353, 217, "amuse21", 74, {GB("1.『畅游30天』"), GB("2.『储值点数』")}},
        {135, 280, 150, 353, 217, "amuse21", 74, {GB("1.『畅游30天』"), GB("2.『储值点数』")}},
        {136,
         285,
         85,
         295,
         326,
         "cwugon2",
         30,
         {GB(" 1.悟性丹"), GB(" 2.福缘丹"), GB(" 3.机敏丹"), GB(" 4.定力丹"), GB(" 5.胆识丹"),
          GB(" 6.臂力丹"), GB(" 7.根骨丹"), GB(" 8.百纳袋"), GB(" 9.负重袋"), GB("10.乾坤袋"),
          GB("11.乾坤丹")}},
        {137,
         280,
         150,
         353,
         217,
         "amuse21",
         10,
         {GB("1.《学点金牌 20面+50点数》"), GB("2.《实战金牌 20面+50点数》")}},
    };
  }();
  return lists;
}

const TTopUpList* FindTopUpList(int32_t value) {
  for (const TTopUpList& list : TopUpLists())
    if (list.value == value) return &list;
  return nullptr;
}

bool IsCardSavingList(int32_t value) {
  return value == 134 || value == 135;
}

// While any edition flag is set, the card-saving lists offer only the stored points (row 2).
bool PointsOnly() {
  // Without shell services no flag counts as set, and both rows are offered.
  return ShellServices != nullptr && ShellServices->AnyEditionFlag();
}

// The card's number and password; wiped when the holder goes or is told to.
struct TTopUpCard {
  std::string card, password;
  ~TTopUpCard() { Wipe(); }
  void Wipe() {
    // The bytes are wiped while the strings still have their length; clear() alone would only
    // shorten them and could leave the old characters in the buffer.
    WipeBytes(card);
    WipeBytes(password);
    card.clear();
    password.clear();
  }
};

// The card of the list showing, for the close box, which tells no callback.
std::weak_ptr<TTopUpCard> showingCard;

// The weak pointer does not keep the card alive: when the callbacks that hold it are gone, the
// destructor has already wiped it and nothing is left to do here.
void WipeShowingCard() {
  if (const std::shared_ptr<TTopUpCard> card = showingCard.lock()) card->Wipe();
}

void ChooseTopUpRow(const TTopUpList& list, const std::shared_ptr<TTopUpCard>& card, int32_t row) {
  if (IsCardSavingList(list.value) && PointsOnly()) row = 2;
  const std::string question = TopUpQuestion(list.value, row);
  // A row outside the list has no question, so no answer will come that could wipe the card; it is
  // wiped here instead.
  if (question.empty()) {
    card->Wipe();
    return;
  }
  const int32_t value = list.value;
  // The callback shares the card's ownership, so the texts last until the answer even if the form
  // drops its own callback first.
  AskListQuestion(row + list.base, question, [value, card](bool ok, int32_t tag) {
    if (ok && RechargeServices != nullptr) {
      const int32_t code = TopUpCode(value, tag, card->card);
      // The -1 of an unknown list must be stopped before the cast, which would turn it into 255, a
      // code that TopUpCode also gives for a real choice.
      if (code >= 0)
        RechargeServices->SendPointCardRecharge(card->card, card->password, static_cast<uint8_t>(code));
    }
    // Reached on OK, on Cancel and when no recharge service is there to send the card.
    card->Wipe();
  });
}

void ShowTopUp(const TTopUpList& list, const std::string& payload) {
  TDox_Form& form = PrepareRecipe({list.x, list.y, list.width, list.height, list.frame,
                                   GB("请选择要储值的方式"), false, 31, 0x0841, 30, true});
  auto card = std::make_shared<TTopUpCard>();
  // "12@#@ab" gives card "12" and password "ab", the 3 below being the separator's length. Without
  // a separator the whole payload is the password and the card stays empty, for which TopUpCode
  // answers 1 on the play-time row.
  const size_t separator = payload.find("@#@");
  if (separator == std::string::npos) {
    card->password = payload;
  } else {
    card->card = payload.substr(0, separator);
    card->password = payload.substr(separator + 3);
  }
  if (IsCardSavingList(list.value) && PointsOnly()) {
    form.AddLine(GB("1.『储值点数』"));
  } else {
    for (const std::string& row : list.rows) form.AddLine(row);
  }
  // Three parts of bundle 118 are fixed and stand in the heading; only the fourth is a choice, so
  // the list's rows are its variants A to D.
  if (list.value == 118) {
    form.Heading1 = GB("1).记忆天书(空)3本") + std::string(38, ' ') + GB("2).") + GB("腊八粥1碗") +
                    std::string(44, ' ') + GB("3).") + GB("全套七彩装备试用版1套") + std::string(32, ' ') +
                    std::string(25, '-');
    form.Heading1Color = 0x0841;
    form.Heading1Left = 30;
  }
  form.OnChoose = [&list, card](int32_t row) { ChooseTopUpRow(list, card, row); };
  showingCard = card;
  form.CloseBox->onClick = [](TObject*, int32_t) {
    WipeShowingCard();
    ListForm().CloseBoxClick();
  };
  form.ShowInMode(1);
  if (list.value == 118) {
    form.SetFirstLineTop(150);
    form.SetLineSpacing(30);
  }
}

// The row's text after its number: leading blanks and digits and one full stop.
std::string WithoutNumber(const std::string& row) {
  // " 1.悟性丹" becomes "悟性丹" and "10.乾坤袋" becomes "乾坤袋". Digits behind the first full stop stay, as
  // they belong to the offer.
  size_t at = 0;
  while (at < row.size() && (row[at] == ' ' || (row[at] >= '0' && row[at] <= '9'))) ++at;
  if (at < row.size() && row[at] == '.') ++at;
  return row.substr(at);
}

}  // namespace

std::string TopUpQuestion(int32_t value, int32_t row) {
  const TTopUpList* list = FindTopUpList(value);
  // Rows count from 1. The check also keeps row - 1 inside kOffers below, which has one entry for
  // each of the four rows of list 118.
  if (list == nullptr || row < 1 || row > static_cast<int32_t>(list->rows.size())) return {};
  if (value == 118) {
    static constexpr const char* kOffers[] = {"挪动时空仪 1 个", "内力不减丹7颗", "九转灵宝丸10颗",
                                              "订书器5个+许愿红蛋1颗"};
    return GB("确定选择「") + GB("记忆天书(空)3本,腊八粥1碗,全套七彩装备试用版1套,") +
           Utf8ToGb(kOffers[row - 1]) + GB("」");
  }
  if (IsCardSavingList(value)) return row == 1 ? GB("确定选择「畅游30天」") : GB("确定选择「储值点数」");
  std::string offer = WithoutNumber(list->rows[static_cast<size_t>(row - 1)]);
  // "乾坤丹X 2 + 悟性丹X 1" is asked as "乾坤丹X 2 + 悟性丹"; the three bytes cut off are plain ASCII, so no
  // two-byte character is split.
  if (value == 128 && offer.size() >= 3) offer.resize(offer.size() - 3);  // the closing "X 1"
  return GB("确定选择「") + offer + GB("」");
}

int32_t TopUpCode(int32_t value, int32_t tag, const std::string& cardText) {
  const TTopUpList* list = FindTopUpList(value);
  if (list == nullptr) return -1;
  if (!IsCardSavingList(value)) return tag - list->base;
  // With base 74, tag 75 is row 1 (play time) and tag 76 is row 2 (points), whose code is 0. Play
  // time sends 255 for a card text of more than 10 bytes and 1 for a shorter one.
  if (tag != 75) return 0;
  return cardText.size() > 10 ? 255 : 1;
}

bool ShowTopUpList(int32_t kind, int32_t value, const std::string& payload) {
  // False tells the caller that no top-up list was opened and the payload was not used.
  if (kind != 255) return false;
  const TTopUpList* list = FindTopUpList(value);
  if (list == nullptr) return false;
  ShowTopUp(*list, payload);
  return true;
}
