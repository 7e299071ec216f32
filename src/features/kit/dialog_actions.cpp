// The item and command dialog answers: the auction-item look-up and its name file, the text firework,
// the wish, the hunt by name, the paid art record and the self-challenge.
#include "features/kit/dialog_actions.h"

#include <algorithm>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "hud/command_menu.h"
#include "hud/lookup_input.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "media/resource_root.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "scene/scene_ctrl.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/editor.h"

namespace {

// Pairs each question put to the player with the function that handles the answer, which checks
// the input and then sends a command or changes client state. The Ask functions only open a dialog
// and return; the work happens later in the matching Answer function, so that one tests the global
// objects again. State passes between the two through the command window, the cursor's quick bar
// index and the dialog's tag. The text input form is shared, so a question that changes its length
// limit has to put it back.
constexpr char kLookUpFile[] = "prlfile\\LookUpItem.txt";
constexpr char kLookUpTemporary[] = "prlfile\\LookUpItem.tmp";
constexpr uint16_t kTextFireworkItem = 37012;
constexpr uint8_t kTextFireworkUses = 200;
constexpr int32_t kWishLimit = 32;
constexpr int32_t kPlainTextLimit = 16;
constexpr int32_t kWishCursor = 58;
constexpr uint8_t kNoQuickBarEntry = 255;

std::string TrimSpaces(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Item 0 cancels the earlier look-up; other values are the item to watch for.
void SendLookUp(uint16_t item) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendActionCmd(17, item, 0, std::string());
}

void SetTextLimit(int32_t limit) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->Editor().SetMaxLength(limit);
}

void AskSharedText(const std::string& prompt, TTextAnswer answer) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->AskText(prompt, std::move(answer));
}

}  // namespace

// Scans the table in order, so the first record wins when names repeat. Record 0 is a valid
// result, which is why callers test for a value below 0.
int32_t ItemRecordOfName(std::string_view name) {
  for (int32_t record = 0; record <= ItemTableView.definitionCount; ++record) {
    if (ItemNameOfRecord(record) == name) return record;
  }
  return -1;
}

void AskItemLookUp() {
  AskLookupText(
      kLookupItemFile,
      GB("请输入要查询的拍卖物品名称(若某拍卖频道正在拍卖你要查询的物品，系统会通知你，效用直到下线，"
         "费用一万。输入0取消上次查询，不收费)"),
      [](int32_t, bool ok, const std::string& text) { AnswerItemLookUp(ok, text); });
}

void AnswerItemLookUp(bool ok, const std::string& text) {
  if (!ok || text.empty()) return;
  // The cancel answer is tested before the name search, since "0" would otherwise be looked up as
  // an item name.
  if (TrimSpaces(text) == "0") {
    SendLookUp(0);
    return;
  }
  const int32_t record = ItemRecordOfName(text);
  if (record < 0) {
    PostTicker(GB("无此物品"));
    return;
  }
  // Items of a bound class are refused here, before a request is sent or the name is remembered.
  if (IsBoundTransferClass(ItemTransferClassOfRecord(record))) {
    PostTicker(GB("所查询的物品是不可拍卖的"));
    return;
  }
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->LastLookedUpName = text;
  SendLookUp(ItemIdOfRecord(record));
  RememberLookUpItem(text);
}

// Puts the new name first and the older ones after it: adding C to A, B writes C, A, B. A name
// already listed leaves the file and its order untouched.
void RememberLookUpItem(const std::string& name) {
  const std::vector<std::string> lines = ReadLookUpItems();
  if (std::find(lines.begin(), lines.end(), name) != lines.end()) return;
  std::string text = name + "\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  const std::string target = ResolvePath(ClientRoot, kLookUpFile);
  const std::string temporary = ResolvePath(ClientRoot, kLookUpTemporary);
  try {
    ForceDirectories(ResolvePath(ClientRoot, "prlfile"));
    {
      // The inner block ends the stream's life before the rename, so the file is no longer held
      // open by it.
      TFileStream file(temporary, FileMode::Create);
      file.WriteBuffer(text.data(), text.size());
    }
    if (!RenameFileNamed(temporary, target)) DeleteFileNamed(temporary);
  } catch (const EInOutError&) {
    DeleteFileNamed(temporary);
  }
}

void AskFireworkText() {
  AskSharedText(GB("请输入烟火要产生的字(最多8个字)"), AnswerFireworkText);
}

// An accepted text is stored before LaunchFirework is called. A refusal instead writes the
// firework, with its 200 uses, into the quick bar slot the cursor names; index 255 means there is
// no such slot.
void AnswerFireworkText(bool ok, const std::string& text) {
  if (ok) {
    if (text.empty() || qo_CommandForm == nullptr) return;
    qo_CommandForm->fireworkText = text;
    qo_CommandForm->LaunchFirework(kTextFireworkItem, 0, kTextFireworkUses);
    return;
  }
  if (qo_Cursor == nullptr || qo_Role == nullptr || qo_Cursor->quickBarIndex == kNoQuickBarEntry) return;
  if (qo_Cursor->quickBarIndex >= qo_Role->QuickBar.size()) return;
  QuickBarEntry& entry = qo_Role->QuickBar[qo_Cursor->quickBarIndex];
  entry.item = kTextFireworkItem;
  entry.valueWord = 0;
  entry.uses = kTextFireworkUses;
  entry.present = 1;
}

