// The game master's command rows and the rights of the id groups.
#include "features/social/gm_command_rows.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "common/format.h"
#include "common/ranges.h"

// Decides from a player's own id which command rows are listed, whether a chosen row may run and
// which command code it stands for. GmGroupOf sorts the id into a group, and both
// GmCommandRowTexts and GmRowRight build on it. Texts and rights are separate tables, so a change
// to one does not change the other. Rows count from 1 throughout. IsGmDeveloperMachine compares a
// local address with the string kept here.
std::string GmDeveloperMachineAddress;

namespace {

// Both ends belong to the range, so a single id is written twice, as in {86, 86}.
struct TGmIdRange {
  int32_t first;
  int32_t last;
};

// The three tables interlock: together they cover 70 to 400 with each id in exactly one of them.
// Moving an id to another group means changing two tables.
constexpr std::array kGmGroupA{TGmIdRange{70, 80}, TGmIdRange{83, 85}, TGmIdRange{87, 88}, TGmIdRange{91, 95},
                               TGmIdRange{97, 100}};
constexpr std::array kGmGroupF{TGmIdRange{81, 82}, TGmIdRange{86, 86}, TGmIdRange{89, 90}, TGmIdRange{96, 96},
                               TGmIdRange{157, 159}};
constexpr std::array kGmGroupB{TGmIdRange{101, 156}, TGmIdRange{160, 400}};

template <size_t N>
bool InGmRanges(const std::array<TGmIdRange, N>& ranges, int32_t id) {
  return InAnyRange(id, ranges);
}

bool RowIn(int32_t row, std::initializer_list<int32_t> rows) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// The full list; the lists of groups A and B differ in a few rows.
constexpr std::array<const char*, kGmCommandRows> kFullRows{"禁言",
                                                            "解言",
                                                            "跳到身边",
                                                            "断线",
                                                            "锁帐号",
                                                            "查询同场景玩家ID",
                                                            "查玩家IP",
                                                            "抓某人到身边",
                                                            "帮玩家改名字",
                                                            "查询玩家被锁状况",
                                                            "关人",
                                                            "放人",
                                                            "无",
                                                            "无",
                                                            "查玩家ID",
                                                            "查玩家属性",
                                                            "查玩家被关状况",
                                                            "观战",
                                                            "解锁",
                                                            "地表透明",
                                                            "战斗插槽",
                                                            "查询实战经验"};

// A replacement for one row of the full list, with row counted from 1.
struct TGmRowText {
  int32_t row;
  const char* text;
};

constexpr std::array kGroupARows{TGmRowText{9, "帮玩家改名字(无此权限)"}, TGmRowText{13, "要物品"},
                                 TGmRowText{14, "删组织"}};
constexpr std::array kGroupBRows{TGmRowText{1, "禁言(无此权限)"},
                                 TGmRowText{2, "解言(无此权限)"},
                                 TGmRowText{5, "锁帐号(无此权限)"},
                                 TGmRowText{9, "帮玩家改名字(无此权限)"},
                                 TGmRowText{10, "查询玩家被锁状况(无此权限)"},
                                 TGmRowText{11, "关人(无此权限)"},
                                 TGmRowText{12, "放人(无此权限)"},
                                 TGmRowText{19, "解锁(无此权限)"}};

template <size_t N>
std::vector<std::string> RowsWith(const std::array<TGmRowText, N>& changed) {
  std::vector<std::string> rows;
  for (const char* text : kFullRows) rows.push_back(Utf8ToGb(text));
  // Row 9 replaces index 8. Nothing tests the bounds, so the tables may only name rows from 1 to
  // kGmCommandRows.
  for (const TGmRowText& c : changed) rows[static_cast<size_t>(c.row - 1)] = Utf8ToGb(c.text);
  return rows;
}

}  // namespace

TGmGroup GmGroupOf(int32_t ownId) {
  // No id is in two tables, so the order of these tests does not affect the result.
  if (InGmRanges(kGmGroupA, ownId)) return TGmGroup::A;
  if (InGmRanges(kGmGroupF, ownId)) return TGmGroup::F;
  if (InGmRanges(kGmGroupB, ownId)) return TGmGroup::B;
  return TGmGroup::None;
}

std::vector<std::string> GmCommandRowTexts(int32_t ownId, bool developerMachine) {
  switch (GmGroupOf(ownId)) {
    case TGmGroup::A:
      return RowsWith(kGroupARows);
    case TGmGroup::F:
      return RowsWith(std::array<TGmRowText, 0>{});
    case TGmGroup::B:
      return RowsWith(kGroupBRows);
    case TGmGroup::None:
      break;
  }
  // The flag matters only for ids without a group, which otherwise get an empty list; an id in a
  // group sees its group's list on whichever machine.
  if (!developerMachine) return {};
  return RowsWith(std::array<TGmRowText, 0>{});
}

TGmRowRight GmRowRight(int32_t ownId, int32_t row, bool developerMachine) {
  // Comes first, so on the developer machine neither the group nor the special range below counts.
  if (developerMachine) return TGmRowRight::Allowed;
  // These ids also lie in group B, so the test must precede the switch: id 355 gets Ignored for
  // row 1, where id 340 gets Refused. Rows 3, 6, 7 and 16 pass on to group B, which allows them.
  if (Within(ownId, 351, 360) && !RowIn(row, {3, 6, 7, 16})) return TGmRowRight::Ignored;
  switch (GmGroupOf(ownId)) {
    case TGmGroup::A:
    case TGmGroup::B:
      return RowIn(row, {1, 2, 5, 9, 10, 11, 12, 19}) ? TGmRowRight::Refused : TGmRowRight::Allowed;
    case TGmGroup::F:
      // Differs from groups A and B in row 9 alone, which is allowed here.
      return RowIn(row, {1, 2, 5, 10, 11, 12, 19}) ? TGmRowRight::Refused : TGmRowRight::Allowed;
    case TGmGroup::None:
      break;
  }
  return TGmRowRight::Allowed;
}

uint8_t GmCommandCodeOfRow(int32_t row) {
  // Row 6 has the code 22, so the rows after it move down by one: row 5 gives 5, row 7 gives 6 and
  // row 22 gives 21. Rows 1 to 22 thus use each code from 1 to 22 once.
  if (row == 6) return 22;
  if (row >= 7) return static_cast<uint8_t>(row - 1);
  return static_cast<uint8_t>(row);
}

bool IsGmDeveloperMachine(const std::string& localAddress) {
  return !GmDeveloperMachineAddress.empty() && localAddress == GmDeveloperMachineAddress;
}
