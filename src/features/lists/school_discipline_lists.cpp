// The school discipline lists: their windows, their rows from the server's records, and the questions
// and school messages of their choices.
#include "features/lists/school_discipline_lists.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/kit/choice_list_rows.h"
#include "features/lists/player_name_lists.h"
#include "features/lists/server_choice_lists.h"
#include "hud/command_menu.h"
#include "hud/list_form.h"
#include "hud/lookup_input.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/picture_scroll_bar.h"

namespace {

// Turns server payloads for five (kind, value) pairs into rows of the shared list window or names
// for a look-up input, and turns a chosen row into a question whose OK sends a school message.
// ShowSchoolDisciplineList picks the builder, which sets up the form, reads records while a whole
// one remains, then shows it. The Ask functions copy the row before asking, because the window may
// hold another list when the answer comes. Row text doubles as data: names and votes are read back
// from byte columns, so the padding widths of builders and answers must agree.
constexpr uint16_t kDisciplineTitleColour = 0x0841;
constexpr uint16_t kDisciplineHeadingColour = 0xFFE0;
constexpr uint16_t kDisciplineRowColour = 0xFFFF;
constexpr size_t kDisciplineNameField = 17;
// Record sizes after the header: pardon 23, blacklist 25, punish list 22, look-up names 27.
constexpr size_t kPardonRecord = 4 + kDisciplineNameField + 2;
// Id 4, name 17, letters 1, votes 2 and the may-vote flag 1 make 25. The sum must match the reads
// in ShowBlacklist, or every record after the first would be read from the wrong place.
constexpr size_t kBlacklistRecord = 4 + kDisciplineNameField + 1 + 2 + 1;
constexpr size_t kPunishRecord = 4 + kDisciplineNameField + 1;
constexpr size_t kLookupNameRecord = 27;
// The vote column of a blacklist row: bytes 41 to 46.
constexpr size_t kVoteColumn = 40;
constexpr size_t kVoteWidth = 6;
constexpr uint8_t kSectPardon = 15;
constexpr uint8_t kSectExpelVote = 35;
constexpr uint8_t kSectConfirmPunishList = 5;

// The list's (kind, value): answers check that it still shows before they change a row.
constexpr int32_t kSchoolMembersKind = 185;
// ShowSchoolDisciplineList tests the same pairs as literals. Changing a number in one place only
// would make an answer miss its own list and leave the row unchanged.
constexpr int32_t kApprenticeValue = 47;
constexpr int32_t kSchoolKind = 191;
constexpr int32_t kPardonValue = 24;
constexpr int32_t kBlacklistValue = 43;

// The punishment texts of kinds 1 to 3 (the first stored as GB here).
std::string PunishmentText(uint8_t kind) {
  switch (kind) {
    case 1:
      return GB("关监狱");
    case 2:
      return GB("无法学习武功");
    case 3:
      return GB("无法使用门频");
    default:
      return {};
  }
}

// Bits 0 to 4 of a punishment mask: the school's punishment names.
std::string PunishmentMaskText(uint8_t mask) {
  // Keeps addresses and is built once, so each GB result must be an object that outlives the call.
  // The order of the array is the bit order of the mask.
  static const std::array<const std::string*, 5> kNames = {&GB("PK 值"), &GB("同门相残"), &GB("不准吃荤"),
                                                           &GB("煞气"), &GB("善恶值")};
  std::string text;
  for (size_t bit = 0; bit < kNames.size(); ++bit) {
    // Mask 5 (bits 0 and 2) gives the first and third names with a comma between them. Mask 0
    // gives an empty text, and bits 5 to 7 are ignored.
    if ((mask >> bit & 1) == 0) continue;
    if (!text.empty()) text += ",";
    text += *kNames[bit];
  }
  return text;
}

// Sets the look shared by the pardon, blacklist and punish lists and returns the form not yet
// shown, so that the caller can add headings and rows before ShowInMode.
TDox_Form& OpenSghostWindow(const std::string& title) {
  TDox_Form& form = ListForm();
  form.SetBounds(175, 85, 500, 379);
  form.FramePicture = "sghost01";
  form.Title = title;
  form.LargeTitle = true;
  form.TitleColor = kDisciplineTitleColour;
  form.Heading1Color = kDisciplineHeadingColour;
  form.LineColor = kDisciplineRowColour;
  return form;
}

// The row and person id of a choice, as they stand when the question is asked.
struct TAskedRow {
  int32_t row = 0;
  int32_t id = 0;
  std::string text;
};

// Rows count from 1, so row 3 reads index 2. The test for row < 1 must come before the cast, which
// would turn a negative number into a huge index. Both vectors are checked because a line may have
// no id. On false, asked is left as it was.
bool TakeAskedRow(int32_t row, TAskedRow& asked) {
  if (Dox_Form == nullptr || row < 1) return false;
  const auto index = static_cast<size_t>(row - 1);
  if (index >= Dox_Form->Lines.size() || index >= Dox_Form->DataList1.size()) return false;
  asked = {row, Dox_Form->DataList1[index], Dox_Form->Lines[index]};
  return true;
}

void AskSchoolQuestion(const std::string& question, TIntegerAnswer answer) {
  // Without the dialog the question is dropped and the answer never runs, so no message is sent.
  if (qo_OKCancelForm != nullptr) qo_OKCancelForm->AskWithTag(0, question, std::move(answer));
}

// Whatever the answer, the list asked about takes the modality back while it shows.
void GiveModalityBack(int32_t kind, int32_t value) {
  if (ListShows(kind, value)) ReturnModalityToList(*Dox_Form);
}

void ShowApprenticeList(const std::string& payload) {
  // Drops a school command still waiting for a name, since AskSchoolCommandName chooses its prompt
  // by this number.
  if (qo_CommandForm != nullptr) qo_CommandForm->schoolMode = 0;
  TDox_Form& form = OpenSchoolMemberWindow(GB("门派见习生名单"));
  form.CloseOnChoose = false;
  form.OnChoose = AskDismissApprentice;
  for (const TMemberRecord& record : ReadMemberRecords(payload)) {
    const Tqo_Player* person =
        qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(record.id) : nullptr;
    // Members the player manager does not know, or whose flag is set, get neither an id nor a
    // line. Skipping both together keeps DataList1[i] the id of Lines[i], which TakeAskedRow
    // depends on.
    if (person == nullptr || record.flag != 0) continue;
    form.DataList1.push_back(record.id);
    form.AddLine(PadRight(person->GetName(), 20) + PadRight(record.master, 20) + person->GetNickname());
  }
  form.ShowInMode(2);
}

void ShowPardonList(const std::string& payload) {
  TDox_Form& form = OpenSghostWindow(GB("请选择要特赦的人"));
  form.Heading1 = GB("姓名           处罚项目          尚余时间");
  form.Heading1Left = 64;
  form.FixedLineLeft = 15;
  // The list stays open behind the question, so that the answer can remove the row in place.
  form.CloseOnChoose = false;
  form.OnChoose = AskPardon;
  TListPayload reader(payload);
  reader.Skip(2);
  // Lives outside the loop so that it carries over from record to record. If the first record
  // already has an unknown kind, its column stays blank.
  std::string punishment;
  // An incomplete record at the end is dropped: 50 bytes after the skipped two give two records of
  // 23, and the last 4 bytes are ignored.
  while (reader.Has(kPardonRecord)) {
    const int32_t id = reader.Long();
    const std::string name = reader.FixedText(kDisciplineNameField);
    const uint8_t kind = reader.Byte();
    const uint8_t minutes = reader.Byte();
    // A kind outside 1..3 keeps the text of the record before it.
    if (kind >= 1 && kind <= 3) punishment = PunishmentText(kind);
    form.DataList1.push_back(id);
    form.AddLine(PadRight(name, 20) + PadRight(punishment, 20) +
                 PadRight(Format("%u", unsigned{minutes}), 4) + GB("分"));
  }
  form.ShowInMode(2);
}

void ShowBlacklist(const std::string& payload) {
  TDox_Form& form = OpenSghostWindow(GB("门派警告黑名单"));
  form.TitleTop = 20;
  form.Heading1 = GB("姓名           警告函数量        同意开除票数 /");
  form.Heading1Left = 64;
  form.Heading1Top = 50;
  form.Heading2 = GB("      师辈们本日最高上线人数");
  form.Heading2Left = 250;
  form.Heading2Top = 70;
  form.Heading2Color = kDisciplineHeadingColour;
  form.FixedLineLeft = 15;
  form.CloseOnChoose = false;
  form.OnChoose = AskExpelVote;
  TListPayload reader(payload);
  // One number for the whole list, read before the records and repeated after the slash in each
  // row.
  const uint16_t elders = reader.Word();
  reader.Skip(2);
  while (reader.Has(kBlacklistRecord)) {
    const int32_t id = reader.Long();
    const std::string name = reader.FixedText(kDisciplineNameField);
    const uint8_t letters = reader.Byte();
    const uint16_t votes = reader.Word();
    const uint8_t mayVote = reader.Byte();
    form.DataList1.push_back(id);
    // Runs parallel to the rows: "1" lets AskExpelVote ask its question, anything else makes it
    // refuse.
    form.DataStrings.push_back(mayVote != 0 ? "1" : "0");
    // Name 20, blanks 7 and letters 13 put the votes at offset 40, which is kVoteColumn. Changing
    // a width here without that constant would make AskExpelVote count the wrong bytes. With 3
    // votes and 12 elders the row ends in "     3/12".
    form.AddLine(PadRight(name, 20) + std::string(7, ' ') + PadRight(Format("%u", unsigned{letters}), 13) +
                 PadLeft(Format("%u", unsigned{votes}), kVoteWidth) + "/" + Format("%u", unsigned{elders}));
  }
  form.ShowInMode(2);
}

void ShowPunishList(const std::string& payload) {
  TDox_Form& form = OpenSghostWindow(GB("将被处罚的名单"));
  form.Heading1 = GB("姓名            处罚项目");
  form.Heading1Left = 68;
  form.FixedLineLeft = 20;
  form.HighlightHover = false;
  form.ScrollBar->SetBounds(form.width - 25, 70, 15, form.height - 110);
  TListPayload reader(payload);
  reader.Skip(2);
  while (reader.Has(kPunishRecord)) {
    // The id is passed over because these rows are not choices: this builder sets no OnChoose, and
    // the list is confirmed as a whole.
    reader.Skip(4);
    const std::string name = reader.FixedText(kDisciplineNameField);
    form.AddLine(PadRight(name, 18) + PunishmentMaskText(reader.Byte()));
  }
  form.ShowInMode(2);
  form.CloseBox->SetVisible(false);
  form.OkButton->SetLeft(170);
  form.OkButton->SetTop(330);
  form.OkButton->onClick = [](TObject*, int32_t) { ConfirmPunishList(); };
  form.OkButton->SetVisible(true);
  form.CancelButton->SetLeft(290);
  form.CancelButton->SetTop(330);
  // Cancel takes the path of the hidden close box and does not go through ConfirmPunishList, so
  // the confirmation is not sent from here.
  form.CancelButton->onClick = [](TObject*, int32_t) {
    if (Dox_Form != nullptr) Dox_Form->CloseBoxClick();
  };
  form.CancelButton->SetVisible(true);
}

// 255/107: the names offered to the look-up input of the school command that waits for them.
void AskSchoolCommandName(const std::string& payload) {
  // An input already open is left alone. schoolMode is not cleared on this path, so the waiting
  // command keeps its request.
  if (LookupInputForm() != nullptr) return;
  TListPayload reader(payload);
  reader.Skip(2);
  std::vector<std::string> names;
  while (reader.Has(kLookupNameRecord)) {
    // Only the first 17 of the 27 bytes are the name; Take still consumes the whole record, so the
    // next one starts in the right place.
    names.push_back(FixedFieldText(reader.Take(kLookupNameRecord).substr(0, kDisciplineNameField)));
  }
  const int32_t request = qo_CommandForm != nullptr ? qo_CommandForm->schoolMode : 0;
  // The answer keeps only a member pointer and looks up qo_CommandForm again when it runs, as the
  // form may be gone by then. A cancelled input is passed on too, with ok false.
  const auto ask = [](const std::string& prompt, void (TCommandFamilies::*answer)(bool, const std::string&)) {
    AskLookupText(0, prompt, [answer](int32_t, bool ok, const std::string& text) {
      if (qo_CommandForm != nullptr) (qo_CommandForm->*answer)(ok, text);
    });
  };
  switch (request) {
    case 1:
      ask(GB("请输入要警告门派人员的名字"), &TCommandFamilies::WarnMemberEntered);
      break;
    case 2:
      ask(GB("请输入要取消警告门派人员的名字"), &TCommandFamilies::UnwarnMemberEntered);
      break;
    case 3:
      ask(GB("请输入门派弟子的姓名"), &TCommandFamilies::TitleMemberEntered);
      break;
    case 4:
      ask(GB("请输入继位者的名字"), &TCommandFamilies::SuccessorEntered);
      break;
    default:
      break;
  }
  if (AddLookupEntriesHook) AddLookupEntriesHook(names);
  // The request is used up: a further 255/107 without a new command finds 0 and asks nothing.
  if (qo_CommandForm != nullptr) qo_CommandForm->schoolMode = 0;
}

}  // namespace

