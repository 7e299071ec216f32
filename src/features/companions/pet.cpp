// The following pet's values: its reset, its kind with the placement beside the owner, its errand bytes
// and errand timing, the hunger and tiredness notices of the own pet, and its speech.
#include "features/companions/pet.h"

#include <algorithm>
#include <array>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"

namespace {

// Keeps the state of one pet beside its owner: where it stands, which errand it is on and what it
// says. Placement comes from a fixed table, chosen by item kind, scene mode and side. StartErrand
// only sets flags; ErrandTimeUp later weighs the time passed against a length drawn from the own
// role's pet skill and speed, and on running out starts a short period that ErrandPeriodElapsed
// reports once. UpdateNotices lowers the own pet's values through the role, and PickPhrase picks
// its words by such values. The timers compare FrameTick with a stored tick by unsigned
// subtraction, so they survive its wrap.
constexpr int32_t kPetFirstKind = 52001;
constexpr int32_t kPetKinds = 19;
constexpr uint32_t kPetBubbleMs = 2000;
// A wandering outing lasts this long.
constexpr int32_t kPetWanderMs = 22000;
// Errand seconds: at least 10, at most 278, plus 2 s.
constexpr int32_t kPetErrandFewestSeconds = 10;
constexpr int32_t kPetErrandMostSeconds = 278;
constexpr int32_t kPetErrandExtraMs = 2000;

// A place beside the owner: SideX, SideY, Lead.
struct TPetPlace {
  int32_t x;
  int32_t y;
  int32_t lead;
};

// The placement of a kind: the right side on tile maps (and other modes) and on the scene map,
// headquarters and house; the left side on tile map, scene map, headquarters, house and other modes.
struct TPetKindPlaces {
  int32_t bubbleDY;
  TPetPlace rightTile;
  TPetPlace rightMap;
  std::array<TPetPlace, 5> left;
};

constexpr TPetKindPlaces PetRow(int32_t bubble, TPetPlace right, TPetPlace tile, TPetPlace scene,
                                TPetPlace hall, TPetPlace house, TPetPlace other) {
  // One right-hand place serves both groups of scene modes here; kinds whose right side differs
  // between them are written out in the table without this helper.
  return {bubble, right, right, {tile, scene, hall, house, other}};
}

// Kinds 52001..52019 in kind order.
constexpr std::array<TPetKindPlaces, kPetKinds> kPetPlaces{{
    PetRow(-110, {20, 10, 10}, {-20, -45, 10}, {-20, -17, 10}, {-20, -17, 10}, {-20, -17, 10},
           {-20, -45, 10}),
    PetRow(-108, {18, 10, 10}, {-18, -45, 10}, {-18, -17, 10}, {-18, -17, 10}, {-18, -17, 10},
           {-18, -45, 10}),
    PetRow(-88, {15, 5, 15}, {-15, -50, 15}, {-15, -15, 15}, {-15, -15, 15}, {-15, -15, 15}, {-15, -50, 15}),
    {-55,
     {15, -25, 40},
     {15, 5, 25},
     {{{-15, -75, 40}, {-15, -15, 25}, {-15, -15, 25}, {-15, -15, 25}, {-15, -75, 40}}}},
    PetRow(-108, {18, 5, 20}, {-18, -45, 20}, {-18, -17, 20}, {-18, -17, 20}, {-18, -17, 20}, {-18, -45, 20}),
    PetRow(-98, {25, 15, 25}, {-25, -60, 25}, {-25, -20, 25}, {-25, -20, 25}, {-25, -20, 25}, {-25, -60, 25}),
    {-78,
     {15, -26, 40},
     {15, 5, 25},
     {{{-15, -80, 40}, {-15, -20, 25}, {-15, -20, 25}, {-15, -20, 25}, {-15, -80, 40}}}},
    PetRow(-110, {20, 10, 10}, {-20, -45, 10}, {-20, -17, 10}, {-20, -17, 10}, {-20, -17, 10},
           {-20, -45, 10}),
    PetRow(-110, {20, 5, 10}, {-20, -50, 10}, {-20, -17, 10}, {-20, -17, 10}, {-20, -50, 10}, {-20, -50, 10}),
    PetRow(-110, {20, 10, 10}, {-20, -45, 10}, {-20, -17, 10}, {-20, -17, 10}, {-20, -45, 10},
           {-20, -45, 10}),
    PetRow(-130, {20, 10, 10}, {-20, -45, 10}, {-20, -17, 10}, {-20, -17, 10}, {-20, -45, 10},
           {-20, -45, 10}),
    PetRow(-110, {30, -30, -10}, {-30, -30, -10}, {-25, -17, -10}, {-25, -17, -10}, {-25, -45, -10},
           {-25, -45, -10}),
    PetRow(-110, {23, -35, 20}, {-25, -35, 20}, {-20, -35, 20}, {-20, -35, 20}, {-20, -35, 20},
           {-25, -35, 20}),
    PetRow(-88, {20, 10, 10}, {-20, -45, 10}, {-20, -17, 10}, {-20, -17, 10}, {-20, -45, 10}, {-20, -45, 10}),
    PetRow(-110, {20, 10, 10}, {-20, -18, 10}, {-20, -17, 10}, {-20, -17, 10}, {-20, -18, 10},
           {-20, -18, 10}),
    PetRow(-110, {20, 10, 10}, {-20, -45, 10}, {-20, -17, 10}, {-20, -17, 10}, {-20, -45, 10},
           {-20, -45, 10}),
    PetRow(-110, {20, 10, 10}, {-20, -58, 10}, {-20, -30, 10}, {-20, -30, 10}, {-20, -45, 10},
           {-20, -45, 10}),
    PetRow(-110, {20, 10, 10}, {-20, -45, 10}, {-20, -17, 10}, {-20, -17, 10}, {-20, -45, 10},
           {-20, -45, 10}),
    // The last kind stands on the same place on either side.
    {-78,
     {15, -25, 40},
     {30, 20, 25},
     {{{15, -25, 40}, {30, 20, 25}, {30, 20, 25}, {30, 20, 25}, {15, -25, 40}}}},
}};

// The own pet's phrases: seven each for the sick, hungry, happy, angry, sad and normal pet.
enum : int32_t {
  // The order must match the blocks of kPetMoodPhrases, because PickPhrase multiplies the group by
  // seven: happy is group 2 and covers phrases 14 to 20.
  kPetSickGroup,
  kPetHungryGroup,
  kPetHappyGroup,
  kPetAngryGroup,
  kPetSadGroup,
  kPetNormalGroup
};
// Six groups of seven make the 42 entries of the table; another size would shift where each group
// starts.
constexpr int32_t kPetPhrasesPerGroup = 7;
constinit const TextTable<0, 42> kPetMoodPhrases{
    // sick
    "我病了！我觉得好难过喔！", "我的头晕晕的！不想吃东西！", "我觉得好累！主人我们可不可以休息一下？",
    "呜~~~都是主人没照顾好我，害我生病了！", "不要跟我说话,我不舒服", "医生呢? 医生在那里", "!@#$%^&*",
    // hungry
    "我好饿！我好饿！", "我好几餐没吃了！", "咕噜~~咕噜~~Q宝饿饿….", "主人！我们什么时候可以吃饭？",
    "吼~~给我食物，不然咬你！", "主人大大，你今天还没喂我喔！", "主人，我还不算胖，为什么不给我吃呢？",
    // happy
    "你好！你好！", "来！来！来！我们一起玩！", "啦~~啦~~啦~~心情好，唱唱歌。", "祝~~世界和平~~~",
    "主人！我好喜欢你！", "能做你的Q宝，真的好幸福喔！", "主人！主人！我爱你唷！",
    // angry
    "看什么！想PK吗？", "不要摸我！我会咬人！", "气死我！吼~~吼~~吼~~~~", "如果想讨打，你可以再靠近我。",
    "做你的Q宝真的有够悲哀的~~~", "还吵！小心我咬你喔！", "!@#$%^&*",
    // sad
    "呜~~呜~~呜~~主人都欺负我！", "今天的天空，看起来特别blue！", "为什么要这样伤害我的心？",
    "我的主人一点都不了解我。", "呜………主人都不让我出去玩！", "唉~~我心里的忧郁，主人都不明白。", "!@#$%^&*",
    // normal
    "我是最Q的Q宝，要多多爱护我喔！", "你在看我水汪汪的大眼睛吗？", "我看起来可爱吗？", "好困喔",
    "好想出去玩！", "偷偷..睡一下…….", "有没有刺激的事情发生？"};

// Other players' pets say the phrase of their kind (52008..52010 none).
constinit const TextTable<0, kPetKinds> kPetKindPhrases{"？？？",
                                                        "呀～呀～呀～",
                                                        "汪！汪！汪！",
                                                        "沙..沙..沙...",
                                                        "吼！！！",
                                                        "叽！吱！叽！",
                                                        "嘶～嘶～嘶～",
                                                        "",
                                                        "",
                                                        "",
                                                        "呼～呼～呼",
                                                        "呼噜.. 呼噜..",
                                                        "吼！！！",
                                                        "吼！！！",
                                                        "嗷！嗷！嗷！ ",
                                                        "? ? ?",
                                                        "呦～呦～呦",
                                                        "咩..咩..咩...",
                                                        "沙..沙..沙..."};

// The column of the left-side table for a scene mode.
size_t PetLeftColumn(int32_t mode) {
  // The numbers index TPetKindPlaces::left, so they must keep the order in which PetRow fills it:
  // tile, scene, hall, house, other.
  switch (mode) {
    case smTileMap:
      return 0;
    case smSceneMap:
      return 1;
    case smHall:
      return 2;
    case smHouse:
      return 3;
    default:
      return 4;
  }
}

// Round(a / b) with halves to the even number; b > 0.
int32_t PetRoundHalfEven(int32_t a, int32_t b) {
  // 5 / 2 gives quotient 2 with an exact half and stays 2, while 7 / 2 gives 3 and goes up to 4.
  // It also relies on a not being negative, since the remainder takes the sign of a and the half
  // test would then fail.
  int32_t quotient = a / b;
  const int32_t twice = 2 * (a % b);
  if (twice > b || (twice == b && quotient % 2 != 0)) ++quotient;
  return quotient;
}

}  // namespace

