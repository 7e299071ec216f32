// The team battle's hero table, its block copies and lookups, and the fixed hero tables (names, figures,
// hero-choice NPC kinds).
#include "battle/teambattle/team_battle_heroes.h"

#include <algorithm>
#include <cstring>

#include "common/errors.h"
#include "common/format.h"

// Holds the 14 hero records of the team battle and the read-only tables keyed by hero kind.
// Messages name a hero by person id, so callers usually turn the id into a record number with
// TeamBattleHeroOfId, reach the record through TeamBattleHeroAt and overwrite raw parts of it with
// CopyHeroBlock. Record numbers start at 1 and 0 means no record. The HeroKind byte of a record is
// the key for the name, figure and NPC kind look-ups.
std::array<TeamBattleHero, kTeamBattleHeroCount> TeamBattleHeroes{};

// Writes by byte offset, so it relies on the packed layout that the header's assertions pin down.
// kHeroBlockB, for instance, covers bytes 180..195, which are Hp, HpMax, Mp and MpMax. Neither the
// offset nor the size is checked here.
void CopyHeroBlock(TeamBattleHero& hero, HeroBlock block, const char* bytes) {
  auto* record = reinterpret_cast<unsigned char*>(&hero);
  std::memset(record + block.Offset, 0, block.Size);
  std::memcpy(record + block.Offset, bytes, block.Size);
}

TeamBattleHero& TeamBattleHeroAt(int32_t number) {
  if (number < 1 || number > kTeamBattleHeroCount) throw ERangeError("team battle hero record out of range");
  return TeamBattleHeroes[static_cast<size_t>(number - 1)];
}

// Free records hold person id 0, so without the first test id 0 would find the first free record
// instead of none.
int32_t TeamBattleHeroOfId(int32_t personId) {
  if (personId == 0) return 0;
  for (int32_t n = 1; n <= kTeamBattleHeroCount; ++n)
    if (TeamBattleHeroes[static_cast<size_t>(n - 1)].PersonId == personId) return n;
  return 0;
}

void ClearTeamBattleHeroes() {
  std::memset(TeamBattleHeroes.data(), 0, sizeof(TeamBattleHeroes));
}

namespace {

// Entry 0 is the random hero; 1..51 the hero kinds. The names are this client's own.
constexpr std::array<const char*, kHeroKinds + 1> kHeroNames = {
    "随机英雄", "青锋剑客", "铁掌力士", "白羽射手", "玄冰术士", "烈火刀客", "疾风游侠", "金刚武僧",
    "幽影刺客", "百草医师", "雷音法师", "长枪骑将", "山林猎人", "碧水仙子", "断岳刀王", "飞云道长",
    "寒江钓叟", "赤焰狂徒", "紫电剑姬", "黄沙镖头", "铁甲卫士", "流星飞镖", "醉拳酒仙", "玉笛书生",
    "苍狼武士", "翠竹隐者", "霜雪女侠", "怒涛水师", "奔雷拳师", "云中飞燕", "石甲巨人", "幻音琴师",
    "毒蝎娘子", "神行太保", "天机谋士", "开山樵夫", "摘星道人", "落霞剑侠", "镇岳将军", "游方郎中",
    "夜行侠盗", "踏雪寻梅", "铁笔判官", "金钩渔夫", "青囊药师", "烈阳拳宗", "灵狐巧匠", "孤星浪子",
    "鸣沙驼客", "缥缈仙姑", "铁索船夫", "无名老僧"};
// An array initialised with too few names fills its tail with null pointers; this stops the build
// before HeroName could convert one.
static_assert(std::ranges::all_of(kHeroNames, [](const char* name) { return name != nullptr; }));

// Indexed by hero kind minus 1. Figures repeat (kinds 3, 18 and 42 share 10690), so a figure can't
// be turned back into a kind.
constexpr std::array<int32_t, kHeroKinds> kHeroFigures = {
    10684, 10680, 10690, 10692, 10694, 10695, 10687, 10505, 10693, 10691, 10682, 10688, 10692,
    10694, 10695, 10724, 10732, 10690, 10738, 10726, 10725, 10744, 10741, 10746, 10745, 10739,
    10751, 10731, 10742, 10753, 10752, 10736, 10743, 10740, 10735, 10754, 10734, 10747, 10723,
    10749, 10724, 10690, 10725, 10744, 10741, 10745, 10754, 10734, 10747, 10723, 10749};

constexpr std::array<int32_t, kHeroKinds> kHeroSelectionNpcKinds = {
    60257, 60255, 60254, 60252, 60251, 60253, 60256, 60261, 60258, 60259, 60260, 20262, 60252,
    60251, 60253, 60797, 60798, 60799, 60800, 60801, 60802, 60803, 60804, 60805, 60806, 60807,
    60808, 60809, 60810, 60811, 60812, 60813, 60814, 60815, 60816, 60817, 60818, 60819, 60820,
    60821, 60797, 60799, 60802, 60803, 60804, 60806, 60817, 60818, 60819, 60820, 60821};

}  // namespace

// The names are converted once, on the first call, and the returned reference stays valid between
// calls. Kind 0 is accepted here, unlike in the two look-ups below.
const std::string& HeroName(int32_t heroKind) {
  static const std::array<std::string, kHeroKinds + 1> names = [] {
    std::array<std::string, kHeroKinds + 1> out;
    for (size_t i = 0; i < out.size(); ++i) out[i] = Utf8ToGb(kHeroNames[i]);
    return out;
  }();
  static const std::string none;
  if (heroKind < 0 || heroKind > kHeroKinds) return none;
  return names[static_cast<size_t>(heroKind)];
}

int32_t HeroFigure(int32_t heroKind) {
  if (heroKind < 1 || heroKind > kHeroKinds) return 0;
  return kHeroFigures[static_cast<size_t>(heroKind - 1)];
}

int32_t HeroSelectionNpcKind(int32_t heroKind) {
  if (heroKind < 1 || heroKind > kHeroKinds) return 0;
  return kHeroSelectionNpcKinds[static_cast<size_t>(heroKind - 1)];
}
