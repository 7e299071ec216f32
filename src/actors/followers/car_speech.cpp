// The speech of carts: the passengers' and mercenaries' lines, the bubble shown for two seconds and its
// drawing.
#include "actors/followers/car_speech.h"

#include <utility>  // std::in_range, used by common/errors.h

#include "actors/followers/car.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "media/text_renderer.h"
#include "services/scene_services.h"

namespace {

// The passengers' lines S[0..29].
constinit const TextTable<0, 30> kPassengerLines{"我来自西夏",
                                                 "我来自大理",
                                                 "我来自华山山脚",
                                                 "我来自衡山山脚",
                                                 "我来自京城",
                                                 "我正要去西夏",
                                                 "我正要去大理",
                                                 "我正要去华山山脚",
                                                 "我正要去衡山山脚",
                                                 "我正要去京城",
                                                 "麻烦你送我去西夏",
                                                 "麻烦你送我去大理",
                                                 "麻烦你送我去华山山脚",
                                                 "麻烦你送我去衡山山脚",
                                                 "麻烦你送我去京城",
                                                 "没想到到西夏的路上，风景真不错",
                                                 "没想到到大理的路上，风景真不错",
                                                 "没想到到华山的路上，风景真不错",
                                                 "没想到到衡山的路上，风景真不错",
                                                 "没想到到京城的路上，风景真不错",
                                                 "还有多久到西夏？我有要紧事啊",
                                                 "还有多久到大理？我有要紧事啊",
                                                 "还有多久到华山山脚？我有要紧事啊",
                                                 "还有多久到衡山山脚？我有要紧事啊",
                                                 "还有多久到京城?我有要紧事啊",
                                                 "今天天气真好！",
                                                 "你看起来很强的样子，值得人信赖",
                                                 "走得好累啊，真想休息一下",
                                                 "真想早点到达目的地",
                                                 "这么久没回去了，好想念我的故乡呀"};

// The mercenaries' lines: four for each season (spring, summer, autumn, winter), the festivals, and the
// martial world.
constinit const TextTable<0, 16> kSeasonLines{
    "春暖花开，正是赶路的好时节", "春雨绵绵，路上可要小心",   "春风拂面，精神都好了起来",
    "春天到了，江湖又热闹起来了", "夏日炎炎，赶路可真辛苦",   "天气这么热，找个树荫歇歇吧",
    "夏天的雷雨说来就来",         "这么热的天，真想喝碗凉茶", "秋高气爽，正好行走江湖",
    "秋风起了，要多添件衣裳",     "秋天的枫叶真好看",         "秋收时节，到处都是好收成",
    "天寒地冻，路上可要当心",     "下雪了，小心脚下",         "冬天的夜来得特别早",
    "这么冷的天，真想喝杯热酒"};
// The order is fixed because FestivalLine picks these by number: 0 for the year's end, 1 and 2 for
// the new year, then three in a row (before, on and after the day) for each of the festivals
// starting at 3, 6 and 9. Inserting a line shifts all later ones.
constinit const TextTable<0, 12> kFestivalLines{"快过年了，大家都忙着办年货",
                                                "恭喜发财，新年快乐！",
                                                "新的一年又开始了",
                                                "元宵节快到了",
                                                "今天是元宵节，记得吃汤圆",
                                                "元宵节过完了，该干正事了",
                                                "端午节快到了",
                                                "今天是端午节，记得吃粽子",
                                                "端午节过完了",
                                                "中秋节快到了",
                                                "中秋节快乐，今晚的月亮特别圆",
                                                "中秋节过完了"};
// TMercenaryDraw::lore indexes this table directly, so its size must match the Random(4) in
// ChooseLine.
constinit const TextTable<0, 4> kLoreLines{"江湖险恶，凡事小心为上", "听说最近武林中又出了一位高手",
                                           "有我在，保你一路平安", "行走江湖，讲的是一个义字"};

// Place indices.
constexpr int32_t kXixia = 0, kDali = 1, kHuashan = 2, kHengshan = 3, kCapital = 4;
// A single kind outside the route ranges. PassengerRoute accepts it so that PassengerLine does not
// fall silent, and PassengerLine then swaps in YangzhouLine where a place line would be wrong.
constexpr int32_t kYangzhouPassenger = 51501;
constexpr int32_t kFromFirst = 10;  // S[10 + 5e + q]: the own passenger's request by wear level
constexpr int32_t kGoingTo = 5;     // S[5 + q]
// Random gives 0 up to one less than its argument, so the own mercenary draws 0..6 and does not
// reach the bodyguard line of 7 and 8, which names the owner.
constexpr int32_t kMercenaryRangeOwn = 7;
constexpr int32_t kMercenaryRangeOther = 9;

const std::string& YangzhouLine() {
  return GB("我来自扬州");
}

}  // namespace