Tfy_Pet::Tfy_Pet(Tqo_Man* owner) : Owner(owner) {
  Reset();
}

Tfy_Pet::~Tfy_Pet() {
  // Nothing drawn or hovered may name the pet after it is gone.
  ForgetDrawnObject(this);
}

// The kind, the errand bytes, Away and the wander flags are not among the values reset, so a
// running errand is still marked afterwards; ClearErrands deals with the six bytes.
void Tfy_Pet::Reset() {
  Figure = X = Y = StartX = StartY = TargetX = TargetY = 0;
  Moving = Facing = Frame = 0;
  Tameness = Fullness = Fatigue = Learning = Strength = Stamina = Speed = Mood = Emotion = Sick = 0;
  GrowthPoints = 0;
  Growth = SkillExp = 0;
  BubbleShown = 0;
  BubbleTime = 0;
  BubbleText.clear();
  Name.clear();
  FacePicture.clear();
  FrameCount = 8;
  FramePeriod = 120;
  // These offsets hold until PlaceByKind finds the kind in its table.
  SideX = 30;
  SideY = 30;
  // Stamped with the present tick, so the first round of notices comes only after a full
  // NoticePeriod.
  NoticeStamp = FrameTick;
  NoticePeriod = 120000;
  errandPeriodRunning_ = false;
  ErrandTimerStart = 0;
  // Armed, so that the next errand to run out starts the closing period in ErrandTimeUp.
  TimerArmed = 1;
}

