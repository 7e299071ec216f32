// Message 189's pass-code challenge (64) with the prompt's answer, and the confession board (63).
#include <string>

#include "common/errors.h"
#include "common/format.h"
#include "common/pass_code_table.h"
#include "features/social/confession_tables.h"
#include "handlers/stall_messages.h"
#include "hud/command_menu.h"
#include "link/msg_sender.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "services/growth_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"
#include "ui/cursor.h"

namespace {

// The client's pass-code messages: 49 ("1"), 171, then 1 (the probe's answer) or 2 with the code.
constexpr uint8_t kPassMessageType = 49;
constexpr uint8_t kPassMessageCode = 171;
constexpr uint8_t kPassProbeAnswer = 1;
constexpr uint8_t kPassCodeAnswer = 2;
constexpr int32_t kPassAttempts = 3;
constexpr int32_t kPassPromptMode = 1;

const TPassCodeTable& PassCodes() {
  return PassCodeTable(ResourceRoot + kPassCodeFile);
}

void PassQueue(uint8_t step, const std::string& tail = {}) {
  std::string message;
  message += static_cast<char>(kPassMessageType);
  message += static_cast<char>(kPassMessageCode);
  message += static_cast<char>(step);
  Tqo_MsgSender::Queue(message + tail);
}

void PassCloseStudyWindow() {
  if (GrowthServices != nullptr && GrowthServices->StudyWindowPresent()) GrowthServices->CloseStudyWindow();
}

void ShowPassChallenge(Tqo_StageCtrl& stage, uint16_t challenge) {
  stage.PassChallenge = challenge;
  CheckRange(challenge / 256, 1, TPassCodeTable::kRows);
  CheckRange(challenge % 256, 1, TPassCodeTable::kColumns);
  if (!PassCodes().Loaded()) return PostTicker(GB("缺少通关密码表，无法验证"));
  const std::string code = PassCodes().Code(challenge / 256, challenge % 256);
  if (GrowthServices != nullptr) {
    Tqo_StageCtrl* answerStage = &stage;
    GrowthServices->OpenPassPrompt(GB("请输入通关密码"), code, kPassAttempts, kPassPromptMode,
                                   [answerStage](bool ok, bool lastAttempt, const std::string& entry) {
                                     return AnswerPassChallenge(*answerStage, ok, lastAttempt, entry);
                                   });
  }
  if (qo_Cursor != nullptr) qo_Cursor->SetTargeting(false);
}

void PassVerdict(Tqo_StageCtrl& stage, uint8_t result) {
  if (result == 1) {
    stage.PassVerifiedTick = GetTickCount();
    if (GrowthServices != nullptr && GrowthServices->StudyWindowPresent())
      GrowthServices->ClearStudyWindowWaiting();
    if (qo_CommandForm != nullptr && qo_CommandForm->pendingCommand != 0 && qo_Cursor != nullptr) {
      qo_Cursor->SetTargeting(true);
    }
    return;
  }
  PostTicker(GB("密码错误"));
  PassCloseStudyWindow();
}

}  // namespace

void HandlePassChallenge(THandlerContext& ctx, TBodyReader& reader) {
  switch (reader.Named("action").Byte()) {
    case 1:
      return ShowPassChallenge(ctx.stage, reader.Named("challenge").Word());
    case 2:
      return PassVerdict(ctx.stage, reader.Named("result").Byte());
    case 3:
      return PassQueue(kPassProbeAnswer);
    default:
      break;
  }
}

bool AnswerPassChallenge(Tqo_StageCtrl& stage, bool ok, bool lastAttempt, const std::string& entry) {
  if (!ok) return false;
  // The prompt calls this from the window toolkit: a challenge without a code (no table, row or column
  // outside 1..100) counts as a wrong entry instead of raising there.
  const int32_t row = stage.PassChallenge / 256;
  const int32_t column = stage.PassChallenge % 256;
  const bool known = PassCodes().Loaded() && row >= 1 && row <= TPassCodeTable::kRows && column >= 1 &&
                     column <= TPassCodeTable::kColumns;
  if (known && entry == PassCodes().Code(row, column)) {
    // The typed code is sent as typed (its first four characters) and never logged.
    PassQueue(kPassCodeAnswer, entry.substr(0, TPassCodeTable::kCodeBytes));
    return true;
  }
  PostTicker(GB("密码输入错误,请注意大小写..."));
  if (lastAttempt) PassCloseStudyWindow();
  return false;
}

void HandleConfessionBoard(TBodyReader& reader) {
  const uint8_t action = reader.Named("action").Byte();
  switch (action) {
    case 1:
      return LoadConfessionRanking(reader.RestView());
    case 2:
      return LoadConfessionList(reader.RestView());
    case 3: {
      const uint8_t result = reader.Named("result").Byte();
      if (result == 1) PostTicker(GB("删除成功"));
      if (result == 2) PostTicker(GB("删除失败"));
      break;
    }
    case 4:
      if (reader.Named("result").Byte() == 1) PostTicker(GB("加油成功"));
      break;
    default:
      break;
  }
}
