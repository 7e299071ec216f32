// The prospecting and restoring choice lists of the advanced-skill tools: the resources a skill level can
// prospect for and the bag items a skill can restore, shown in the general list window whose choice
// handlers (Tmav_HighLevelSkill::ProspectChoose and RestoreChoose) send the player's choice.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/commerce/recipe_catalogue.h"
#include "features/kit/high_level_skill.h"
#include "features/lists/list_recipes.h"
#include "hud/command_menu.h"
#include "media/item_table_view.h"
#include "services/ticker.h"

namespace {

constexpr int32_t kProspectNames = 30;

// The sun tables of stones and wood; the moon and star tables put 月 or 星 in place of every 日.
constexpr const char* kProspectStones =
    "日烁石 日耀石 日辉石 日影石 日彩石 日夕石 日雨石 日云石 日露石 日雾石 日冰石 日霜石 日雪石 日电石 "
    "日雷石 "
    "珀日石 □日石 □日石 瑜日石 瑶日石 玑日石 璃日石 璀日石 璨日石 璐日石 璞日石 珞日石 璇日石 玲日石 珑日石";
constexpr const char* kProspectWood =
    "日杨木 垂日木 埠日木 噬日硬木 三出□日木 白日木 勾边黑日木 藏日木 日桐木 九节日木 纯白日木 盖日榉木 "
    "悬日无花木 无日火刺木 黄花岁日木 日澈榆木 揽日桔木 接日斑点瑰木 红日桧木 日果变叶木 洋日槐木 刺日木 "
    "盘日樟木 皱叶日杉木 包花□日木 破日岑木 虚日□木 环日□木 狩荚莠日柏木 乌日铁木";
constexpr const char* kProspectFish =
    "巨鳞甲鱼 虎斑曳尾雕 勾尾刺□ 短吻食人鱼 细骨鳕鱼 彩面鲶鱼 钳嘴鱼 披甲旗鱼 七星电鳗 泪斑吴郭鱼 刺皮海马 "
    "八脚鱼 咸水河豚 虎爪蟹 棱星牡蛎 毒鳌龙虾 长尾硬皮鲨 扇叶螺 刀鳍鲽鱼 食虎鲨 红星狮子鱼 红眼细尾鳟 钜鹊蚵 "
    "吻刺背海马 石头鱼 叩头梭鱼石 牛角螯蟹 散樱海星 坚嘴马林鱼 褐腹鲭鱼";
constexpr std::array<const char*, 3> kProspectSeeds = {
    "拨日草种子 阳日草种子 麝日香花种子 阳紫蕨种子 阳桐树种子 烈日芙蓉种子 日果茴香种子 火□桂草种子 "
    "艳日蕨种子 "
    "缺日海棠种子 百日揽仁种子 日苋草种子 红日地茯苓种子 吊阳树种子 红日羊蹄甲种子 午日花种子 归日杨柳种子 "
    "三叶潮日竹荚种子 乌日草种子 烘日荆棘种子 拜日草种子 绝日藤种子 枯日刺桐种子 日见毛柿种子 红日火种子 "
    "噬日决明子种子 千年日杨树种子 中日榄仁种子 盗日草种子 捣阳山毛榉种子",
    "拨月草种子 阴月树种子 麝月香花种子 月紫蕨种子 月桐树种子 琴月芙蓉种子 月果茴香种子 月芽桂草种子 "
    "月型蕨种子 "
    "缺月海棠种子 六月雪种子 月苋草种子 冷月地茯苓种子 勾月树种子 青月羊蹄甲种子 白月花种子 归月杨柳种子 "
    "伞叶潮月竹荚种子 鬼月草种子 吞月荆棘种子 圆月草种子 绝月藤种子 冷月刺桐种子 月见毛柿种子 含月杜仲种子 "
    "噬月决明子种子 千年月杨树种子 疾月榄仁种子 断月草种子 映月山毛榉种子",
    "拨星草种子 灿星花种子 麝星香花种子 星紫荆种子 星桐树种子 □星芙蓉种子 星果茴香种子 星芒桂草种子 "
    "流星蕨种子 "
    "缺星海棠种子 繁星武竹种子 星苋草种子 坠星地茯苓种子 魁星树种子 星黄羊蹄甲种子 淡星花种子 归星杨柳种子 "
    "圆叶潮星竹荚种子 圣星草种子 吸星荆棘种子 七星草种子 绝星藤种子 星落刺桐种子 星见毛柿种子 星铁苋种子 "
    "噬星决明子种子 千年星杨树种子 缓星榄仁种子 抽星草种子 星枝山毛榉种子"};

// The UTF-8 names of a table with the grade's character put in place of 日.
std::vector<std::string> ProspectSplit(const char* names, uint8_t grade) {
  static constexpr std::array<const char*, 3> kGradeMarks = {"日", "月", "星"};
  const std::string sun = kGradeMarks[0];
  const std::string mark = kGradeMarks[static_cast<size_t>(grade - 1)];
  std::vector<std::string> out;
  std::istringstream words{std::string(names)};
  for (std::string word; words >> word;) {
    for (size_t at = word.find(sun); at != std::string::npos; at = word.find(sun, at + mark.size()))
      word.replace(at, sun.size(), mark);
    out.push_back(Utf8ToGb(word.c_str()));
  }
  return out;
}

// The thirty names of a (kind, grade), in GB; empty for a kind or grade without a table.
std::vector<std::string> ProspectTable(uint8_t kind, uint8_t grade) {
  if (kind == 10) return ProspectSplit(kProspectFish, 1);
  if (grade < 1 || grade > 3) return {};
  if (kind == 6) return ProspectSplit(kProspectStones, grade);
  if (kind == 1) return ProspectSplit(kProspectWood, grade);
  if (kind == 9) return ProspectSplit(kProspectSeeds[static_cast<size_t>(grade - 1)], 1);
  return {};
}

// The points of the first advanced-skill entry of the kind and grade (0 when there is none).
int32_t ProspectPoints(uint8_t kind, uint8_t grade) {
  if (qo_Role == nullptr) return 0;
  for (const AdvancedSkillRecord& skill : qo_Role->AdvancedSkills) {
    if (skill.kind == kind && skill.grade == grade) return skill.level;
  }
  return 0;
}

// The restoring tools' grade: 1, 2 or 3, 0 for any other item.
uint8_t RestoreToolGrade(uint16_t tool) {
  static constexpr std::array<std::array<uint16_t, 3>, 3> kTools = {{
      {45227, 45282, 45334},
      {45228, 45283, 45335},
      {45229, 45284, 45336},
  }};
  for (size_t g = 0; g < kTools.size(); ++g) {
    if (std::find(kTools[g].begin(), kTools[g].end(), tool) != kTools[g].end())
      return static_cast<uint8_t>(g + 1);
  }
  return 0;
}

// One bag's pieces in the grade's band (id mod 1000 in g01..g30 counted from 400) whose group (id / 1000)
// the bag restores, each listed once for every entry of the skill kind and grade that reaches its
// recipe's required level.
void RestoreCollect(int32_t bag, std::initializer_list<int32_t> groups, uint8_t skillKind, uint8_t grade,
                    const TLir_ComPos& catalogue) {
  const Tqo_Role& role = *qo_Role;
  auto& entries = Tmav_HighLevelSkill::RestoreEntries;
  const Bag& slots = role.Bags[static_cast<size_t>(bag - 1)];
  const auto used = static_cast<size_t>(std::clamp<int32_t>(role.BagLength[static_cast<size_t>(bag - 1)], 0,
                                                            static_cast<int32_t>(slots.size())));
  const int32_t bandFirst = 400 + grade * 100 + 1;
  for (size_t n = 0; n < used; ++n) {
    const BagSlot& slot = slots[n];
    const int32_t id = slot.item;
    if (std::find(groups.begin(), groups.end(), id / 1000) == groups.end()) continue;
    if (id % 1000 < bandFirst || id % 1000 >= bandFirst + 30) continue;
    const int32_t recipe = catalogue.RecordOfProduct(slot.item);
    if (recipe < 1 || recipe > TLir_ComPos::kMaxRecords) continue;
    const auto required = static_cast<uint8_t>(catalogue.Record(recipe).skills[0].level & 0xFF);
    for (const AdvancedSkillRecord& skill : role.AdvancedSkills) {
      if (skill.kind != skillKind || skill.grade != grade || skill.level < required) continue;
      if (entries.size() >= Tmav_HighLevelSkill::kMostRestoreEntries) return;
      entries.push_back({slot.item, slot.valueWord, slot.uses, static_cast<uint16_t>(recipe)});
    }
  }
}

}  // namespace