// The numbers 1 to 6 are shared with RunningErrand and the skill list in ErrandTimeUp; all three
// must keep the same order.
uint8_t* Tfy_Pet::ErrandByte(int32_t kind) {
  switch (kind) {
    case 1:
      return &ErrandSell;
    case 2:
      return &ErrandBuy;
    case 3:
      return &ErrandDeposit;
    case 4:
      return &ErrandRepair;
    case 5:
      return &ErrandDeliver;
    case 6:
      return &ErrandFind;
    default:
      return nullptr;
  }
}

bool Tfy_Pet::StartErrand(int32_t kind) {
  // Other errand bytes are left as they are, so a caller that wants just one errand running has to
  // clear the old one first.
  if (uint8_t* errand = ErrandByte(kind)) {
    *errand = 1;
  } else if (kind == kPlayKind) {
    // WanderTimed makes ErrandTimeUp use the fixed 22 s outing instead of the skill formula, and
    // Wandering must be set as well for that time to run out.
    WanderTimed = 1;
    Wandering = 1;
  } else if (kind >= kFirstTrainingKind) {
    // While this is set, UpdateNotices neither lowers the fullness nor tells the player about
    // hunger and tiredness.
    Away = 1;
  } else {
    return false;
  }
  return true;
}

int32_t Tfy_Pet::RunningErrand() const {
  const std::array<uint8_t, kErrandKinds> bytes{ErrandSell,   ErrandBuy,     ErrandDeposit,
                                                ErrandRepair, ErrandDeliver, ErrandFind};
  // The lowest kind wins when several bytes are set: with both sell and repair set the answer is
  // 1. One is added to the index so that 0 can mean no errand.
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != 0) return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

