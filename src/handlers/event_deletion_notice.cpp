// The own character's deletion notice: the time kept in the command window and the six-row list that
// names the date and offers to cancel the deletion.
#include "handlers/event_deletion_notice.h"

#include <string>

#include "common/format.h"
#include "common/language.h"
#include "features/lists/list_recipes.h"
#include "hud/command_menu.h"
#include "link/msg_sender.h"

namespace {

constexpr uint16_t kDeletionNoticeTextColour = 2113;  // dark grey
constexpr uint16_t kDeletionNoticeRowColour = 31;     // blue
constexpr int32_t kDeletionNoticeTitleTop = 60;
constexpr int32_t kDeletionNoticeDateTop = 90;
// The cancel request: message 49 with sub-code 195.
constexpr uint8_t kDeletionCancelType = 49;
constexpr uint8_t kDeletionCancelCode = 195;

// The date part of the deletion moment ("yyyy-mm-dd"), the short date the client shows.
std::string DeletionNoticeDate(double deletionTime) {
  const std::string text = DateTimeToDisplayText(deletionTime);
  return text.substr(0, text.find(' '));
}

}  // namespace

void ShowDeletionNotice(double deletionTime) {
  if (qo_CommandForm != nullptr) qo_CommandForm->DeletionTime = deletionTime;
  if (deletionTime == 0) return;
  const std::string date = DeletionNoticeDate(deletionTime);
  TDox_Form& form = PrepareRecipe({.x = kDeletionNoticeLeft,
                                   .y = kDeletionNoticeTop,
                                   .width = kDeletionNoticeWidth,
                                   .height = kDeletionNoticeHeight,
                                   .frame = "cwugon2",
                                   .title = GB("您的角色将于下列时间被删除"),
                                   .titleColour = kDeletionNoticeTextColour,
                                   .lineColour = kDeletionNoticeRowColour});
  form.Heading1 = date;
  form.Heading1Color = kDeletionNoticeTextColour;
  form.TitleTop = kDeletionNoticeTitleTop;
  form.Heading1Left = kDeletionNoticeWidth / 2 - 4 * static_cast<int32_t>(date.size());
  form.Heading1Top = kDeletionNoticeDateTop;
  form.OnChoose = DeletionNoticeChoose;
  AddRows(form, {"", "", GB("1.我已了解角色即将被删除"), GB("2.我要取消删角设定"), "", ""});
  form.ShowInMode(1);
}

void DeletionNoticeChoose(int32_t row) {
  if (row == kDeletionNoticeCancelRow)
    Tqo_MsgSender::Queue(
        std::string{static_cast<char>(kDeletionCancelType), static_cast<char>(kDeletionCancelCode)});
}