// Maps a kind to its route by its position inside one of several separate ranges; the longer
// ranges repeat their route list. The two outputs are written only when the result is true. The
// ranges do not overlap, so the order of the tests does not matter.
bool PassengerRoute(int32_t kind, int32_t& origin, int32_t& destination) {
  if (kind >= 51019 && kind <= 51054) {
    // Three destinations for each origin 0..3, in origin order, which is why d / 3 gives the
    // origin. Kind 51035: 16 % 12 = 4, origin 4 / 3 = 1 (Dali), destination kTo[4], Huashan. The
    // 36 kinds run through the list three times.
    static constexpr int32_t kTo[12] = {kDali, kHuashan, kHengshan, kXixia, kHuashan, kHengshan,
                                        kDali, kXixia,   kHengshan, kDali,  kXixia,   kHuashan};
    const int32_t d = (kind - 51019) % 12;
    origin = d / 3;
    destination = kTo[d];
    return true;
  }
  if (kind >= 51297 && kind <= 51320) {
    // Read together with kTo at the same index: four routes out of the capital, then the four
    // back. Kind 51310: 13 % 8 = 5, from Hengshan to the capital.
    static constexpr int32_t kFrom[8] = {kCapital, kCapital,  kCapital, kCapital,
                                         kHuashan, kHengshan, kXixia,   kDali};
    static constexpr int32_t kTo[8] = {kHuashan, kHengshan, kXixia,   kDali,
                                       kCapital, kCapital,  kCapital, kCapital};
    const int32_t d = (kind - 51297) % 8;
    origin = kFrom[d];
    destination = kTo[d];
    return true;
  }
  if (kind == kYangzhouPassenger) {
    origin = kCapital;  // not said: this passenger comes from Yangzhou
    // This one is said: another person's passenger of this kind answers 0..2 with S[5 + 4], on the
    // way to the capital.
    destination = kCapital;
    return true;
  }
  if (kind >= 51204 && kind <= 51209) {
    static constexpr int32_t kTo[6] = {kDali, kHuashan, kHengshan, kHuashan, kHengshan, kXixia};
    const int32_t d = (kind - 51204) % 6;
    // The first three kinds start from Xixia, the last three from Dali. Kind 51207 has d = 3, so
    // it goes from Dali to kTo[3], Huashan.
    origin = d <= 2 ? kXixia : kDali;
    destination = kTo[d];
    return true;
  }
  if (kind >= 51283 && kind <= 51296) {
    // The first eight entries are the capital routes in the order of the range above; the last six
    // start from Huashan and Hengshan. Kind 51291 has d = 8: Huashan to Xixia.
    static constexpr int32_t kFrom[14] = {kCapital,  kCapital,  kCapital,  kCapital, kHuashan,
                                          kHengshan, kXixia,    kDali,     kHuashan, kHuashan,
                                          kHuashan,  kHengshan, kHengshan, kHengshan};
    static constexpr int32_t kTo[14] = {kHuashan, kHengshan, kXixia, kDali,     kCapital, kCapital, kCapital,
                                        kCapital, kXixia,    kDali,  kHengshan, kXixia,   kDali,    kHuashan};
    const int32_t d = (kind - 51283) % 14;
    origin = kFrom[d];
    destination = kTo[d];
    return true;
  }
  return false;
}

std::string PassengerLine(int32_t kind, int32_t r, bool own, int32_t wearLevel) {
  int32_t origin = 0;
  int32_t destination = 0;
  if (!PassengerRoute(kind, origin, destination)) return {};
  if (r >= 0 && r <= 2) {
    if (!own) return kPassengerLines[kGoingTo + destination];
    if (wearLevel < 0) return {};
    if (kind == kYangzhouPassenger) return YangzhouLine();
    // Level 1 with destination 2 gives 10 + 5 + 2 = 17, the remark about the road to Huashan.
    // Level 3 lands on 25..29, the general remarks, and from level 4 on the index is above 29 and
    // the result is empty.
    const int32_t line = kFromFirst + 5 * wearLevel + destination;
    // Wear levels past the request lines say nothing.
    return line <= kPassengerLines.High() ? kPassengerLines[line] : std::string();
  }
  // The origin lines start at S[0], so the place index is used as it is.
  if (r == 3) return kind == kYangzhouPassenger ? YangzhouLine() : kPassengerLines[origin];
  if (r >= 4 && r <= 8) {
    // r = 8 would be S[29], the homesick remark, which this range of kinds leaves out.
    if (r == 8 && kind >= 51019 && kind <= 51054) return {};
    return kPassengerLines[21 + r];
  }
  return {};
}