bool Tfy_Pet::OnErrand() const {
  return RunningErrand() != 0;
}

void Tfy_Pet::ClearErrands() {
  ErrandSell = ErrandBuy = ErrandDeposit = ErrandRepair = ErrandDeliver = ErrandFind = 0;
}

void Tfy_Pet::SetKind(int32_t kind) {
  // The side is drawn anew at each call, so setting the same kind again may move the pet to the
  // other side.
  PlaceByKind(kind, Random(2) != 0);
}

void Tfy_Pet::PlaceByKind(int32_t kind, bool leftSide) {
  // The kind is stored before the range test, so a kind outside the table is remembered while
  // figure and place stay as they were.
  Kind = kind;
  const int32_t index = kind - kPetFirstKind;
  if (index < 0 || index >= kPetKinds) return;
  const TPetKindPlaces& row = kPetPlaces[static_cast<size_t>(index)];
  // The mode is read only now; after a change of scene mode the offsets stay the old ones until
  // the pet is placed again.
  const int32_t mode = CurrentSceneMode();
  const bool mapModes = mode == smSceneMap || mode == smHall || mode == smHouse;
  // Kind 52004 has index 3: on the right side it stands at 15, -25 with lead 40 on a tile map, but
  // at 15, 5 with lead 25 in a house.
  const TPetPlace place =
      leftSide ? row.left[PetLeftColumn(mode)] : (mapModes ? row.rightMap : row.rightTile);
  Figure = Tqo_Role::PetItemFigure(static_cast<uint16_t>(kind));
  BubbleDY = row.bubbleDY;
  SideX = place.x;
  SideY = place.y;
  Lead = place.lead;
}

bool Tfy_Pet::IsOwnPet() const {
  return Owner != nullptr && Owner->IsOwnPerson();
}

int32_t Tfy_Pet::GlowClassOfGrowth(int32_t growth) {
  // Tested from the highest bound down, so 85000 gives class 3. The classes do not rise with
  // growth (10000 gives 1, 40000 gives 4, 100000 gives 2), so they must not be compared by size.
  if (growth >= 100000) return 2;
  if (growth >= 80000) return 3;
  if (growth >= 40000) return 4;
  if (growth >= 10000) return 1;
  return 0;
}

void Tfy_Pet::StartErrandPeriod() {
  // A period already running keeps its start, so repeated calls cannot put off its end.
  if (errandPeriodRunning_) return;
  errandPeriodRunning_ = true;
  ErrandTimerStart = FrameTick;
}

