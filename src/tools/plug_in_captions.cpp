// The automation panel's captions and first texts: the window, its pages and menu, and every control of
// the six pages, set through GbToDisplayText.
#include "common/format.h"
#include "common/language.h"
#include "tools/plug_in.h"

namespace {

std::string CaptionText(const std::string& gb) {
  return GbToDisplayText(gb);
}

// Puts '\r' between the lines, none after the last, and converts the joined text once: two lines A
// and B give "A\rB". An empty line at the start adds no break, since the break depends on text
// being there already.
std::string CaptionLines(std::initializer_list<std::string> lines) {
  std::string joined;
  for (const std::string& line : lines) {
    if (!joined.empty()) joined += '\r';
    joined += line;
  }
  return GbToDisplayText(joined);
}

// The labels of the hot-key entries Edit17..Edit31, in entry order.
const std::string& HotKeyLabel(int32_t entry) {
  // Position decides the label: index 0 belongs to Edit17 and index 14 to Edit31, so the order
  // must match the entries. The table keeps addresses, which relies on GB yielding strings that
  // last.
  static const std::string* const kLabels[] = {
      &GB("移动热键"),        &GB("特功热键"),        &GB("绝学热键-Ctrl+F"), &GB("逃离热键"),
      &GB("防御热键"),        &GB("轻功热键"),        &GB("放毒热键"),        &GB("封穴热键"),
      &GB("内功热键"),        &GB("医术热键"),        &GB("休息热键"),        &GB("绝学热键-Alt+F1"),
      &GB("绝学热键-Alt+F2"), &GB("绝学热键-Alt+F3"), &GB("暗器热键")};
  // Entry 20 reads index 3. Nothing checks the range here, so callers must stay within 17..31.
  return *kLabels[entry - TForm3::kFirstHotKeyEdit];
}

}  // namespace