namespace {

// The line of the festival choice (random numbers 3 and 4) by the game month and day.
std::string FestivalLine(const TMercenaryDraw& draw, int32_t month, int32_t day) {
  switch (month) {
    case 0:
      if (day == 1) return kFestivalLines[1];
      if (day >= 2 && day <= 8) return kFestivalLines[2];
      if (day >= 9 && day <= 14) return kFestivalLines[3];
      if (day == 15) return kFestivalLines[4];
      if (day >= 16 && day <= 29) return kFestivalLines[5];
      return kSeasonLines[draw.k];
    case 3:
      return day >= 6 && day <= 29 ? kFestivalLines[6] : kSeasonLines[draw.k + 4];
    case 4:
      if (day >= 0 && day <= 3) return kFestivalLines[6];
      if (day == 4) return kFestivalLines[7];
      if (day >= 5 && day <= 29) return kFestivalLines[8];
      return kSeasonLines[draw.k + 4];
    case 7:
      if (day >= 0 && day <= 13) return kFestivalLines[9];
      if (day == 14) return kFestivalLines[10];
      if (day >= 15 && day <= 29) return kFestivalLines[11];
      return kSeasonLines[draw.k + 8];
    case 11:
      return day > 29 ? kSeasonLines[draw.k + 12] : kFestivalLines[0];
    default:
      // j = 0..3 picks a line of the season and 4 the passengers' remark on fine weather. Month 6
      // with j = 2: 2 + 4 * 2 = 10, the third autumn line.
      return draw.j == 4 ? kPassengerLines[25] : kSeasonLines[draw.j + 4 * (month / 3)];
  }
}

}  // namespace

// Expects the month in 0..11 and the numbers within their table sizes, as ChooseLine supplies
// them. Fields that the choice of r does not use may stay 0.
std::string MercenaryLine(const TMercenaryDraw& draw, int32_t month, int32_t day,
                          const std::string& ownerName) {
  // month / 3 is the season 0..3 and each season has four lines, so month 11 with k = 3 gives 15,
  // the last entry.
  if (draw.r >= 0 && draw.r <= 2) return kSeasonLines[draw.k + 4 * (month / 3)];
  if (draw.r == 3 || draw.r == 4) return FestivalLine(draw, month, day);
  if (draw.r == 5 || draw.r == 6) return kLoreLines[draw.lore];
  if (draw.r == 7 || draw.r == 8) return GB("我是") + ownerName + GB("的") + GB("保镖");
  return {};
}

// Replaces a line still being shown and restarts its time from the current FrameTick. The offsets
// are relative to the cart's own position, so the bubble moves along with it.
void Tqo_Car::Say(const std::string& text) {
  BubbleOffsetX = -83;
  BubbleOffsetY = -118;
  BubbleShown = 1;
  BubbleTime = FrameTick;
  BubbleText = text;
}

// Draws the random numbers and collects the owner's state, then leaves the choice to PassengerLine
// or MercenaryLine. Classes other than passengers and mercenaries say nothing.
std::string Tqo_Car::ChooseLine() {
  // Tested before any random number is drawn: a mercenary stays silent while its owner has a
  // vehicle.
  if (Class == kCarMercenary && Owner.VehicleId != 0) return {};
  const bool own = Owner.IsOwnPerson();
  if (Class >= kCarFirstPassenger && Class <= kCarLastPassenger) {
    const auto r = static_cast<int32_t>(Random(9));
    // -1 also stands in when there is no role object; the own passenger then says nothing for r =
    // 0..2 but still answers for the other numbers.
    const int32_t wear = own && qo_Role != nullptr ? qo_Role->GetWearLevel(static_cast<uint16_t>(Kind)) : -1;
    return PassengerLine(Kind, r, own, wear);
  }
  if (Class != kCarMercenary) return {};
  Randomize();
  TMercenaryDraw draw;
  draw.r = static_cast<int32_t>(Random(own ? kMercenaryRangeOwn : kMercenaryRangeOther));
  const TGameDate date = SceneServices != nullptr ? SceneServices->GameDate() : TGameDate{};
  // The month becomes a table index, so one outside 0..11 is treated as 0; month 12 would give 4 *
  // 4 = 16, past the last season line.
  const int32_t month = date.month >= 0 && date.month <= 11 ? date.month : 0;
  // Only the numbers that the choice needs are drawn; for r = 7 and 8 there are none.
  if (draw.r <= 2) {
    draw.k = static_cast<int32_t>(Random(4));
  } else if (draw.r <= 4) {
    // Both numbers are drawn whatever the month, since FestivalLine decides which one counts. With
    // k in 0..2 the fallback there uses the first three lines of a season.
    draw.k = static_cast<int32_t>(Random(3));
    draw.j = static_cast<int32_t>(Random(5));
  } else if (draw.r <= 6) {
    draw.lore = static_cast<int32_t>(Random(4));
  }
  return MercenaryLine(draw, month, date.day, Owner.GetName());
}

// An empty choice leaves a bubble that is already up, and its time, unchanged.
void Tqo_Car::OnClick() {
  const std::string line = ChooseLine();
  if (!line.empty()) Say(line);
}

void Tqo_Car::DrawBubble(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) const {
  if (BubbleText.empty() || qo_Chinese == nullptr) return;
  // Map position to view position: with X = 500 and viewX = 300 the bubble's left edge is 500 - 83
  // - 300 = 117, so the label starts at 127 and the text at 123.
  const int32_t bx = X + BubbleOffsetX - viewX;
  const int32_t by = Y + BubbleOffsetY - viewY;
  qo_Chinese->DrawText(bx + 10, by + 8, 0, 0x07FF, 0, 128, 18, Label, target, true, BubbleLabelMemo);
  qo_Chinese->DrawText(bx + 6, by + 26, 0, 0xFFFF, 0, 168, 18, BubbleText, target, true, BubbleTextMemo);
}