bool Tfy_Pet::ErrandPeriodElapsed(uint32_t ms) {
  // False also means that no period is running, not just that time is left.
  if (!errandPeriodRunning_ || FrameTick - ErrandTimerStart < ms) return false;
  // Cleared on success, so each period is reported once and a new one can start.
  errandPeriodRunning_ = false;
  return true;
}

bool Tfy_Pet::ErrandTimeUp(uint32_t start) {
  // The subtraction is done in 32 bits and widened afterwards; widened first, a start before the
  // tick's wrap would give a negative time.
  const int64_t passed = static_cast<int64_t>(static_cast<uint32_t>(FrameTick - start));
  int64_t duration = 0;
  if (WanderTimed == 1) {
    // An outing that is timed but not under way never runs out.
    if (Wandering != 1) return false;
    duration = kPetWanderMs;
  } else {
    int32_t seconds = 0;
    // With no errand byte set, or without the role, the seconds stay 0 and the clamp below makes
    // them 10.
    if (const int32_t errand = RunningErrand(); errand != 0 && qo_Role != nullptr) {
      // Listed in the order of errand kinds 1 to 6, as the running kind minus one is the index.
      static constexpr std::array<int32_t (Tqo_Role::*)(), kErrandKinds> kProficiencies{
          &Tqo_Role::CurPetSellSkill,   &Tqo_Role::CurPetBuySkill,     &Tqo_Role::CurPetDepositSkill,
          &Tqo_Role::CurPetRepairSkill, &Tqo_Role::CurPetDeliverSkill, &Tqo_Role::CurPetFindSkill};
      const int32_t level =
          Tqo_Role::PetErrandSkillLevel((qo_Role->*kProficiencies[static_cast<size_t>(errand - 1)])());
      // A higher skill level or speed shortens the errand: level 5 and speed 45 give 2500 / 50 =
      // 50 s, and 52000 ms with the extra time.
      const int32_t divisor = level + qo_Role->CurPetSpeed();
      // Without level or speed the errand takes the longest time rather than dividing by zero.
      seconds = divisor > 0 ? PetRoundHalfEven(2500, divisor) : kPetErrandMostSeconds;
    }
    // A divisor of 300 gives 8 s and is raised to 10; a divisor of 8 gives 312 s and is cut to
    // 278.
    seconds = std::clamp(seconds, kPetErrandFewestSeconds, kPetErrandMostSeconds);
    duration = int64_t{seconds} * 1000 + kPetErrandExtraMs;
  }
  // Time spent earlier counts as well: of 52000 ms with 20000 already spent, 32000 are left after
  // start. If more than the whole length is spent, the time is up at once.
  if (ErrandTimeSpent <= duration && passed <= duration - ErrandTimeSpent) return false;
  // Only the first call that finds the time up starts the period. Later calls still return true
  // but leave it alone until TimerArmed is set again, as Reset does.
  if (TimerArmed == 1) {
    StartErrandPeriod();
    TimerArmed = 0;
  }
  return true;
}

void Tfy_Pet::AddChatNotice(const std::string& text, int32_t level) {
  static constexpr std::array<uint8_t, 3> kLineKinds{11, 14, 10};
  // The level is tested before it serves as an index; any other level drops the notice.
  if (level < 0 || level > 2 || HudServices == nullptr) return;
  HudServices->AddChatLine(GB("<Q宝讯息>") + text, kLineKinds[static_cast<size_t>(level)], -1, false);
}

