// The character attribute window Tqo_InfoForm and what it shares with its merchant twin: the text tables,
// the status list, the school rules, the shared pages and painting, and the eleven pages' refresh and
// navigation.
#include "features/character/info_form.h"

#include <algorithm>
#include <cmath>

#include "actors/directories/faction_manager.h"
#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/text_utils.h"
#include "features/character/random_path.h"
#include "hud/command_menu.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "items/attribute_weapons.h"
#include "link/msg_sender.h"
#include "login/new_role_form.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "services/battle_services.h"
#include "services/companion_services.h"
#include "services/list_window_services.h"
#include "services/scene_services.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/picture_scroll_bar.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Builds the sheet once as fixed labels, then rewrites their captions from the global qo_Role. The
// constructors file most widgets by page number in groups, and ShowPage makes one group visible
// and hides the others. Refresh must run after the role data changes: it fills the labels and
// derives advancedTier and lastPage, on which PrevPage and NextPage rely to skip pages without
// content. Pages 3 and 4 also have parts drawn at each paint, straight from the role and the
// weapon table. Clicks on the attribute buttons leave the role unchanged here; they open a list or
// ask for confirmation and send a message.
Tqo_InfoForm* qo_InfoForm = nullptr;
// Index is the button's tag minus one, so tag 1 sits at index 0. A newly built window overwrites
// the pointers, and they are null before the first window exists and after the owning window is
// destroyed, so painting tests each one.
std::array<Tqo_AddButton*, 5> ResistanceButtons{};
// Belongs to no page group, so ShowPage never touches it; its visibility is decided anew in each
// Paint.
Tqo_AddButton* WeaponAttributeButton = nullptr;

