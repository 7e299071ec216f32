// Message 185's master-and-apprentice routines (12..28, 30): the arts a master offers to teach, requests
// to become master or apprentice and their answers, warning letters and expulsion, the master's limits
// on what an apprentice may learn, and the numbers of the learning window. The teaching lists are the
// catalogue's (TVO_KFManager); the windows are reached through the growth services.
#include <array>
#include <string>
#include <vector>

#include "actors/directories/faction_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/arts/kf_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "features/growth/teaching/teaching_window.h"
#include "features/lists/command_menu_lists.h"
#include "features/lists/other_choice_answers.h"
#include "handlers/body_reader.h"
#include "handlers/second_level_rows.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "login/text_checks.h"
#include "services/growth_services.h"
#include "services/ticker.h"

namespace {

// Art ids above this are the special arts a trial member may not learn beyond the master's limit.
constexpr uint16_t kMasterSpecialArtFirst = 10000;
constexpr uint8_t kMasterTrialLevelMost = 31;
constexpr int32_t kMasterApprenticesMost = 100;
constexpr size_t kMasterNameChars = 16;
constexpr int32_t kMasterTeachValues = 10;
constexpr int32_t kMasterTeachValueBias = 100;
constexpr uint8_t kMasterLearnWindowKind = 5;
constexpr uint8_t kMasterLearnWindowState = 2;
constexpr int32_t kMasterLearnListMode = 1;

enum class TMasterTeachMode { Learning, Information, Trainer };

// Which window the art list and the teaching text are for: the learning window the player asked for,
// the teaching information, or the trainer.
TMasterTeachMode MasterTeachMode() {
  if (CommandListState.learningPending) return TMasterTeachMode::Learning;
  if (qo_CommandForm != nullptr &&
      (qo_CommandForm->teachingFlags[0] != 0 || qo_CommandForm->teachingFlags[1] != 0))
    return TMasterTeachMode::Information;
  return TMasterTeachMode::Trainer;
}

bool OwnTrialMember() {
  return qo_FactionManager != nullptr && qo_FactionManager->OwnTrialMember != 0;
}

// The master's art limit table lists the art with a level above what a trial member may learn.
bool MasterLimitsArt(uint16_t artId) {
  for (const TArtLimit& limit : TVO_KFManager::MasterArtLimits) {
    if (limit.artId == artId && limit.level > kMasterTrialLevelMost) return true;
  }
  return false;
}

// The next teaching list entry's index; a list already full raises ERangeError.
int32_t NextTeachIndex(int32_t stored) {
  if (stored >= TVO_KFManager::kTeachArts) throw ERangeError("more than 65 arts offered for teaching");
  return stored;
}

// 12: records of u16 art id and u16 value, for the window the command menu's mode wants.
void HandleTeachArtList(TBodyReader& reader) {
  const TMasterTeachMode mode = MasterTeachMode();
  switch (mode) {
    case TMasterTeachMode::Learning:  // the learning window is made once the list is read
      break;
    case TMasterTeachMode::Information:
      if (GrowthServices != nullptr) GrowthServices->EnsureTeachInfoWindow();
      break;
    case TMasterTeachMode::Trainer:
      if (GrowthServices != nullptr) GrowthServices->EnsureTrainer();
      break;
  }
  // A list shorter than the last one leaves no entry of it behind.
  if (mode == TMasterTeachMode::Trainer) {
    TVO_KFManager::TrainerArts.fill({});
    TVO_KFManager::TrainerCount = 0;
  } else {
    TVO_KFManager::OfferedArts.fill({});
    TVO_KFManager::OfferedCount = 0;
  }
  int32_t stored = 0;
  while (!reader.AtEnd()) {
    uint16_t artId = reader.Named("art id").Word();
    const uint16_t value = reader.Named("art value").Word();
    if (mode == TMasterTeachMode::Learning && OwnTrialMember() && artId >= kMasterSpecialArtFirst &&
        MasterLimitsArt(artId))
      continue;
    // The teaching lists and the learning window hold basic positions 13 and 14 as 8015 and 8014, the
    // message as 8014 and 8015.
    artId = ExchangeBasicArtWireId(artId);
    const TTeachArt art{artId, value, CatalogueArtName(artId)};
    const int32_t index = NextTeachIndex(stored);
    if (mode == TMasterTeachMode::Trainer) {
      TVO_KFManager::TrainerArts[index] = {art, art};
      TVO_KFManager::TrainerCount = ++stored;
    } else {
      TVO_KFManager::OfferedArts[index] = art;
      TVO_KFManager::OfferedCount = ++stored;
    }
  }
  switch (mode) {
    case TMasterTeachMode::Learning: {
      std::vector<std::string> names;
      std::vector<uint16_t> ids;
      std::vector<uint16_t> values;
      for (const TTeachArt& art : TVO_KFManager::OfferedArts) {
        if (art.artId == 0) break;
        names.push_back(art.name);
        ids.push_back(art.artId);
        values.push_back(art.value);
      }
      const std::string masterName = qo_Role != nullptr ? qo_Role->MasterName : std::string();
      if (GrowthServices != nullptr) GrowthServices->CreateLearningWindow(names, ids, values, masterName);
      if (qo_MsgSender != nullptr)
        qo_MsgSender->SendWindowState(kMasterLearnWindowKind, kMasterLearnWindowState);
      if (GrowthServices != nullptr) GrowthServices->OpenLearningArtList(kMasterLearnListMode);
      break;
    }
    case TMasterTeachMode::Information:
      if (GrowthServices != nullptr) GrowthServices->SetTeachInfoItemCount(stored);
      break;
    case TMasterTeachMode::Trainer:
      if (GrowthServices != nullptr) GrowthServices->SetTrainerItemCount(stored);
      TVO_KFManager::TeachListsChanged = 1;
      break;
  }
}

// The text of a result byte 1..5 from a table; empty for any other byte.
template <size_t N>
std::string MasterResultText(const std::array<std::string, N>& texts, uint8_t result) {
  if (result < 1 || result > N) return {};
  return texts[result - 1];
}

void PostMasterResult(const std::string& text) {
  if (!text.empty()) PostTicker(text);
}

// 13: the answer to the own request to be taken as apprentice.
void HandleApprenticeRequestResult(TBodyReader& reader) {
  static const std::array<std::string, 5> kTexts = {GB("对方愿意收你为徒"), GB("对方不愿意收你为徒"),
                                                    GB("对方师徒关系未打开 不能收徒"),
                                                    GB("对方尚未达到收徒资格"), GB("对方已经达到收徒上限")};
  PostMasterResult(MasterResultText(kTexts, reader.Named("result").Byte()));
}

// 14: the answer to the own offer to take an apprentice.
void HandleMasterRequestResult(TBodyReader& reader) {
  static const std::array<std::string, 5> kTexts = {GB("对方愿意拜你为师"), GB("对方不愿意拜你为师"),
                                                    GB("对方师徒关系未打开 不能拜师"),
                                                    GB("对方已经有门派或师承"), GB("你已经达到收徒上限")};
  PostMasterResult(MasterResultText(kTexts, reader.Named("result").Byte()));
}

// 15: the teaching's information text.
void HandleTeachInfoText(TBodyReader& reader) {
  const std::string text = reader.Rest();
  switch (MasterTeachMode()) {
    case TMasterTeachMode::Learning:
      break;
    case TMasterTeachMode::Information:
      if (GrowthServices == nullptr) break;
      GrowthServices->EnsureTeachInfoWindow();
      GrowthServices->ShowTeachInfoText(text);
      break;
    case TMasterTeachMode::Trainer:
      TVO_KFManager::TeachInfoText = CutToWholeCharacters(text, TVO_KFManager::kTeachInfoChars);
      TVO_KFManager::TeachListsChanged = 1;
      break;
  }
}

// 16: i32 person who asks to become the own apprentice; asked only when the directory knows the person.
void HandleApprenticeRequest(TBodyReader& reader) {
  const int32_t personId = reader.Named("person id").Long();
  if (qo_CommandForm != nullptr) qo_CommandForm->teachPartnerId = personId;
  bool known = false;
  const std::string name = PlayerNameOf(personId, &known);
  if (!known || qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->AskWithTag(0, name + GB("要拜你为师"), [personId](bool ok, int32_t /*tag*/) {
    ApprenticeAnswer(ok, static_cast<uint32_t>(personId));
  });
}

// 17: i32 person who offers to take the own person as apprentice: the information window shows it.
void HandleMasterOffer(TBodyReader& reader) {
  const int32_t personId = reader.Named("person id").Long();
  if (qo_CommandForm == nullptr) return;
  qo_CommandForm->teachingFlags[1] = 1;
  qo_CommandForm->teachPartnerId = personId;
  bool known = false;
  const std::string name = PlayerNameOf(personId, &known);
  qo_CommandForm->teachPartnerName = known ? StripBlankCodes(name) : std::string();
}

// 18: the result of expelling an apprentice.
void HandleExpelResult(TBodyReader& reader) {
  static const std::array<std::string, 2> kTexts = {GB("开除徒弟成功"),
                                                    GB("寄给该徒弟的警告函未达3封,开除徒弟失败")};
  PostMasterResult(MasterResultText(kTexts, reader.Named("result").Byte()));
}

// 0.8 times a level, to the nearest integer (no ties occur for whole levels).
uint16_t ReducedLevel(uint16_t level) {
  return static_cast<uint16_t>((8L * level + 5) / 10);
}

// 19: the own master expelled the own person: a full member of a school loses a fifth of every art level.
void HandleExpelledByMaster(TBodyReader& /*reader*/) {
  PostTicker(GB("你的师父已经把你开除了"));
  if (qo_Role == nullptr) return;
  qo_Role->Master = 0;
  qo_Role->MasterName.clear();
  const Tqo_Man* own = OwnPersonOrNull();
  const Tqo_Player* player = own != nullptr ? own->Player() : nullptr;
  if (player == nullptr || player->FactionId == 0 || OwnTrialMember()) return;
  for (BasicSkillRecord& basic : qo_Role->BasicSkills) basic.level = ReducedLevel(basic.level);
  for (ArtRecord& art : qo_Role->Arts) art.level = ReducedLevel(art.level);
}

// 20: the result of sending a warning letter.
void HandleWarningLetterResult(TBodyReader& reader) {
  static const std::array<std::string, 5> kTexts = {
      GB("寄发警告函成功"), GB("你今天已经寄过警告函给该徒弟了,寄发警告函失败"),
      GB("你今天已经寄过3封警告函了,寄发警告函失败"), GB("你已经寄过3封警告函给该徒弟 寄发警告函失败"),
      GB("对方物品已满 寄发警告函失败")};
  PostMasterResult(MasterResultText(kTexts, reader.Named("result").Byte()));
}

// 21: byte count of the warning letters received.
void HandleWarningLetterReceived(TBodyReader& reader) {
  const uint8_t count = reader.Named("letter count").Byte();
  PostTicker(GB("你的师父寄警告函给你  目前你已经收到") + std::to_string(count) + GB("封警告函了"));
}

// 22: the own person cancelled a warning letter.
void HandleWarningCancelResult(TBodyReader& /*reader*/) {
  PostTicker(GB("取消警告函成功"));
}

// 23: the own master cancelled a warning letter.
void HandleWarningCancelled(TBodyReader& /*reader*/) {
  PostTicker(GB("你的师父寄取消警告函给你"));
}

// 24: u16 key, then (byte index 0..25, i32 value not negative) records of one apprentice's limits. The
// key takes the first free record; with none free the values go to record 0, whose key stays.
void HandleLearnLimits(TBodyReader& reader) {
  const uint16_t key = reader.Named("limit key").Word();
  TLearnLimit* record = &TVO_KFManager::LearnLimits[0];
  for (TLearnLimit& limit : TVO_KFManager::LearnLimits) {
    if (limit.key == 0) {
      limit.key = key;
      record = &limit;
      break;
    }
  }
  while (!reader.AtEnd()) {
    const uint8_t index = reader.Named("limit index").Byte();
    const int32_t value = reader.Named("limit value").Long();
    if (index >= kLearnLimitValues) throw ERangeError("a learning limit index above 25");
    if (value < 0) throw ERangeError("a learning limit below 0");
    record->values[index] = value;
  }
}

// 25: i32 master id and the master's name.
void HandleOwnMaster(TBodyReader& reader) {
  const int32_t masterId = reader.Named("master id").Long();
  const std::string name = reader.Rest();
  if (qo_Role == nullptr) return;
  qo_Role->NpcMasterId = 0;
  qo_Role->Master = masterId;
  qo_Role->MasterName = CutToWholeCharacters(name, kMasterNameChars);
}

// 26: records of i32 person id (not negative), byte name length and the name: the own apprentices.
void HandleApprenticeList(TBodyReader& reader) {
  ApprenticeTable.clear();
  while (!reader.AtEnd()) {
    const int32_t personId = reader.Named("apprentice id").Long();
    const uint8_t length = reader.Named("name length").Byte();
    const std::string name = reader.Named("apprentice name").Bytes(length);
    if (personId < 0) throw ERangeError("an apprentice id below 0");
    if (static_cast<int32_t>(ApprenticeTable.size()) >= kMasterApprenticesMost)
      throw ERangeError("more than 100 apprentices");
    ApprenticeTable.push_back(
        {static_cast<uint32_t>(personId), CutToWholeCharacters(name, kMasterNameChars)});
  }
}

// 27: records of u16 art id and level byte: the master's art limit table.
void HandleMasterArtLimits(TBodyReader& reader) {
  TVO_KFManager::MasterArtLimits.fill({});
  int32_t stored = 0;
  while (!reader.AtEnd()) {
    const uint16_t artId = reader.Named("limit art").Word();
    const uint8_t level = reader.Named("limit level").Byte();
    if (stored >= TVO_KFManager::kArtLimits) throw ERangeError("more than 16 art limits");
    TVO_KFManager::MasterArtLimits[stored++] = {artId, level};
  }
}

// 28: the ten teaching values, each byte less 100.
void HandleTeachValues(TBodyReader& reader) {
  if (qo_CommandForm == nullptr) return;
  qo_CommandForm->teachValuesSet = 1;
  int32_t stored = 0;
  while (!reader.AtEnd()) {
    const uint8_t value = reader.Named("teach value").Byte();
    if (stored >= kMasterTeachValues) throw ERangeError("more than 10 teaching values");
    qo_CommandForm->teachValues[stored++] = static_cast<int16_t>(value - kMasterTeachValueBias);
  }
}

// 30: u16, u16, i32, u16, u16 as "n@n@n@n@n@" for the learning window.
void HandleTeachSummary(TBodyReader& reader) {
  std::string text;
  text += std::to_string(reader.Named("first number").Word()) + "@";
  text += std::to_string(reader.Named("second number").Word()) + "@";
  text += std::to_string(reader.Named("third number").Long()) + "@";
  text += std::to_string(reader.Named("fourth number").Word()) + "@";
  text += std::to_string(reader.Named("fifth number").Word()) + "@";
  if (GrowthServices != nullptr) GrowthServices->SetLearningSummary(text);
}

constexpr TSubCodeRow kMasterApprenticeRows[] = {
    {12, "HandleTeachArtList", 0, AfterSubCode<HandleTeachArtList>},
    {13, "HandleApprenticeRequestResult", 0, AfterSubCode<HandleApprenticeRequestResult>},
    {14, "HandleMasterRequestResult", 0, AfterSubCode<HandleMasterRequestResult>},
    {15, "HandleTeachInfoText", 0, AfterSubCode<HandleTeachInfoText>},
    {16, "HandleApprenticeRequest", 0, AfterSubCode<HandleApprenticeRequest>},
    {17, "HandleMasterOffer", 0, AfterSubCode<HandleMasterOffer>},
    {18, "HandleExpelResult", 0, AfterSubCode<HandleExpelResult>},
    {19, "HandleExpelledByMaster", 0, AfterSubCode<HandleExpelledByMaster>},
    {20, "HandleWarningLetterResult", 0, AfterSubCode<HandleWarningLetterResult>},
    {21, "HandleWarningLetterReceived", 0, AfterSubCode<HandleWarningLetterReceived>},
    {22, "HandleWarningCancelResult", 0, AfterSubCode<HandleWarningCancelResult>},
    {23, "HandleWarningCancelled", 0, AfterSubCode<HandleWarningCancelled>},
    {24, "HandleLearnLimits", 0, AfterSubCode<HandleLearnLimits>},
    {25, "HandleOwnMaster", 0, AfterSubCode<HandleOwnMaster>},
    {26, "HandleApprenticeList", 0, AfterSubCode<HandleApprenticeList>},
    {27, "HandleMasterArtLimits", 0, AfterSubCode<HandleMasterArtLimits>},
    {28, "HandleTeachValues", 0, AfterSubCode<HandleTeachValues>},
    {30, "HandleTeachSummary", 0, AfterSubCode<HandleTeachSummary>},
};

}  // namespace

std::span<const TSubCodeRow> MasterApprenticeRows() {
  return kMasterApprenticeRows;
}