void Tfy_Pet::UpdateNotices() {
  if (!IsOwnPet() || qo_Role == nullptr) return;
  Tqo_Role& role = *qo_Role;
  const uint32_t now = FrameTick;
  if (now - NoticeStamp > NoticePeriod) {
    if (Away == 0) {
      // Fullness is read again in each of the two passes. The limit at 0 comes before the cast,
      // where -1 would turn into 255.
      for (int32_t i = 0; i < 2; ++i) role.SetCurPetFullness(static_cast<uint8_t>(std::max(0, Fullness - 1)));
    }
    // Not tied to Away: a pet with empty fullness loses mood and tameness on an errand too.
    if (Fullness == 0) {
      role.SetCurPetMood(static_cast<uint8_t>(std::max(0, Mood - 1)));
      role.SetCurPetTameness(static_cast<uint8_t>(std::max(0, Tameness - 1)));
    }
    if (Away == 0) {
      if (Fullness <= 30) {
        PostTicker(Name + GB("需要喂食......"), 0);
        if (Fullness == 0) AddChatNotice(Name + GB("饿到快生病了!"), 2);
      } else if (Fullness <= 50) {
        AddChatNotice(Name + GB("肚子饿了......"), 1);
      }
      // Fatigue counts up to 200 for 100 percent: 120 to 179 gives the first notice, 180 to 199
      // the second and 200 the last.
      const int32_t tired = Fatigue / 2;  // trunc(fatigue / 200 * 100)
      if (tired >= 60 && tired <= 89) {
        AddChatNotice(Name + GB("宠物看起来有点疲倦!"), 1);
      } else if (tired >= 90 && tired <= 99) {
        AddChatNotice(Name + GB("宠物看起来很累的样子"), 1);
        PostTicker(GB("宠物需要休息........  宠物需要休息........"), 0);
      } else if (tired == 100) {
        AddChatNotice(Name + GB("宠物累到快要生病!"), 2);
      }
    }
    // Set to the present tick rather than moved on by one period, so a long pause costs a single
    // round, not one for each period missed.
    NoticeStamp = now;
  }
  // Worked out on each call, not just once per period. The setter runs only when the pet's or the
  // role's value differs from the result.
  const uint8_t emotion = Tqo_Role::EmotionOfMood(Mood, Emotion);
  if (emotion != Emotion || role.CurPetEmotion() != emotion) role.SetCurPetEmotion(emotion);
}

std::string Tfy_Pet::PickPhrase() const {
  if (!IsOwnPet()) {
    const int32_t index = Kind - kPetFirstKind;
    // A kind outside the table gives an empty phrase, as do the kinds without words, and Chatter
    // then stays silent.
    return index >= 0 && index < kPetKinds ? kPetKindPhrases[index] : std::string();
  }
  int32_t group = kPetNormalGroup;
  // The first match decides: sickness goes before hunger and hunger before emotion, so a happy pet
  // with fullness 40 still complains of hunger. At exactly 50 the emotion decides.
  if (Sick == 1) {
    group = kPetSickGroup;
  } else if (Fullness < 50) {
    group = kPetHungryGroup;
  } else if (Emotion == 2) {
    group = kPetHappyGroup;
  } else if (Emotion == 3) {
    group = kPetAngryGroup;
  } else if (Emotion == 4) {
    group = kPetSadGroup;
  }
  // Random gives 0 to 6 within the group: angry is group 3, and a draw of 4 picks phrase 25.
  return kPetMoodPhrases[group * kPetPhrasesPerGroup + static_cast<int32_t>(Random(kPetPhrasesPerGroup))];
}

void Tfy_Pet::Chatter() {
  // The pet does not chatter while its owner is in a vehicle.
  if (Owner != nullptr && Owner->VehicleId != 0) return;
  const std::string phrase = PickPhrase();
  // An empty text must not reach Say, which would put up an empty bubble.
  if (!phrase.empty()) Say(phrase);
}

void Tfy_Pet::Say(const std::string& text) {
  BubbleDX = -53;
  BubbleShown = 1;
  // A new text replaces the one on show and gets the full 2 s for itself.
  BubbleTime = FrameTick;
  BubbleText = text;
}

void Tfy_Pet::ExpireBubble() {
  // The bubble stays through exactly 2000 ms and goes at the first call after that, so this has to
  // be called regularly.
  if (BubbleShown != 0 && FrameTick - BubbleTime > kPetBubbleMs) {
    BubbleShown = 0;
    BubbleText.clear();
  }
}