// Sets start values as well as captions: a call after the settings were loaded would put entries
// such as Edit1 back to "300" and the count labels back to 0.
void TForm3::SetCaptions() {
  caption = CaptionText(GB("内挂"));
  // One caption per Page value, in the order of that enum; the hidden pages get theirs too.
  const std::string* const pageCaptions[kPageCount] = {&GB("自动加药"), &GB("移动地图"),
                                                       &GB("自动合成"), &GB("战斗一"),
                                                       &GB("热键一"),   &GB("小游戏/自修/猜谜")};
  for (int32_t p = 0; p < kPageCount; ++p)
    pages[static_cast<size_t>(p)].caption = CaptionText(*pageCaptions[p]);
  menuCommand.caption = CaptionText(GB("指令"));
  menuBatchRecharge.caption = CaptionText(GB("批量冲卡"));

  // "自动加药": the battle rows, the hidden escape row and the two timed rows.
  GroupBox(1).caption = CaptionText(GB("战斗内自动"));
  Label(1).caption = CaptionText(GB("设定侦测速度"));
  Edit(1).text = "300";
  Label(2).caption = CaptionText(GB("毫秒(1秒=1000毫秒，请勿设太低，以免影响游戏逻辑效率)"));
  CheckBox(1).caption = CaptionText(GB("自动休"));
  Label(3).caption = CaptionText(GB("血低于"));
  Edit(2).text = "0";
  Label(4).caption = CaptionText(GB("休"));
  Label(5).caption = CaptionText(GB("直到血多于"));
  Edit(3).text = "0";
  Label(6).caption = CaptionText(GB("停"));
  // In StatRow order, as the loop below uses the row as index into both tables.
  const std::string* const belowTexts[kStatRows] = {&GB("血低于"), &GB("内低于"), &GB("杀气低于"),
                                                    &GB("精低于"), &GB("神低于")};
  // The numbers jump from 7 to 13 because labels 8 to 12 are the "使用" labels of the same rows. Row
  // 0 thus has CheckBox2, Label7 and Label8; row 4 has CheckBox6, Label16 and Label12.
  constexpr int32_t kBelowLabels[kStatRows] = {7, 13, 14, 15, 16};
  for (int32_t row = 0; row < kStatRows; ++row) {
    CheckBox(2 + row).caption = CaptionText(GB("自动使用"));
    Label(kBelowLabels[row]).caption = CaptionText(*belowTexts[row]);
    Label(8 + row).caption = CaptionText(GB("使用"));
  }
  CheckBox(7).caption = CaptionText(GB("自动逃离"));
  Label(17).caption = CaptionText(GB("血低于"));
  Label(18).caption = CaptionText(GB("逃离"));
  // The escape row is hidden as a whole, its entry Edit9 included; its controls still exist and
  // keep their numbers.
  CheckBox(7).visible = Label(17).visible = Label(18).visible = Edit(9).visible = false;
  // Row 1 has CheckBox8, Edit10, Label19 and Button1; row 2 has CheckBox9, Edit11, Label20 and
  // Button2.
  for (int32_t row = 1; row <= 2; ++row) {
    CheckBox(7 + row).caption = CaptionText(GB("每隔几秒自动使用物品"));
    Edit(9 + row).text = "60";
    Label(18 + row).caption = CaptionText(GB("秒"));
    Button(row).caption = CaptionText(GB("使用物品"));
  }
  // The same wording as ShowCount writes for an empty count, but the label's colour is not set
  // here.
  for (int32_t n = 1; n <= 7; ++n) lbl(n).caption = CaptionText(GB("数量:0"));
  Label(21).caption = CaptionText(GB("可使用的物品有:宝典,秘本,残张，XX之心，正露丸，寒冰丹....."));
  // Stops at 11 because Edit12 takes a free description of a place.
  for (int32_t n = 1; n <= 11; ++n) Edit(n).digitsOnly = true;

  // "移动地图".
  Label(23).caption = CaptionText(GB("目前场景:"));
  Label(24).caption = CaptionText(GB("X轴:"));
  Label(26).caption = CaptionText(GB("Y轴:"));
  for (int32_t n : {22, 25, 27}) Label(n).caption = "1111";
  Edit(12).text = CaptionText(GB("地点说明"));
  Button(3).caption = CaptionText(GB("记录此地点"));
  Button(4).caption = CaptionText(GB("移动"));
  Button(4).visible = false;
  Label(28).caption = CaptionText(GB("场景:"));
  Label(29).caption = CaptionText(GB("X轴:"));
  Label(30).caption = CaptionText(GB("Y轴:"));
  // The arguments are count, then character: the text becomes a single "0".
  for (int32_t n : {13, 14, 15}) Edit(n).text.assign(1, '0');
  Button(5).caption = CaptionText(GB("直接飞"));
  Button(5).enabled = false;

  // "自动合成".
  grp1.caption = CaptionText(GB("总坛合成物品"));
  chk1.caption = CaptionText(GB("开始自动合成"));
  lbl(8).caption = CaptionText(GB("合成速度："));
  lbl(9).caption = CaptionText(GB("毫秒"));
  // Only the two texts start at 0 here; composeSuccesses_ and composeFailures_ are left alone, so
  // a call during composing would make labels and counters differ.
  lbl(10).caption = CaptionText(GB("成功：0"));
  lbl(11).caption = CaptionText(GB("失败：0"));
  grp2.caption = CaptionText(GB("捐物资"));
  lbl(12).caption = CaptionText(GB("数量"));
  btn1.caption = CaptionText(GB("捐"));
  grp3.caption = CaptionText(GB("捐钱给组织"));
  btn2.caption = CaptionText(GB("捐钱"));
  btn3.caption = CaptionText(GB("领钱"));
  // Edit16 lies outside the loop over Edit1 to Edit11 above and needs its own setting.
  edt1.digitsOnly = edt2.digitsOnly = Edit(16).digitsOnly = true;

  // "战斗一" (hidden): the captions nothing reads are plain numbered option names.
  GroupBox(2).caption = CaptionText(GB("遇敌功能"));
  for (int32_t n = 1; n <= 5; ++n)
    RadioButton(n).caption = CaptionText(Format("%s%d", GB("遇敌").c_str(), n));
  GroupBox(3).caption = CaptionText(GB("普通功能"));
  GroupBox(4).caption = CaptionText(GB("特殊功能"));
  for (int32_t n = 10; n <= 33; ++n) CheckBox(n).caption = CaptionText(Format("%s%d", GB("选项").c_str(), n));
  // Must follow the loop, which has just named this box "选项14".
  CheckBox(14).caption = CaptionText(GB("快速行走"));
  Button(6).caption = CaptionText(GB("清除设定"));
  Label(31).caption = CaptionText(GB("战斗移动速度调整"));
  Label(32).caption = CaptionText(GB("数值越高移动速度越快"));
  GroupBox(5).caption = CaptionText(GB("快出调整"));
  // Buttons 6 to 10 read "1" to "5"; plain digits go in without conversion.
  for (int32_t n = 6; n <= 10; ++n) RadioButton(n).caption = Format("%d", n - 5);
  Label(33).caption = CaptionLines({GB("快速调整项内，数值越低，速度越"), GB("快，请自行配合电脑速度微调")});

  // "热键一" (hidden).
  for (int32_t entry = kFirstHotKeyEdit; entry <= kLastHotKeyEdit; ++entry) {
    // Edit17 pairs with Label34 and Edit31 with Label48; the labels set after the loop go on from
    // 49.
    Label(entry + 17).caption = CaptionText(HotKeyLabel(entry));
    // An entry holds the name of a key combination, so typed characters must not land in it.
    Edit(entry).readOnly = true;
  }
  CheckBox(34).caption = CaptionText(GB("绝学是否自动出招"));
  Label(49).caption = CaptionText(GB("绝学快招调整"));
  Label(50).caption = CaptionText(GB("使用物品热键"));

  // "小游戏/自修/猜谜" (hidden).
  GroupBox(6).caption = CaptionText(GB("小游戏过关"));
  // CheckBox35 reads "小游戏1" and CheckBox50 "小游戏16".
  for (int32_t n = 35; n <= 50; ++n)
    CheckBox(n).caption = CaptionText(Format("%s%d", GB("小游戏").c_str(), n - 34));
  GroupBox(7).caption = CaptionText(GB("自修"));
  CheckBox(51).caption = CaptionText(GB("自修中.."));
  CheckBox(52).caption = CaptionLines({GB("没学点时，自动吃大,中,小记忆"), GB("天书（满）")});
  CheckBox(53).caption = CaptionText(GB("每一小时自动雇佣书童"));
  GroupBox(8).caption = CaptionText(GB("研读进阶技能书"));
  Label(51).caption = CaptionLines(
      {GB("使用前，先选择好系与要研究的技"), GB("能，再点选开始(可配合自修或其"), GB("他情况使用)")});
  CheckBox(54).caption = CaptionText(GB("开始研读进阶技能书"));
  GroupBox(9).caption = CaptionText(GB("交易之道"));
  CheckBox(55).caption = CaptionText(GB("练习交易之道"));
  Label(52).caption = CaptionText(GB("预设5000毫秒=5秒"));
  GroupBox(10).caption = CaptionText(GB("猜谜"));
  Label(53).caption = CaptionLines({GB("请在猜谜前,先勾选,即可自"), GB("动答题")});
  // This box's caption carries a count as well, which starts at 0.
  CheckBox(56).caption = CaptionText(GB("答对题数：0"));
}
