// The death-notice choice and its notice list, the time queries, the auto-connect warning shown before the
// automatic reconnection is switched on, and the months of play time to buy with points.
#include "features/lists/notice_lists.h"

#include <string>
#include <vector>

#include "common/format.h"
#include "common/game_texts.h"
#include "features/lists/list_recipes.h"
#include "features/lists/server_choice_lists.h"
#include "link/msg_sender.h"
#include "services/shell_services.h"
#include "ui/buttons.h"

namespace {

// Shows small lists for kind 255, picked by value, and handles the choices made on them. Each is
// built in the one shared list window: PrepareRecipe resets it, rows and handlers follow, then
// ShowInMode. The death-notice menu therefore gives way to its own result list in the same window.
// ShowNoticeList returns false, with the window untouched, for a kind or value it doesn't serve.
constinit const TextTable<0, 2> kDeathNoticeTexts{"被杀公告", "杀人公告"};
constinit const TextTable<0, 2> kTimeQueryTexts{"查询防沉迷系统累积时间", "查询离线自修剩余时间  "};

// 255/100 and 255/138: two centred rows in the small frame, 30 apart from offset 50.
void ShowTwoRowMenu(const TextTable<0, 2>& texts, TListRowEvent choose) {
  TDox_Form& form = PrepareRecipe({302, 228, 196, 144, "add004"});
  AddRows(form, {texts[0], texts[1]});
  form.OnChoose = std::move(choose);
  form.ShowInMode(1);
  form.SetLineSpacing(30);
  form.SetFirstLineTop(50);
}

void ShowAutoConnectWarning() {
  TDox_Form& form =
      PrepareRecipe({285, 85, 295, 326, "cwugon2", GB("！警告！"), true, 0xF800, 31, 30, false});
  // Sentences are split over rows by hand; continuation rows start with two spaces to stand under
  // the text after the number.
  AddRows(form,
          {GB("1.自动连线将储存您的帐号及密"), GB("  码，若因此发生任何问题，本"), GB("  公司概不负责！"),
           GB("2.使用自动连线上线后角色发生"), GB("  任何问题，本公司概不负责！"),
           GB("3.只有系统断线时才会自动连线！"), GB("4.只有开采系技能才会自动连线！")});
  form.ShowInMode(1);
  form.SetLineSpacing(25);
  // The close box is hidden so that the list is left through OK, whose handler also goes back to
  // the option switches.
  form.CloseBox->SetVisible(false);
  form.OkButton->SetLeft(120);
  form.OkButton->SetTop(280);
  form.OkButton->onClick = [](TObject*, int32_t) { CloseAutoConnectWarning(); };
  form.OkButton->SetVisible(true);
}

void ShowMonthChoice() {
  TDox_Form& form = PrepareRecipe({290, 160, 238, 200, "add003", GB("请选择要转的月数"), false, 0x0841});
  AddRows(form, {GB("1 个月"), GB("3 个月")});
  form.OnChoose = ChooseMonthsToConvert;
  form.ShowInMode(1);
}

}  // namespace

void ShowDeathNotices(int32_t row) {
  // Also keeps row - 1 within the two title texts used below.
  if (row != 1 && row != 2) return;
  TDox_Form& form =
      PrepareRecipe({150, 120, 500, 400, "ash005", GB("死亡公告查询-") + kDeathNoticeTexts[row - 1], true,
                     0xF800, 31, 15, false});
  form.Heading1 = GB("注:此公告只纪录最近期死亡资讯");
  form.Heading1Left = 15;
  form.Heading1Color = 0xF800;
  form.ShiftScrollArea(0, 10);
  // Without the shell services the window still opens, with its heading and no rows.
  if (ShellServices != nullptr)
    for (const std::string& notice : ShellServices->DeathNoticeList(row)) form.AddLine(notice);
  form.ShowInMode(2);
}

void ChooseTimeQuery(int32_t row) {
  // Braces with two chars make a two-byte string. The cast is needed because 133 and 181 don't fit
  // a signed char and would be refused as narrowing.
  if (row == 1) Tqo_MsgSender::Queue(std::string{'\x31', static_cast<char>(133)});
  if (row == 2) Tqo_MsgSender::Queue(std::string{'\x31', static_cast<char>(181)});
}

void CloseAutoConnectWarning() {
  // The list goes first, then the option switches take over; without the shell services only the
  // closing happens.
  ListForm().CloseList();
  if (ShellServices != nullptr) ShellServices->ReturnToOptionSwitches();
}

void ChooseMonthsToConvert(int32_t row) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendCommand127Text(row);
}

bool ShowNoticeList(int32_t kind, int32_t value, const std::string& /*payload*/) {
  if (kind != 255) return false;
  switch (value) {
    case 100:
      ShowTwoRowMenu(kDeathNoticeTexts, ShowDeathNotices);
      return true;
    case 138:
      ShowTwoRowMenu(kTimeQueryTexts, ChooseTimeQuery);
      return true;
    case 108:
      ShowAutoConnectWarning();
      return true;
    case 114:
      ShowMonthChoice();
      return true;
    default:
      return false;
  }
}