void Tmav_HighLevelSkill::ShowProspectChoices(uint8_t kind, uint8_t grade) {
  const int32_t level = LevelOfPoints(ProspectPoints(kind, grade));
  if (level == 0) {
    PostTicker(GB("此进阶技能等级不足 无法探勘"));
    return;
  }
  TDox_Form& form =
      PrepareRecipe({280, 140, 295, 326, "cwugon2", GB("请选择欲探勘的资源"), true, 0x0575, 31, 0, true});
  form.TitleTop = 22;
  form.OnChoose = [](int32_t row) { ProspectChoose(row); };
  const std::vector<std::string> names = ProspectTable(kind, grade);
  const auto shown = static_cast<size_t>(std::min(level, kProspectNames));
  for (size_t i = 0; i < shown && i < names.size(); ++i) form.AddLine(names[i]);
  form.ShowInMode(2);
  ApplyListPitch(form, 20, 58);
}

void Tmav_HighLevelSkill::ShowRestorableItems(uint16_t tool, uint16_t secondValue, uint8_t grade) {
  if (qo_CommandForm != nullptr) {
    qo_CommandForm->pendingItemId = tool;
    qo_CommandForm->pendingItemValue = secondValue;
    qo_CommandForm->pendingItemGrade = grade;
  }
  const TLir_ComPos& catalogue = EnsureRecipeCatalogue();
  RestoreEntries.clear();
  ChosenRestoreEntry = -1;
  const uint8_t toolGrade = RestoreToolGrade(tool);
  if (toolGrade != 0 && qo_Role != nullptr) {
    RestoreCollect(1, {11, 12, 13, 14, 15, 18}, 7, toolGrade, catalogue);
    RestoreCollect(2, {20, 22, 25, 26, 27}, 3, toolGrade, catalogue);
  }
  if (RestoreEntries.empty()) {
    PostTicker(GB("根据你的等级目前无适合物品可还原"));
    return;
  }
  TDox_Form& form =
      PrepareRecipe({280, 140, 295, 326, "cwugon2", GB("请选择要还原的物品"), false, 0x0841, 31, 0, true});
  form.TitleTop = 42;
  form.OnChoose = [](int32_t row) { RestoreChoose(row); };
  for (const TRestoreEntry& entry : RestoreEntries)
    form.AddLine(ItemNameOfRecord(ItemRecordOfNumber(entry.item)));
  form.ShowInMode(2);
  ApplyListPitch(form, 20, 58);
}