void AskDismissApprentice(int32_t row) {
  TAskedRow asked;
  if (!TakeAskedRow(row, asked)) return;
  AskSchoolQuestion(GB("确定要开除") + RowName(asked.text, 20), [asked](bool ok, int32_t) {
    if (ok) {
      // The id follows the star as four bytes, lowest first: 258 goes out as 02 01 00 00.
      if (qo_MsgSender != nullptr) qo_MsgSender->SendCartCmd("*" + Int32ToLeBytes(asked.id));
      // The message goes out even if the list has changed; only the removal depends on the row.
      // The number alone would not do, because removing row 2 makes the old row 3 the new row 2.
      if (ListRowStands(kSchoolMembersKind, kApprenticeValue, asked.row, asked.text)) {
        RemoveListRow(*Dox_Form, asked.row);
      }
    }
    GiveModalityBack(kSchoolMembersKind, kApprenticeValue);
  });
}

void AskPardon(int32_t row) {
  TAskedRow asked;
  if (!TakeAskedRow(row, asked)) return;
  // Dox_Form needs no null test here, as TakeAskedRow has just returned true.
  Dox_Form->HoverIndex = static_cast<int16_t>(row);
  AskSchoolQuestion(GB("确定要特赦") + RowName(asked.text, 16), [asked](bool ok, int32_t) {
    if (ok) {
      if (qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(kSectPardon, Int32ToLeBytes(asked.id));
      if (ListRowStands(kSchoolKind, kPardonValue, asked.row, asked.text))
        RemoveListRow(*Dox_Form, asked.row);
    }
    GiveModalityBack(kSchoolKind, kPardonValue);
  });
}

void AskExpelVote(int32_t row) {
  TAskedRow asked;
  if (!TakeAskedRow(row, asked)) return;
  const auto index = static_cast<size_t>(row - 1);
  // TakeAskedRow does not check DataStrings, so its length is tested here. A row without an entry
  // counts as one that may not vote.
  if (index >= Dox_Form->DataStrings.size() || Dox_Form->DataStrings[index] != "1") {
    PostTicker(GB("此人已投过或无权投票"));
    return;
  }
  AskSchoolQuestion(GB("确定要投同意开除") + RowName(asked.text, 20), [asked](bool ok, int32_t) {
    if (ok) {
      if (qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(kSectExpelVote, Int32ToLeBytes(asked.id));
      if (ListRowStands(kSchoolKind, kBlacklistValue, asked.row, asked.text)) {
        TDox_Form& form = *Dox_Form;
        // Choosing this row again now ends in the ticker message instead of a second vote.
        form.DataStrings[static_cast<size_t>(asked.row - 1)] = "0";
        // The vote column (bytes 41 to 46) counts the new vote.
        const std::string& text = asked.text;
        const std::string column =
            text.size() > kVoteColumn ? text.substr(kVoteColumn, kVoteWidth) : std::string();
        int32_t votes = 0;
        for (char c : column) {
          // Taking digits only skips the padding: "    12" gives 12 and is written back as "
          // 13". An empty column counts as 0 and becomes 1.
          if (c >= '0' && c <= '9') votes = votes * 10 + (c - '0');
        }
        const std::string after =
            text.size() > kVoteColumn + kVoteWidth ? text.substr(kVoteColumn + kVoteWidth) : "";
        SetListRow(form, asked.row,
                   PadRight(text.substr(0, std::min(text.size(), kVoteColumn)), kVoteColumn) +
                       PadLeft(Format("%d", votes + 1), kVoteWidth) + after);
      }
    }
    GiveModalityBack(kSchoolKind, kBlacklistValue);
  });
}

void ConfirmPunishList() {
  if (Dox_Form != nullptr) Dox_Form->CloseList();
  // Sent whether or not a list was open. The payload is empty, so the message names no members.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(kSectConfirmPunishList, "");
}

// True means the pair belongs to this group, even if nothing was opened, as when a look-up input
// already shows. False lets ShowServerChoiceList try the next group.
bool ShowSchoolDisciplineList(int32_t kind, int32_t value, const std::string& payload) {
  if (kind == 185 && value == 47) {
    ShowApprenticeList(payload);
  } else if (kind == 191 && value == 24) {
    ShowPardonList(payload);
  } else if (kind == 191 && value == 43) {
    ShowBlacklist(payload);
  } else if (kind == 191 && value == 49) {
    ShowPunishList(payload);
  } else if (kind == 255 && value == 107) {
    AskSchoolCommandName(payload);
  } else {
    return false;
  }
  return true;
}