namespace {

// Position is the skill kind minus one: AdvancedSkillName looks up kind - 1, and the labels of
// page 5 pair entry i with LifeSkills[i]. Reordering the names would mislabel levels. constinit
// guarantees that the table is ready before any dynamic initialisation runs.
constinit const TextTable<0, 11> kLifeSkillNames{"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                                 "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
// Entry i names BasicSkills[i]. Two further rows of the same pages, numbers 15 and 16, are not in
// this table; the constructor names them and RefreshSkills fills them from separate role fields.
constinit const TextTable<0, 15> kBasicArtNames{"基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法",
                                                "基本内功", "基本刺术", "基本身法", "基本毒术", "基本医术",
                                                "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器"};
// Codes 11, 12, 16, 17, 18 and 20 are named poisons.
constinit const TextTable<0, 28> kStatusNames{
    "",       "醉",   "内伤", "麻痹", "走火入魔", "中毒",     "封穴",     "气血失调", "流血",   "昏迷",
    "混乱",   "蛇毒", "蝎毒", "毒量", "毒等级",   "无力",     "蜈蚣毒",   "蟾蜍毒",   "蜘蛛毒", "寒冰毒",
    "断肠毒", "冻伤", "烧伤", "重创", "呕血",     "血流不止", "毒气攻心", "寒毒"};
// Indexed directly by the role's OfficialTitle. Paint draws titles 1 to 10 only, so entry 0 does
// not appear there.
constinit const TextTable<0, 11> kOfficialTitles{"无",     "上将军", "大将军", "统军", "骁卫",  "都事",
                                                 "参军事", "典军",   "中郎将", "中郎", "百夫长"};
constinit const TextTable<0, 5> kRankTexts{"无", "一阶", "二阶", "三阶", "四阶"};
// First index is 1, matching grades 1 to 3; AdvancedSkillName checks the grade before it looks
// here.
constinit const TextTable<1, 3> kGradeTexts{"日", "月", "星"};
// First index is 1, so the number is the button tag, while the matching points lie at
// ResistancePoints[number - 1].
constinit const TextTable<1, 5> kResistanceNames{"抗流血", "抗混乱", "抗麻痹", "抗内伤", "抗一般毒"};

// The result is a reference, so the empty default has to be a static object that outlives the
// call. Schools without a case, among them all those numbered above 100, give the empty text.
const std::string& SchoolSkillName(uint16_t school) {
  static const std::string none;
  switch (school) {
    case 10:
      return GB("佛法");
    case 11:
      return GB("侠义");
    case 12:
      return GB("断恶");
    case 13:
      return GB("博学");
    case 14:
      return GB("三圣");
    case 15:
      return GB("儒风");
    case 19:
      return GB("慈悲");
    case 21:
      return GB("奇门");
    case 22:
      return GB("教义");
    case 23:
      return GB("养生");
    case 25:
      return GB("清心");
    case 26:
      return GB("乞讨");
    case 27:
      return GB("尚武");
    case 32:
      return GB("威吓");
    case 33:
      return GB("谄媚");
    case 36:
      return GB("定性");
    default:
      return none;
  }
}

std::string Num(int64_t value) {
  return std::to_string(value);
}

// The text cut to at most `limit` bytes without splitting a double-byte character.
std::string CutOnCharacter(const std::string& text, size_t limit) {
  // The scan has to start at the front, because a trailing byte can have the same value as a
  // leading one and cannot be told apart on its own. With "ab中" and a limit of 3, end reaches 2,
  // the next step of 2 would make 4, and the result is "ab". A leading byte at the very end of the
  // text counts as a single byte.
  size_t end = 0;
  while (end < text.size()) {
    const size_t step = static_cast<uint8_t>(text[end]) >= 0x81 && end + 1 < text.size() ? 2 : 1;
    if (end + step > limit) break;
    end += step;
  }
  return text.substr(0, end);
}

const std::string& None() {
  return GB("无");
}

// Null while there is no link to the own person, so callers have to provide a fallback.
Tqo_Man* OwnPerson() {
  return OwnPersonLink != nullptr ? OwnPersonLink->Person() : nullptr;
}

// Rank 0 stands in when there is no own person, so the merchant test and the portrait choice still
// get a value.
uint8_t OwnRankByte() {
  Tqo_Man* person = OwnPerson();
  return person != nullptr ? person->GetFactionRank() : 0;
}

Tqo_Button* MakePageButton(Tqo_Form* form, int32_t x, int32_t y, int32_t w, int32_t h, const char* picture) {
  auto* button = new Tqo_Button(form);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

// The constant exists for its side effect: initialising it registers the window under its name,
// before any code asks for the window by that name at run time.
const bool kRegisteredInfo =
    RegisterWindowFactory("Tqo_InfoForm", []() -> Tqo_GrBasic* { return new Tqo_InfoForm; });

}  // namespace

// The head portrait id: merchants by their rank byte from portrait group 4, others by the head number
// from group 1; 0 when the numbers lie outside the portrait table.
int32_t OwnHeadPortraitId(const Tqo_Role& role, uint8_t rank) {
  if (qo_CachePicDB == nullptr || role.Sex < 1 || role.Sex > 2) return 0;
  int32_t set = 1;
  // Head numbers above 127 are folded back into the table's range, so 130 becomes 3. For a
  // merchant rank this value is replaced below.
  int32_t number = role.HeadNumber > 127 ? role.HeadNumber - 127 : role.HeadNumber;
  if (IsMerchantRank(rank)) {
    set = 4;
    // Merchant ranks come in two runs that lead to the same pictures: 11 and 138 give 2, 12 and
    // 139 give 4, 13 to 18 give 11 to 16, and the remaining ranks subtract 129, so 140 gives 11
    // just as 13 does.
    if (rank == 11 || rank == 138)
      number = 2;
    else if (rank == 12 || rank == 139)
      number = 4;
    else if (rank >= 13 && rank <= 18)
      number = rank - 2;
    else
      number = rank - 129;
  }
  // Catches what the arithmetic above can produce outside 1 to 16, such as a head number of 0.
  // Painting treats the returned 0 as no portrait.
  if (number < 1 || number > 16) return 0;
  return qo_CachePicDB->GetHeadPictureId(role.Sex - 1, set, number);
}

// --- Shared rules ----------------------------------------------------------------------------------------

bool OwnCharacterIsMerchant() {
  return IsMerchantRank(OwnRankByte());
}

// Ranks outside 1 to 4 fall back to entry 0, the text for none, so callers can pass a looked-up
// rank unchecked.
const std::string& RankText(int32_t rank) {
  return kRankTexts[rank >= 1 && rank <= 4 ? rank : 0];
}

// Converts a day count with a time fraction to text, and returns an empty string for a non-finite
// or out-of-range value. For example, 25569.5 has 25569 whole days and 720 minutes, and gives
// "1970/1/1,12:00". The year has four digits and the time two each, but month and day are not
// padded.
std::string FormatSheetDateTime(double value) {
  // Day 0 is 1899-12-30; the years 1..9999 lie between these day numbers.
  if (!std::isfinite(value) || value < -693593.0 || value >= 2958466.0) return std::string();
  // Truncation goes toward zero and the fraction is taken as an absolute value, so before day 0
  // the time still counts forward: -1.25 is 06:00 on the day before day 0.
  const double wholeDays = std::trunc(value);
  // The small addend keeps a fraction that binary rounding left just under a whole minute from
  // losing that minute.
  const int64_t minutes = static_cast<int64_t>(std::fabs(value - wholeDays) * 1440.0 + 1e-6);
  // Days since 1970-01-01, then the civil date (the proleptic Gregorian calendar).
  int64_t z = static_cast<int64_t>(wholeDays) - 25569 + 719468;
  // The calendar repeats every 400 years, which is 146097 days. Years are counted from 1 March
  // here, which puts the leap day at the end of the year and lets one formula give all month
  // lengths.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Removes the leap days before dividing by 365. For 1970-01-01 the day within the 400 years is
  // 135080, so this is (135080 - 92 + 3 - 0) / 365 = 369, and the day of the year below becomes
  // 306.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Month 0 is March. Day 306 gives (1530 + 2) / 153 = 10, which is January, with day of month 306
  // - 306 + 1 = 1.
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  // January and February belong to the March-based year that began before them, so they need one
  // more: 369 + 4 * 400 + 1 = 1970.
  const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  // A fraction within the rounding allowance of a full day yields 1440 minutes; the limit keeps
  // the hour from reading 24.
  const int64_t hour = std::min<int64_t>(minutes / 60, 23);
  return Format("%.4d/%d/%d,%.2d:%.2d", static_cast<int32_t>(year), static_cast<int32_t>(month),
                static_cast<int32_t>(day), static_cast<int32_t>(hour), static_cast<int32_t>(minutes % 60));
}

// The order matters, because Refresh puts only the first entries on the page's four lines. Plain
// statuses come in ascending code order, then 14 before 13, then the codes above 100, which are
// not indexes into Status but mark texts and dates held elsewhere in the role. With statuses 2, 5,
// 13 and 14 set, the list starts 2, 5, 14, 13.
std::vector<int32_t> BuildStatusList(const Tqo_Role& role, bool withAntiPoison) {
  std::vector<int32_t> list;
  // Code 0 is left out because its name is empty; 13 and 14 are held back to follow the named
  // statuses.
  for (int32_t code = 1; code <= 27; ++code) {
    if (code != 13 && code != 14 && role.Status[static_cast<size_t>(code)] != 0) list.push_back(code);
  }
  if (role.Status[14] != 0) list.push_back(14);
  if (role.Status[13] != 0) list.push_back(13);
  if (withAntiPoison) {
    if (!role.CommonPoisonResistText.empty()) list.push_back(101);
    if (!role.ItemPoisonResistText.empty()) list.push_back(102);
  }
  // Both codes are added together: 103 is the statement and 104 the start date on a line of its
  // own, so a pregnancy takes two of the available lines.
  if (role.PregnancyStart != 0) {
    list.push_back(103);
    list.push_back(104);
  }
  if (role.NextConception != 0) list.push_back(105);
  return list;
}

// Turns a code from BuildStatusList into its line. Codes 13 and 14 show the stored amount and not
// just a name, and an unknown code gives an empty string without touching the name table.
std::string StatusEntryText(const Tqo_Role& role, int32_t code) {
  switch (code) {
    case 13:
      return GB("中毒程度 ") + Num(role.Status[13]);
    case 14:
      return GB("中了物品毒 ") + Num(role.Status[14]) + GB(" 单");
    case 101:
      return role.CommonPoisonResistText;
    case 102:
      return role.ItemPoisonResistText;
    case 103:
      return GB("怀孕中");
    case 104:
      return std::string("(")
          .append(FormatSheetDateTime(role.PregnancyStart))
          .append(GB(",开始怀孕"))
          .append(")");
    case 105:
      return GB("(可怀孕时间:") + FormatSheetDateTime(role.NextConception) + ")";
    default:
      return code >= 0 && code <= 27 ? kStatusNames[code] : std::string();
  }
}

// The number must be 1 to 5, the range of the table; it is not checked here.
const std::string& ResistanceName(int32_t number) {
  return kResistanceNames[number];
}

// Kind 0, as in an unused record, gives an empty name, which leaves the row blank. A grade outside
// 1 to 3 only drops the prefix. Grade 2 with kind 3 gives "(月)织布".
std::string AdvancedSkillName(uint8_t grade, uint8_t kind) {
  if (kind < 1 || kind > 11) return std::string();
  std::string name = kLifeSkillNames[kind - 1];
  if (grade >= 1 && grade <= 3) name = "(" + kGradeTexts[grade] + ")" + name;
  return name;
}

// A level needs 10 * (level + 4)² experience. At level 6 that is 1000, so 250 experience shows "25
// %". The product is taken in 64 bits because experience * 100 can exceed 32 bits, and the divisor
// is never zero, since even level 0 gives 160. The result is rounded down and not limited to 100.
std::string AdvancedSkillProgress(uint16_t level, int32_t experience) {
  const int64_t side = int64_t{level} + 4;
  return Num(int64_t{experience} * 100 / (side * side * 10)) + " %";
}

// --- TCharacterWindow ----------------------------------------------------------------------------------

TCharacterWindow::TCharacterWindow(int32_t pages) : groups(static_cast<size_t>(pages)) {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(150, 30, 523, 458);
  backgroundPicture = FindInterfacePictureId("inf007");
  pictureId = backgroundPicture;
  // These four outlines and the four figure pictures below are parallel arrays, both indexed by
  // the look that PaintFigure chooses. A change of order has to be made in both.
  outlinePictures = {FindInterfacePictureId("inf001"), FindInterfacePictureId("inf002"),
                     FindInterfacePictureId("inf003"), FindInterfacePictureId("inf008")};
  figurePictures = {FindInterfacePictureId("inf004"), FindInterfacePictureId("inf005"),
                    FindInterfacePictureId("inf006"), FindInterfacePictureId("inf009")};
  figure = std::make_unique<Tqo_RandomPath>();
  figure->speed = 0.004f;
  figure->StartAtRandomPoint();
  // The arrows and the close button are not entered in any group, so turning pages does not hide
  // them; the arrows are switched separately.
  prevButton = MakePageButton(this, 267, 95, 36, 20, "arr201");
  prevButton->onClick = [this](TObject*, int32_t) { PrevPage(); };
  nextButton = MakePageButton(this, 340, 95, 36, 20, "arr202");
  nextButton->onClick = [this](TObject*, int32_t) { NextPage(); };
  auto* close = new Tqo_CloseButton(this);
  close->SetBounds(432, 70, 16, 16);
  close->pictureId = FindInterfacePictureId("cls002");
  close->onClick = [this](TObject*, int32_t) { CloseClicked(); };
  closeBox = close;
  visible = false;
}

// Defined here because destroying the unique_ptr member needs the complete Tqo_RandomPath type,
// which this source file includes.
TCharacterWindow::~TCharacterWindow() = default;

// Creates a label as a child of the window and files it under the page, which is what makes it
// appear and vanish with that page. Callers keep the returned pointer only when the caption is
// rewritten later.
Tqo_FixedLabel* TCharacterWindow::AddLabel(int32_t group, int32_t x, int32_t y, int32_t width,
                                           uint16_t colour, const std::string& text, uint8_t alignment) {
  auto* label = new Tqo_FixedLabel(this);
  label->SetBounds(x, y, width, 15);
  label->SetBackColor(0);
  label->textDrawMode = 1;
  label->SetTextColor(colour);
  label->SetAlignment(alignment);
  label->SetCaption(text);
  groups[static_cast<size_t>(group)].push_back(label);
  return label;
}

void TCharacterWindow::SetGroupVisible(int32_t group, bool flag) {
  // An unknown group number is ignored, in contrast to AddLabel, which needs a valid one.
  if (group < 0 || group >= static_cast<int32_t>(groups.size())) return;
  for (Tqo_GrBasic* widget : groups[static_cast<size_t>(group)]) {
    // A scroll bar's buttons and thumb are the window's children beside it.
    if (auto* bar = dynamic_cast<TDox_ScrollBar*>(widget)) {
      bar->SetAllVisible(flag);
    } else {
      widget->SetVisible(flag);
    }
  }
}

// Always fills group 0 and sets the label pointers that RefreshVitalsAndAttributes uses without a
// null check, so it must run before the first refresh. The initial texts are placeholders until
// then.
void TCharacterWindow::CreateVitalsGroup() {
  nameLabel = AddLabel(0, 71, 202, 128, kValueColor, GB("名字"), kAlignCentre);
  AddCaption(0, 217, 136, 32, GB("性别"));
  sexLabel = AddValue(0, 257, 136, 16);
  AddCaption(0, 325, 136, 32, GB("生日"));
  birthdayLabel = AddLabel(0, 365, 136, 64, kValueColor, GB("1月1日"));
  AddCaption(0, 217, 153, 32, GB("外号"));
  secondNameLabel = AddLabel(0, 257, 153, 128, kValueColor, GB("外号"));
  const std::string placeholder = "1000000000/1000000000";
  AddCaption(0, 217, 170, 64, GB("精/精Max"));
  energyLabel = AddLabel(0, 247, 187, 176, kValueColor, placeholder);
  AddCaption(0, 217, 204, 64, GB("气/气Max"));
  healthLabel = AddLabel(0, 247, 221, 176, kValueColor, placeholder);
  AddCaption(0, 217, 238, 64, GB("神/神Max"));
  spiritLabel = AddLabel(0, 247, 255, 176, kValueColor, placeholder);
  AddCaption(0, 217, 272, 128, GB("内力/内力Max"));
  innerForceLabel = AddLabel(0, 247, 289, 176, kValueColor, placeholder);
  AddCaption(0, 217, 306, 128, GB("负重/负重Max"));
  loadLabel = AddLabel(0, 247, 323, 176, kValueColor, "123");
}

void TCharacterWindow::CreateAttributeLabels(int32_t group) {
  struct TRow {
    const char* caption;
    int32_t x, y, captionWidth, valueX, valueWidth;
    uint8_t alignment;
  };
  // The row order is a contract with the values array in RefreshVitalsAndAttributes: row i gets
  // value i. The first seven rows form the left column and the last four the right one, beside the
  // rows at y 187 to 238.
  static constexpr TRow kRows[11] = {
      {"饱食度", 217, 136, 48, 277, 32, kAlignLeft}, {"饮水度", 217, 153, 48, 277, 32, kAlignLeft},
      {"金钱", 217, 170, 32, 267, 80, kAlignLeft},   {"臂力", 217, 187, 32, 267, 80, kAlignLeft},
      {"胆识", 217, 204, 32, 267, 80, kAlignLeft},   {"悟性", 217, 221, 32, 267, 80, kAlignLeft},
      {"福缘", 217, 238, 32, 267, 80, kAlignLeft},   {"定力", 300, 187, 32, 340, 72, kAlignCentre},
      {"机敏", 300, 204, 32, 340, 72, kAlignCentre}, {"根骨", 300, 221, 32, 340, 72, kAlignCentre},
      {"名声", 300, 238, 32, 340, 72, kAlignRight},
  };
  for (size_t i = 0; i < attributeLabels.size(); ++i) {
    const TRow& row = kRows[i];
    AddCaption(group, row.x, row.y, row.captionWidth, Utf8ToGb(row.caption));
    attributeLabels[i] = AddValue(group, row.valueX, row.y, row.valueWidth, row.alignment);
  }
}

// Needs the labels of both CreateVitalsGroup and CreateAttributeLabels. Name and second name
// prefer the own person in the scene; without one, the name comes from the role and the second
// name is blank.
void TCharacterWindow::RefreshVitalsAndAttributes(Tqo_Role& role) {
  Tqo_Man* person = OwnPerson();
  nameLabel->SetCaption(person != nullptr ? person->GetName() : role.GetOwnName());
  // Any other value leaves the label as it was.
  if (role.Sex == 1) sexLabel->SetCaption(GB("男"));
  if (role.Sex == 2) sexLabel->SetCaption(GB("女"));
  birthdayLabel->SetCaption(Num(role.LoginBlock[4]) + GB("月") +
                            Num(static_cast<int8_t>(role.LoginBlock[5])) + GB("日"));
  secondNameLabel->SetCaption(person != nullptr ? person->GetSecondName() : std::string());
  energyLabel->SetCaption(Num(role.Energy) + "/" + Num(role.MaxEnergy));
  healthLabel->SetCaption(Num(role.Health) + "/" + Num(role.MaxHealth));
  spiritLabel->SetCaption(Num(role.Spirit) + "/" + Num(role.MaxSpirit));
  innerForceLabel->SetCaption(Num(role.InnerForce) + "/" + Num(role.MaxInnerForce));
  // Refreshing also writes to the role: the current load is stored as a 16-bit number, and the
  // label shows that stored number. This is why the role is not taken as const.
  role.CharacterWindowValue = static_cast<uint16_t>(role.CurrentLoad());
  loadLabel->SetCaption(Num(role.CharacterWindowValue) + "/" + Num(role.MaxLoad()));
  const std::array<int64_t, 11> values = {role.Satiety, role.Thirst,       role.Money,   role.Strength,
                                          role.Courage, role.Insight,      role.Fortune, role.Composure,
                                          role.Agility, role.Constitution, role.Fame};
  for (size_t i = 0; i < values.size(); ++i) attributeLabels[i]->SetCaption(Num(values[i]));
}

void TCharacterWindow::RefreshOrganisation(const Tqo_Role& role) {
  const uint16_t org = role.GetOrgId();
  // No organisation sets all three labels to the text for none. An id that the manager cannot find
  // returns further down without a change, so the labels keep their previous captions.
  if (org == 0) {
    for (Tqo_FixedLabel* label : orgLabels) label->SetCaption(None());
    return;
  }
  Tqo_Organization* found = qo_OrgManager != nullptr ? qo_OrgManager->FindOrganization(org) : nullptr;
  if (found == nullptr) return;
  orgLabels[0]->SetCaption(found->GetName());
  orgLabels[1]->SetCaption(RankText(found->RankOfMember(static_cast<int32_t>(role.OwnId))));
  std::string title;
  found->GetMemberTitle(static_cast<int32_t>(role.OwnId), title);
  orgLabels[2]->SetCaption(title.empty() ? None() : title);
}

// Only hides an arrow and never shows one, so the caller must make both visible first, as Refresh
// does. Page 0 cannot also be the last page, since lastPage is 9 or 10.
void TCharacterWindow::UpdatePageArrows() {
  if (currentPage == 0) {
    prevButton->SetVisible(false);
  } else if (currentPage == lastPage) {
    nextButton->SetVisible(false);
  }
}

void TCharacterWindow::ShowPage() {
  const int32_t pages = static_cast<int32_t>(groups.size());
  // An invalid page number leaves the display as it is; without this test the loop would hide all
  // groups.
  if (currentPage < 0 || currentPage >= pages) return;
  for (int32_t group = 0; group < pages; ++group) SetGroupVisible(group, group == currentPage);
}

void TCharacterWindow::CloseClicked() {
  if (BattleServices != nullptr && BattleServices->InBattle()) BattleServices->CancelCommand();
}

// Draws from back to front: background, portrait, body outline, then the small moving figure.
// Without a role only the background appears.
void TCharacterWindow::PaintFigure() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
  if (qo_Role == nullptr) return;
  const Tqo_Role& role = *qo_Role;
  const int32_t portrait = OwnHeadPortraitId(role, OwnRankByte());
  if (portrait > 0) DrawInterfacePicture(portrait, left + 103, top + 130, true);
  // The path advances once per paint, so the figure's pace depends on how often the window is
  // painted.
  figure->Advance();
  TPoint at;
  figure->GetPosition(at);
  const auto state = [&role](size_t code) { return int32_t{role.Status[code]}; };
  // The sums are only compared with zero. Statuses 1, 9 and 10 are in neither of them and so have
  // no effect on the figure.
  const int32_t a = state(2) + state(3) + state(4) + state(6) + state(7) + state(8);
  int32_t b = state(5);
  for (size_t code = 11; code <= 27; ++code) b += state(code);
  size_t look = 2;  // quiet body
  // The second sum outranks the first, and SelfFlag counts only when both are zero. With status 3
  // set alone, look is 1; if status 12 is set too, look becomes 0.
  if (a != 0 && b == 0)
    look = 1;
  else if (b != 0)
    look = 0;
  else if (role.SelfFlag == 1)
    look = 3;
  DrawInterfacePicture(outlinePictures[look], left + 86, top + 239, true);
  // The picture holds two 12-pixel frames side by side, and phase picks the left or the right one.
  // The figure's origin is 6 pixels up and left of the outline's, half a frame, so the path point
  // marks the centre of the frame.
  const int32_t frameLeft = figure->phase != 0 ? 12 : 0;
  DrawInterfacePicturePart(figurePictures[look], left + 80 + at.X, top + 233 + at.Y,
                           TRect{frameLeft, 0, frameLeft + 12, 12}, true);
}

// Tests the mouse against the pixels of the background picture instead of the window rectangle, so
// the transparent parts around the shape do not claim the hover. The return value is true in both
// cases.
bool TCharacterWindow::ClaimWindowArea(Tqo_MenuHandler& manager) {
  if (InterfacePictureOpaqueAt(backgroundPicture, manager.MouseX() - left, manager.MouseY() - top))
    manager.ClaimHover(this);
  return true;
}

// --- Tqo_InfoForm ----------------------------------------------------------------------------------------

Tqo_InfoForm::Tqo_InfoForm() : TCharacterWindow(kPages) {
  // Groups 0 and 1 take the shared rows; the rest of the constructor adds the strength rows to
  // group 1 and fills groups 2 to 10. The numbers are page numbers, and Refresh, PrevPage,
  // NextPage and Paint refer to them as literals.
  CreateVitalsGroup();
  CreateAttributeLabels(1);
  struct TStrengthRow {
    const char* caption;
    int32_t y, captionWidth, valueX, valueWidth;
  };
  static constexpr TStrengthRow kStrengthRows[5] = {{"武器强度", 255, 64, 300, 96},
                                                    {"防具强度", 272, 64, 300, 96},
                                                    {"煞气", 289, 32, 267, 64},
                                                    {"学习点数", 306, 64, 307, 80},
                                                    {"实战经验", 323, 64, 307, 80}};
  for (size_t i = 0; i < strengthLabels.size(); ++i) {
    const TStrengthRow& row = kStrengthRows[i];
    AddCaption(1, 217, row.y, row.captionWidth, Utf8ToGb(row.caption));
    strengthLabels[i] = AddValue(1, row.valueX, row.y, row.valueWidth);
  }
  static constexpr const char* kRelationCaptions[12] = {"配偶",     "师承", "门派",     "门派位阶",
                                                        "门派技能", "等级", "组织",     "组织位阶",
                                                        "组织头衔", "PK值", "江湖历练", "善恶度"};
  for (int32_t row = 0; row < 12; ++row) {
    const int32_t y = 136 + 17 * row;
    AddCaption(2, row == 5 ? 233 : 217, y, 64, Utf8ToGb(kRelationCaptions[row]));
    if (row == 4) {
      relationLabels[4] = AddValue(2, 289, y, 64);
    } else if (row == 5) {
      // This row holds two value labels, level and proficiency, so it uses narrower columns than
      // its neighbours.
      relationLabels[5] = AddValue(2, 265, y, 32, kAlignRight);
      AddCaption(2, 305, y, 64, GB("熟练度"));
      schoolSkillProficiency = AddValue(2, 353, y, 72, kAlignRight);
    } else {
      relationLabels[static_cast<size_t>(row)] = AddValue(2, 287, y, 128);
    }
  }
  // Aliases for three relation rows, so RefreshOrganisation can write them without knowing the
  // page layout. It has to follow the loop that creates those labels.
  orgLabels = {relationLabels[6], relationLabels[7], relationLabels[8]};
  static constexpr const char* kPartnerCaptions[5] = {"配合度", "默契值", "合体对象", "自宫", "娱乐币"};
  // Five rows have captions, and RefreshRelations writes only those; the remaining rows are
  // created blank.
  for (int32_t row = 0; row < 12; ++row) {
    const int32_t y = 136 + 17 * row;
    AddCaption(3, 217, y, 80, row < 5 ? Utf8ToGb(kPartnerCaptions[row]) : std::string());
    partnerLabels[static_cast<size_t>(row)] = AddValue(3, 309, y, 128);
  }
  auto* bar = new TDox_ScrollBar(this);
  bar->SetBounds(420, 166, 25, 170);
  bar->SetItemCount(5);
  bar->ScrollToTop();
  scrollBar = bar;
  groups[4].push_back(bar);
  // The tag starts at 1 because it doubles as the resistance number, which ResistanceButtonClicked
  // uses to find both the name and the points.
  for (int32_t tag = 1; tag <= 5; ++tag) {
    auto* button = new Tqo_AddButton(this);
    button->SetBounds(400, 147 + 20 * tag, 11, 11);
    button->pictureId = FindInterfacePictureId("lottery3");
    button->tag = tag;
    button->onTagPress = [this](int32_t pressed) { ResistanceButtonClicked(pressed); };
    ResistanceButtons[static_cast<size_t>(tag - 1)] = button;
    groups[4].push_back(button);
  }
  auto* weaponButton = new Tqo_AddButton(this);
  weaponButton->SetBounds(348, 290, 15, 15);
  weaponButton->pictureId = FindInterfacePictureId("cwugon22");
  // Only a starting value; PaintWeaponAttributeRows replaces it with the serial of the wielded
  // weapon before it shows the button.
  weaponButton->tag = 1;
  weaponButton->onTagPress = [this](int32_t pressed) { WeaponAttributeClicked(pressed); };
  WeaponAttributeButton = weaponButton;
  AddCaption(5, 217, 136, 64, GB("一般技能"));
  AddCaption(5, 297, 136, 32, GB("等级"));
  AddCaption(5, 363, 136, 48, GB("熟练度"));
  for (int32_t row = 1; row <= 11; ++row) {
    const int32_t y = 136 + 17 * row;
    AddCaption(5, 233, y, 32, kLifeSkillNames[row - 1]);
    lifeLevels[static_cast<size_t>(row - 1)] = AddValue(5, 293, y, 32, kAlignRight);
    lifeProficiencies[static_cast<size_t>(row - 1)] = AddValue(5, 335, y, 88, kAlignRight);
  }
  // Both pages share the row layout, but the first has a name column 192 wide and the second one
  // of 64, hence the differing x positions.
  for (int32_t page = 0; page < 2; ++page) {
    const int32_t group = 6 + page;
    AddCaption(group, 217, 136, page == 0 ? 192 : 64, GB("进阶技能"));
    AddCaption(group, page == 0 ? 329 : 297, 136, 32, GB("等级"));
    AddCaption(group, page == 0 ? 383 : 363, 136, 48, GB("熟练度"));
    for (int32_t row = 1; row <= 11; ++row) {
      const int32_t y = 136 + 17 * row;
      const size_t i = static_cast<size_t>(row - 1);
      advancedNames[static_cast<size_t>(page)][i] =
          AddLabel(group, 217, y, page == 0 ? 192 : 64, kCaptionColor, "");
      advancedLevels[static_cast<size_t>(page)][i] =
          AddValue(group, page == 0 ? 323 : 293, y, 32, kAlignRight);
      advancedProgress[static_cast<size_t>(page)][i] =
          AddValue(group, page == 0 ? 332 : 335, y, 88, kAlignRight);
    }
  }
  AddCaption(8, 297, 136, 32, GB("等级"));
  AddCaption(8, 363, 136, 48, GB("熟练度"));
  AddCaption(9, 297, 136, 64, GB("等级"));
  AddCaption(9, 363, 136, 64, GB("熟练度"));
  for (int32_t i = 0; i < 17; ++i) {
    // Seventeen rows are split over two pages: 0 to 10 on page 8, and 11 to 16 on page 9, where y
    // starts again at 153. Row 16 thus ends up at 153 + 17 * 5 = 238, and the status heading takes
    // the next row at 255.
    const int32_t group = i < 11 ? 8 : 9;
    const int32_t y = 153 + 17 * (i < 11 ? i : i - 11);
    const std::string name = i < 15 ? kBasicArtNames[i] : (i == 15 ? GB("读书识字") : GB("交易之道"));
    AddCaption(group, 217, y, 64, name);
    basicLevels[static_cast<size_t>(i)] = AddValue(group, 293, y, 32, kAlignRight);
    basicProficiencies[static_cast<size_t>(i)] = AddValue(group, 335, y, 88, kAlignRight);
  }
  AddCaption(9, 217, 255, 208, GB("-----------状态-----------"));
  for (int32_t line = 0; line < 4; ++line)
    statusLines[static_cast<size_t>(line)] = AddLabel(9, 217, 272 + 17 * line, 224, kCaptionColor, "");
  AddCaption(10, 217, 136, 320, GB("三阶技能"));
  AddCaption(10, 297, 136, 32, GB("等级"));
  AddCaption(10, 363, 136, 48, GB("熟练度"));
  for (int32_t row = 0; row < 12; ++row) {
    const int32_t y = 153 + 17 * row;
    const size_t i = static_cast<size_t>(row);
    thirdNames[i] = AddLabel(10, 234, y, 192, kCaptionColor, "");
    thirdLevels[i] = AddValue(10, 297, y, 32, kAlignRight);
    thirdValues[i] = AddValue(10, 332, y, 88, kAlignRight);
  }
  visible = false;
}

// Each global is cleared only if it still refers to this window, so destroying an older window
// does not disconnect a newer one. The parent of the weapon button answers for the five resistance
// buttons too, as the constructor makes all six.
Tqo_InfoForm::~Tqo_InfoForm() {
  if (qo_InfoForm == this) qo_InfoForm = nullptr;
  // The shared buttons are this window's children while it made them last.
  if (WeaponAttributeButton != nullptr && WeaponAttributeButton->parent == this) {
    ResistanceButtons.fill(nullptr);
    WeaponAttributeButton = nullptr;
  }
}

// Decides only the label colour in RefreshRelations. Kind 1 tests the killing aura, 3 the PK value
// and 4 the good-evil value. Mind the limits: an aura of exactly 2000 breaks the rule of school 10
// but not that of school 25, and -299 is still allowed where the test is < -299. Schools and kinds
// without a case break nothing.
bool Tqo_InfoForm::BreaksSchoolRule(const Tqo_Role& role, int32_t school, int32_t kind) {
  const int32_t aura = role.KillingAura;
  const int32_t pk = role.PkValue;
  const int32_t moral = role.GoodEvil;
  switch (kind) {
    case 1:
      if (school == 10) return aura >= 2000;
      if (school == 19) return aura > 3000;
      if (school == 25) return aura > 2000;
      return false;
    case 3:
      if (school == 10) return pk >= 3;
      if (school == 15 || school == 19) return pk >= 2;
      if (school == 23) return pk >= 11;
      if (school == 25) return pk >= 4;
      return false;
    case 4:
      if (school == 11) return moral < -99;
      if (school == 19) return moral < 0;
      if (school == 10 || school == 12 || school == 15 || school == 23 || school == 25) return moral < -299;
      return false;
    default:
      return false;
  }
}

// One skill above level 0 is enough to make page 10 reachable.
bool Tqo_InfoForm::HasThirdTierSkills() const {
  if (qo_Role == nullptr) return false;
  return std::any_of(qo_Role->ThirdTierSkills.begin(), qo_Role->ThirdTierSkills.end(),
                     [](const LifeSkillRecord& skill) { return skill.level != 0; });
}

void Tqo_InfoForm::RefreshRelations(const Tqo_Role& role) {
  relationLabels[0]->SetCaption(role.Spouse == 0 ? None() : role.SpouseName);
  const uint16_t school = role.GetFactionId();
  // For schools 1 to 99 the master is a scene character whose name is looked up by id; otherwise
  // the name stored in the role is used if its flag is set.
  if (school >= 1 && school <= 99) {
    std::string master = None();
    if (role.Master != 0)
      master = SceneServices != nullptr ? SceneServices->NpcName(role.Master) : std::string();
    relationLabels[1]->SetCaption(master);
  } else {
    relationLabels[1]->SetCaption(role.PlayerMasterFlag != 0 ? role.MasterName : None());
  }
  // A nonzero school that the manager cannot find matches neither branch, so rows 2 to 4 keep
  // their previous captions.
  if (school == 0) {
    for (size_t row : {2, 3, 4}) relationLabels[row]->SetCaption(None());
  } else if (Tqo_Faction* faction =
                 qo_FactionManager != nullptr ? qo_FactionManager->FindFaction(school) : nullptr) {
    std::string name = faction->GetName();
    if (name.empty()) {
      name = None();
    } else if (role.LifelongDisciple != 0) {
      // The suffix takes 10 bytes in the double-byte encoding, so a faction name of up to 20 bytes
      // keeps it whole; with a longer name the end of the suffix is cut at a character boundary.
      name = CutOnCharacter(name + GB("(终身弟子)"), 30);
    }
    relationLabels[2]->SetCaption(name);
    // Above 100 the rank row shows the own player's nickname in place of a rank text, and
    // SchoolSkillName has no entry, so row 4 becomes blank.
    if (school > 100) {
      Tqo_Man* person = OwnPerson();
      Tqo_Player* player = person != nullptr ? person->Player() : nullptr;
      relationLabels[3]->SetCaption(player != nullptr ? player->GetNickname() : std::string());
    } else {
      relationLabels[3]->SetCaption(RankText(faction->MemberRankOf(static_cast<int32_t>(role.OwnId))));
    }
    relationLabels[4]->SetCaption(SchoolSkillName(school));
  }
  relationLabels[5]->SetCaption(Num(role.SchoolSkillLevel));
  schoolSkillProficiency->SetCaption(Num(role.SchoolSkillExperience));
  // Colours are set on every refresh, so a label returns to the normal colour as soon as the value
  // is back within the rule.
  const auto colour = [&role, school](int32_t kind) {
    return school != 0 && BreaksSchoolRule(role, school, kind) ? kWarningColor : kValueColor;
  };
  strengthLabels[2]->SetTextColor(colour(1));
  relationLabels[0]->SetTextColor(colour(2));
  RefreshOrganisation(role);
  relationLabels[9]->SetCaption(Num(role.PkValue));
  relationLabels[9]->SetTextColor(colour(3));
  relationLabels[10]->SetCaption(Num(role.WorldExperience));
  relationLabels[11]->SetCaption(Num(role.GoodEvil));
  relationLabels[11]->SetTextColor(colour(4));
  partnerLabels[0]->SetCaption(Num(role.Teamwork));
  partnerLabels[1]->SetCaption(Num(role.Rapport));
  // Blanks are trimmed only for the test; a name with content is shown as stored.
  partnerLabels[2]->SetCaption(TrimBlanks(role.PartnerName).empty() ? None() : role.PartnerName);
  partnerLabels[3]->SetCaption(role.SelfFlag == 1 ? GB("有") : None());
  partnerLabels[4]->SetCaption(Num(role.AmusementCoins));
}

void Tqo_InfoForm::RefreshSkills(const Tqo_Role& role) {
  for (size_t i = 0; i < lifeLevels.size(); ++i) {
    lifeLevels[i]->SetCaption(Num(role.LifeSkills[i].level));
    lifeProficiencies[i]->SetCaption(Num(role.LifeSkills[i].proficiency));
  }
  for (size_t i = 0; i < 15; ++i) {
    basicLevels[i]->SetCaption(Num(role.BasicSkills[i].level));
    basicProficiencies[i]->SetCaption(Num(role.BasicSkills[i].proficiency));
  }
  // 基本身法 gains 3 while the own person's pet of kind 52008 follows it.
  Tqo_Man* person = OwnPerson();
  const bool petBonus =
      person != nullptr && CompanionServices != nullptr && CompanionServices->PetKind(*person) == 52008;
  basicLevels[7]->SetTextColor(petBonus ? kCaptionColor : kValueColor);
  // Overwrites the plain level that the loop above has just written, so level 40 reads "40+3". The
  // loop restores the plain text at the next refresh once the pet is gone.
  if (petBonus) basicLevels[7]->SetCaption(Num(role.BasicSkills[7].level) + "+3");
  basicLevels[15]->SetCaption(Num(role.ReadingArtLevel));
  basicProficiencies[15]->SetCaption(Num(role.ReadingArtExperience));
  basicLevels[16]->SetCaption(Num(role.SecondSpecialLevel));
  basicProficiencies[16]->SetCaption(Num(role.SecondSpecialExperience));
}

void Tqo_InfoForm::Refresh() {
  if (qo_Role == nullptr) return;
  Tqo_Role& role = *qo_Role;
  RefreshVitalsAndAttributes(role);
  strengthLabels[0]->SetCaption(Num(role.WeaponStrength));
  strengthLabels[1]->SetCaption(Num(role.ArmourStrength));
  strengthLabels[2]->SetCaption(Num(role.KillingAura));
  strengthLabels[3]->SetCaption(Num(role.LearningPoints));
  // The total is kept in two parts, the second counting units of 2000000000. With 500 and an
  // overflow of 1 the label shows 2000000500; the sum is taken in 64 bits because larger counts
  // exceed 32.
  strengthLabels[4]->SetCaption(
      Num(int64_t{role.CombatExperience} + int64_t{role.CombatExperienceOverflow} * 2000000000));
  RefreshRelations(role);
  RefreshSkills(role);
  statusList = BuildStatusList(role, true);
  const int32_t advanced = role.CountAdvancedSkills();
  // The tier is the number of advanced pages in use: none for 0 skills, page 6 for 1 to 11, pages
  // 6 and 7 from 12 on. Paging and the fallback below depend on it.
  advancedTier = advanced == 0 ? 0 : (advanced <= 11 ? 1 : 2);
  if (advancedTier >= 1) FillAdvancedSkills();
  if (advancedTier == 2) FillAdvancedSkills2();
  for (Tqo_FixedLabel* line : statusLines) line->SetCaption(std::string());
  for (Tqo_FixedLabel* name : thirdNames) name->SetCaption(std::string());
  thirdTier = HasThirdTierSkills();
  // Has to be set before the page is corrected and the arrows are updated, since both compare with
  // it.
  lastPage = thirdTier ? 10 : 9;
  if (lastPage == 10) {
    FillThirdTierSkills();
  } else if (statusList.empty()) {
    statusLines[0]->SetCaption(None());
  } else {
    for (size_t i = 0; i < statusLines.size() && i < statusList.size(); ++i)
      statusLines[i]->SetCaption(StatusEntryText(role, statusList[i]));
  }
  // A page the new character no longer has (advanced or third-tier pages) falls back to the nearest
  // one it has.
  if (currentPage > lastPage) currentPage = lastPage;
  if (advancedTier == 0 && (currentPage == 6 || currentPage == 7)) currentPage = 5;
  if (advancedTier == 1 && currentPage == 7) currentPage = 6;
  // Both arrows are shown first because UpdatePageArrows can only hide them.
  prevButton->SetVisible(true);
  nextButton->SetVisible(true);
  UpdatePageArrows();
  ShowPage();
}

void Tqo_InfoForm::FillAdvancedRow(size_t list, size_t row, const AdvancedSkillRecord& skill) {
  advancedNames[list][row]->SetCaption(AdvancedSkillName(skill.grade, skill.kind));
  // Level 0 with some experience still counts as a started skill and shows its numbers; only a
  // record with both at zero leaves the two columns blank.
  const bool empty = skill.level == 0 && skill.experience == 0;
  advancedLevels[list][row]->SetCaption(empty ? std::string() : Num(skill.level));
  advancedProgress[list][row]->SetCaption(empty ? std::string()
                                                : AdvancedSkillProgress(skill.level, skill.experience));
}

void Tqo_InfoForm::FillAdvancedSkills() {
  if (qo_Role == nullptr) return;
  for (size_t i = 0; i < 11; ++i) FillAdvancedRow(0, i, qo_Role->AdvancedSkills[i]);
}

void Tqo_InfoForm::FillAdvancedSkills2() {
  if (qo_Role == nullptr) return;
  // Entries 12..16 on rows 1..5; rows 6..11 stay empty.
  for (size_t i = 0; i < 11; ++i)
    FillAdvancedRow(1, i, i < 5 ? qo_Role->AdvancedSkills[11 + i] : AdvancedSkillRecord{});
}

void Tqo_InfoForm::FillThirdTierSkills() {
  if (qo_Role == nullptr) return;
  for (size_t i = 0; i < qo_Role->ThirdTierSkills.size(); ++i) {
    const LifeSkillRecord& skill = qo_Role->ThirdTierSkills[i];
    if (skill.level == 0) continue;
    thirdNames[i]->SetCaption(kLifeSkillNames[i]);
    thirdLevels[i]->SetCaption(Num(skill.level));
    thirdValues[i]->SetCaption(Num(skill.proficiency));
  }
}

// Steps back over the pages that NextPage leaves out. From page 8 the decrement gives 7, which
// becomes 5 without advanced skills and 6 with a single advanced page.
void Tqo_InfoForm::PrevPage() {
  --currentPage;
  if (advancedTier == 0 && currentPage == 7) currentPage = 5;
  if (advancedTier == 1 && currentPage == 7) currentPage = 6;
  if (currentPage < 1) currentPage = 0;
  nextButton->SetVisible(true);
  if (currentPage == 0) prevButton->SetVisible(false);
  ShowPage();
}

void Tqo_InfoForm::NextPage() {
  ++currentPage;
  // Without advanced skills page 5 leads to 8, and with one advanced page 6 leads to 8. Tier 2 has
  // no jump. The limit to lastPage follows the jumps, so a step beyond the end stays on the last
  // page.
  if (advancedTier == 0 && currentPage == 6) currentPage = 8;
  if (advancedTier == 1 && currentPage == 7) currentPage = 8;
  if (currentPage >= lastPage) currentPage = lastPage;
  prevButton->SetVisible(true);
  if (currentPage == lastPage) nextButton->SetVisible(false);
  ShowPage();
}

void Tqo_InfoForm::Paint() {
  PaintFigure();
  // Hidden on each paint before the page is looked at, so the button vanishes when the page, the
  // weapon or its points change; PaintWeaponAttributeRows shows it again if it still applies.
  if (WeaponAttributeButton != nullptr) WeaponAttributeButton->SetVisible(false);
  if (currentPage == 3) PaintWeaponAttributeRows();
  if (currentPage == 4) PaintResistancePage();
  if (qo_Role == nullptr) return;
  const Tqo_Role& role = *qo_Role;
  if (role.OfficialTitle > 0 && role.OfficialTitle <= 10) {
    DrawWidgetText(2, left + 78, top + 72, 1, kValueColor, 0, 192, 20,
                   GB("官衔") + ":" + kOfficialTitles[role.OfficialTitle]);
  }
  DrawSmallWidgetText(left + 78, top + 370, 1, kValueColor, 0, 192, 20,
                      GB("学识点数") + ":" + Num(role.KnowledgePoints));
}

// Looks at equipment slot 6 and accepts item numbers 15901 to 15906, then finds the record whose
// Serial equals the slot's valueWord. The pointer leads into the shared table AttributeWeaponsA,
// not to a copy, and is looked up afresh at each paint. Null means another item or no matching
// record.
const AttributeWeaponRecordA* WieldedAttributeRecord(const Tqo_Role& role) {
  const EquipSlot& weapon = role.EquipAt(6);
  if (weapon.item < 15901 || weapon.item > 15906) return nullptr;
  for (const AttributeWeaponRecordA& record : AttributeWeaponsA.records) {
    if (record.Serial == weapon.valueWord) return &record;
  }
  return nullptr;
}

void Tqo_InfoForm::PaintWeaponAttributeRows() {
  if (qo_Role == nullptr || WeaponAttributeButton == nullptr) return;
  const Tqo_Role& role = *qo_Role;
  // Without a faction the button and the texts sit one 17-pixel row lower.
  const int32_t shift = role.GetFactionId() == 0 ? 17 : 0;
  WeaponAttributeButton->SetBounds(348, 290 + shift, 15, 15);
  const AttributeWeaponRecordA* record = WieldedAttributeRecord(role);
  if (record == nullptr) return;
  DrawSmallWidgetText(368, 302 + shift, 1, kCaptionColor, 0, 200, 30, GB("熟练值"));
  DrawSmallWidgetText(368, 319 + shift, 1, kCaptionColor, 0, 200, 30, GB("属性点"));
  DrawSmallWidgetText(458, 302 + shift, 1, kValueColor, 0, 200, 30, Num(record->Proficiency));
  DrawSmallWidgetText(458, 319 + shift, 1, kValueColor, 0, 200, 30, Num(record->Points));
  // With no points left to spend the texts remain but the button stays hidden. The serial goes
  // into the tag because the click handler receives nothing else to identify the weapon.
  if (record->Points != 0) {
    WeaponAttributeButton->tag = record->Serial;
    WeaponAttributeButton->SetVisible(true);
  }
}

void Tqo_InfoForm::PaintResistancePage() {
  if (qo_Role == nullptr) return;
  const Tqo_Role& role = *qo_Role;
  for (Tqo_AddButton* button : ResistanceButtons) {
    if (button != nullptr) button->SetVisible(true);
  }
  // Page 4 is never the first or the last, so both arrows belong here.
  prevButton->SetVisible(true);
  nextButton->SetVisible(true);
  DrawWidgetText(0, 370, 170, 1, kCaptionColor, 0, 250, 30, GB("绝技"), 1);
  for (int32_t n = 1; n <= 5; ++n) {
    // Rows run from y 195 to 275 in steps of 20, the same spacing as the buttons the constructor
    // placed.
    const int32_t y = 175 + 20 * n;
    DrawSmallWidgetText(380, y, 1, kCaptionColor, 0, 200, 30, kResistanceNames[n]);
    DrawSmallWidgetText(510, y, 1, kValueColor, 0, 100, 30,
                        Num(role.ResistancePoints[static_cast<size_t>(n - 1)]));
  }
  DrawSmallWidgetText(380, 335, 1, kCaptionColor, 0, 200, 30, "-------------------");
  DrawSmallWidgetText(380, 350, 1, kCaptionColor, 0, 200, 30, GB("剩余点数"));
  DrawSmallWidgetText(506, 350, 1, kValueColor, 0, 100, 30, Num(role.ResistancePointsLeft));
  // The upper limit beside the remaining points is 250 once the role's maximum has been raised,
  // and 210 before.
  DrawSmallWidgetText(530, 350, 1, kCaptionColor, 0, 100, 30, role.ResistanceMaxRaised ? "/250" : "/210");
}

void Tqo_InfoForm::ResistanceButtonClicked(int32_t tag) {
  if (qo_Role == nullptr || tag < 1 || tag > 5) return;
  // A resistance without points has nothing to give back, so no question is asked.
  if (qo_Role->ResistancePoints[static_cast<size_t>(tag - 1)] == 0) return;
  if (qo_OKCancelForm == nullptr) return;
  const std::string question =
      GB("确定扣除「") + kResistanceNames[tag] + GB("」") + GB("属性") + GB("的点数");
  // The callback captures nothing and gets the resistance number back as answerTag, so it does not
  // depend on this window still existing when the answer comes. The points are not changed here; a
  // confirmed answer only sends the request.
  qo_OKCancelForm->AskWithTag(tag, question, [](bool ok, int32_t answerTag) {
    if (ok && qo_MsgSender != nullptr)
      qo_MsgSender->SendGiveBackResistancePoint(static_cast<uint8_t>(answerTag));
  });
}

// The tag is the Serial that PaintWeaponAttributeRows stored when it last showed the button, and
// it is passed on as decimal text.
void Tqo_InfoForm::WeaponAttributeClicked(int32_t tag) {
  // The feature list of kind 6 with the weapon's serial as its payload.
  if (ListWindowServices != nullptr) ListWindowServices->ShowFeatureChoiceList(0, 6, Num(tag));
}