void AskWishText() {
  // The limit is raised from 16 to 32 before the form opens, to make room for the longer wish. A
  // cancelled or accepted wish lowers it again.
  SetTextLimit(kWishLimit);
  AskSharedText(GB("请输入你的许愿语"), AnswerWishText);
}

void AnswerWishText(bool ok, const std::string& text) {
  if (!ok) {
    SetTextLimit(kPlainTextLimit);
    return;
  }
  if (SkipLeadingBlanks(text).empty()) return;
  // The wish shares the fireworkText field with the text firework, so the later of the two
  // replaces the other.
  if (qo_CommandForm != nullptr) qo_CommandForm->fireworkText = CutToWholeCharacters(text, kWishLimit);
  if (qo_Cursor != nullptr) {
    // The slot is cleared only when the cursor came from the quick bar; 255 would not name an
    // entry.
    if (qo_Cursor->quickBarIndex != kNoQuickBarEntry && qo_Role != nullptr)
      qo_Role->RemoveFromQuickBar(qo_Cursor->quickBarIndex);
    qo_Cursor->LoadAndSetKind(0, kWishCursor, "cursor\\Cur62_02.ani");
    qo_Cursor->clickCallback = nullptr;
  }
  SetTextLimit(kPlainTextLimit);
}

void AskHuntName() {
  if (qo_Cursor != nullptr) qo_Cursor->quickBarIndex = kNoQuickBarEntry;
  AskSharedText(GB("输入要追杀的玩家名字"), AnswerHuntName);
}

void AnswerHuntName(bool ok, const std::string& text) {
  if (!ok) return;
  if (qo_Role != nullptr && text == qo_Role->GetOwnName()) return;
  const Tqo_Player* found = nullptr;
  if (qo_PlayerManager != nullptr) {
    // Slots can be empty, so each pointer is tested, and the loop stops at the first player with
    // that exact name.
    for (int32_t slot = 0; slot < qo_PlayerManager->Top() && found == nullptr; ++slot) {
      const Tqo_Player* player = qo_PlayerManager->GetPlayer(slot);
      if (player != nullptr && player->GetName() == text) found = player;
    }
  }
  if (found == nullptr) {
    PostTicker(text + GB("不在线上..."));
    return;
  }
  if (qo_MsgSender == nullptr || qo_CommandForm == nullptr) return;
  const Tqo_CommandForm& form = *qo_CommandForm;
  // The payload is the player id in four bytes, then item and value in two each, low byte first,
  // then the grade. An id of 258 starts 02 01 00 00.
  qo_MsgSender->SendServiceCmd(87, Int32ToLeBytes(found->Id) + Int16ToLeBytes(form.pendingItemId) +
                                       Int16ToLeBytes(form.pendingItemValue) +
                                       CodeBytes({form.pendingItemGrade}));
}

void AskArtRecord(int32_t fee) {
  if (HudServices == nullptr) return;
  // The fee is shown in the question and passed as the tag, but the answer drops it: the command
  // sent afterwards carries no amount.
  HudServices->AskWithTag(fee, GB("记录武功要花银两") + std::to_string(fee) + GB("，要记录吗？"),
                          [](bool ok, int32_t) { AnswerArtRecord(ok); });
}

void AnswerArtRecord(bool ok) {
  if (ok && qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd(5, std::string());
}

void AskSelfChallenge(int32_t kind) {
  if (HudServices == nullptr) return;
  HudServices->AskWithTag(kind, GB("自创武功前，必须自我挑战成功，你现在是否愿意接受跟自己战斗？"),
                          AnswerSelfChallenge);
}

// The codes follow no formula, so a new kind needs its own case: kind 1 gives 14 and kind 2 gives
// 12. An unlisted kind gives 0.
uint8_t SelfChallengeArtCode(int32_t kind) {
  switch (kind) {
    case 0:
      return 11;
    case 1:
      return 14;
    case 2:
      return 12;
    case 3:
      return 15;
    case 4:
      return 13;
    case 11:
      return 18;
    default:
      return 0;
  }
}

// The tag brings back the kind given to AskSelfChallenge. Refusing sends request 10 and closes the
// self-made window if it is open. Accepting kind 2 stores weapon class 12, sends request 13 and
// then asks for the battle.
void AnswerSelfChallenge(bool ok, int32_t kind) {
  if (!ok) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendComboSkillRequest(10, std::string());
    if (GrowthServices != nullptr && GrowthServices->SelfMadeWindowOpen())
      GrowthServices->CloseSelfMadeWindow();
    return;
  }
  // The weapon's art kind code is kept by the command window (its self-made art weapon class); the scene
  // marks the self-made art's test battle as asked for, as a combined art's does.
  if (qo_CommandForm != nullptr) qo_CommandForm->selfMade.weaponClass = SelfChallengeArtCode(kind);
  if (qo_MsgSender != nullptr) {
    // The request carries the raw kind, not the mapped code: for kind 2 the byte is 2, while the
    // command window keeps 12.
    qo_MsgSender->SendComboSkillRequest(13, CodeBytes({static_cast<uint8_t>(kind)}));
    qo_MsgSender->SendStartBattle(0, 1, 1, 0, 9, 1, 3, 11002, Random(65536), 0, 0);
  }
  if (qo_SceneCtrl != nullptr) {
    // The flag and the frame tick are set together, so the wait has a starting time.
    qo_SceneCtrl->BattleWait = 1;
    qo_SceneCtrl->BattleWaitSince = FrameTick;
  }
}
