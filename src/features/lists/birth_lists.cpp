// The birth, nursery and guardian lists.
#include "features/lists/birth_lists.h"

#include <cstring>
#include <vector>

#include "actors/directories/party_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "features/lists/list_recipes.h"
#include "features/lists/server_choice_lists.h"
#include "platform/exceptions.h"
#include "services/companion_services.h"
#include "services/special_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"

namespace {

// Opens the birth and nursery lists when ShowBirthList recognises a kind and value pair, and turns
// a chosen row into a child command, a question, another list or a ticker notice. The list
// functions fill the shared list form and hang a choice handler on it before showing it. Checks
// return a refusal text, with empty meaning allowed, so a handler either posts the text or goes
// on. The take-back list stores states and child numbers beside its lines, and TakeChildBack reads
// them again by row index.
constexpr uint32_t kDeliveryFee = 500000;
constexpr int32_t kGiveAwayPasswordAction = 7;

enum : uint8_t {
  kDeliver = 1,
  kEndPregnancy = 2,
  kDueDate = 3,
  kGuardian = 4,
  kNurseryList = 6,
  kTakeBack = 7,
  kLeaveChild = 24,
};

// Missing companion services count as no child, so a true result also tells the caller that
// CompanionServices may be used without another null check.
bool OwnChildPresent() {
  return CompanionServices != nullptr && CompanionServices->OwnChildPresent();
}

// The refusal of a service that needs a pregnant woman; empty when she is one.
std::string PregnancyRefusal() {
  // A missing role gets the same answer as a wrong sex. An empty result therefore implies that
  // qo_Role is set, which DeliveryRefusal relies on.
  if (qo_Role == nullptr || qo_Role->Sex != 2) return GB("别闹了！");
  if (qo_Role->PregnancyStart == 0) return GB("目前没有怀孕");
  return {};
}

std::string DeliveryRefusal() {
  if (std::string refusal = PregnancyRefusal(); !refusal.empty()) return refusal;
  // Exactly 500000 is enough; 499999 is refused. Nothing is deducted here.
  if (qo_Role->Money < kDeliveryFee) return GB("生育教养费用不足");
  // Party id 0 means no party and skips the lookup; a missing manager ends in the same refusal as
  // a party that is not found.
  const Tqo_Party* party = qo_PartyManager != nullptr && qo_Role->GetPartyId() != 0
                               ? qo_PartyManager->FindParty(static_cast<int16_t>(qo_Role->GetPartyId()))
                               : nullptr;
  if (party == nullptr) return GB("必须跟老公一起组队陪产");
  // The size is tested before the spouse, so a third member gets its own text.
  if (party->MemberCount > 2) return GB("太多人陪产");
  // The count is tested before the first member is read. The spouse must stand in the first place;
  // being listed second does not pass.
  if (party->MemberCount == 0 || party->MemberIds[0] != qo_Role->Spouse) return GB("必须跟老公一起组队陪产");
  return {};
}

void ShowPregnancyDates(const std::string& payload) {
  // Two 8-byte doubles are read, start first and birth second. Bytes after the sixteenth are
  // ignored.
  if (payload.size() < 16) throw EReadError("pregnancy dates: two date-times expected");
  double start = 0, birth = 0;
  std::memcpy(&start, payload.data(), 8);
  std::memcpy(&birth, payload.data() + 8, 8);
  // Both texts are made before the form is prepared, so a date that cannot be converted throws
  // while the current list is still untouched.
  const std::string startText = PregnancyDateText(start);
  const std::string birthText = PregnancyDateText(birth);
  TDox_Form& form = PrepareRecipe({300, 180, 264, 180, "cwugon7", {}, false, 31, 31, 15, false});
  AddRows(form, {GB("怀孕开始的时间_"), startText, std::string(), GB("预产期_"), birthText});
  form.ShowInMode(1);
  form.SetFirstLineTop(20);
}

void ShowGuardianChoice() {
  TDox_Form& form = PrepareRecipe({290, 130, 274, 184, "cwugon1", GB("设定监护人"), true, 0x0841});
  AddRows(form, {GB("1.父亲"), GB("2.母亲"), GB("3.系统")});
  form.OnChoose = ChooseGuardian;
  form.ShowInMode(1);
  form.CloseBox->SetVisible(false);
}

void ShowMidwife() {
  TDox_Form& form = PrepareRecipe({280, 100, 290, 340, "Child02", GB("产婆功能"), true, 0xF81F});
  // The order of these texts fixes the row numbers 1 to 5 that ChooseMidwifeService switches on;
  // move a text and its case together.
  AddRows(form, {GB("接生"), GB("育婴中心"), GB("取消怀孕状态"), GB("查询预产期"), GB("小孩送给系统")});
  form.OnChoose = ChooseMidwifeService;
  form.ShowInMode(1);
}

void ShowNursery() {
  TDox_Form& form = PrepareRecipe({290, 160, 238, 200, "add003", GB("育婴中心"), true, 0xF81F});
  AddRows(form, {GB("探视未成年小孩"), GB("接回小孩"), GB("寄放小孩")});
  form.OnChoose = ChooseNurseryService;
  form.ShowInMode(1);
}

// After 3 bytes: groups of state number, child number and row text, separated by "@#@"; the last row
// may run to the end. A group cut short is dropped.
void ShowChildrenToTakeBack(const std::string& payload) {
  TDox_Form& form = PrepareRecipe({285, 85, 295, 326, "cwugon2", GB("接回小孩"), true, 0xF81F, 31, 45});
  size_t at = 3;
  // After the 3 skipped bytes, "0@#@12@#@Ann@#@1@#@15@#@Bob" gives two rows: Ann with state 0 and
  // number 12, then Bob with state 1 and number 15. A separator at the very end leaves `at` equal
  // to the size and stops the loop.
  while (at < payload.size()) {
    const size_t stateEnd = payload.find("@#@", at);
    if (stateEnd == std::string::npos) break;
    const size_t numberEnd = payload.find("@#@", stateEnd + 3);
    if (numberEnd == std::string::npos) break;
    size_t rowEnd = payload.find("@#@", numberEnd + 3);
    if (rowEnd == std::string::npos) rowEnd = payload.size();
    const int32_t state = TextToIntOrZero(payload.substr(at, stateEnd - at));
    // The state goes through a number and back to text, cut to 16 bits, so that TakeChildBack can
    // compare it with plain "1". State, number and line are added together, which keeps the three
    // lists parallel.
    form.DataStrings.push_back(std::to_string(state & 0xFFFF));
    form.DataList1.push_back(TextToIntOrZero(payload.substr(stateEnd + 3, numberEnd - stateEnd - 3)));
    form.AddLine(payload.substr(numberEnd + 3, rowEnd - numberEnd - 3));
    at = rowEnd + 3;
  }
  form.OnChoose = TakeChildBack;
  form.ShowInMode(1);
}

}  // namespace

std::string PregnancyDateText(double moment) {
  // "yyyy-mm-dd hh:nn:ss" taken apart: month and day without their leading zeros.
  const std::string text = DateTimeToDisplayText(moment);
  // The fixed positions turn "2004-03-09 07:05:00" into "2004/3/9 , 07:05:00".
  return Format("%s/%d/%d , %s", text.substr(0, 4).c_str(), TextToIntOrZero(text.substr(5, 2)),
                TextToIntOrZero(text.substr(8, 2)), text.substr(11).c_str());
}

void ChooseGuardian(int32_t row) {
  SendChildCommand(kGuardian, std::string(1, static_cast<char>(row)));
}

void ChooseMidwifeService(int32_t row) {
  switch (row) {
    case 1:
      if (const std::string refusal = DeliveryRefusal(); !refusal.empty())
        PostTicker(refusal);
      else
        SendChildCommand(kDeliver);
      break;
    case 2:
      // This is the pair that ShowBirthList maps to the nursery list.
      ShowServerChoiceList(255, 116, {});
      break;
    case 3:
      if (const std::string refusal = PregnancyRefusal(); !refusal.empty())
        PostTicker(refusal);
      else
        AskListQuestion(0, GB("确定取消怀孕状态？"), AnswerCancelPregnancy);
      break;
    case 4:
      if (const std::string refusal = PregnancyRefusal(); !refusal.empty())
        PostTicker(refusal);
      else
        SendChildCommand(kDueDate);
      break;
    case 5:
      if (!OwnChildPresent()) {
        PostTicker(GB("小孩必须带在身边"));
      } else if (qo_Role == nullptr ||
                 CompanionServices->OwnChildGuardianId() != static_cast<int32_t>(qo_Role->OwnId)) {
        PostTicker(GB("你不是监护人"));
      } else {
        AskListQuestion(0, GB("把小孩送给系统会扣小孩父母的名声、金钱和善恶值，确定不要小孩了吗？"),
                        AnswerGiveChildAway);
      }
      break;
    default:
      break;
  }
}

void AnswerCancelPregnancy(bool ok, int32_t /*tag*/) {
  if (ok) SendChildCommand(kEndPregnancy);
}

void AnswerGiveChildAway(bool ok, int32_t /*tag*/) {
  // Agreeing sends no child command from here. It opens the window with action 7, and without the
  // special services nothing happens.
  if (ok && SpecialFunctionServices != nullptr)
    SpecialFunctionServices->OpenFeatureWindow(TFeatureWindow::DeleteRole, {kGiveAwayPasswordAction});
}

void ChooseNurseryService(int32_t row) {
  if (row == 1 || row == 2) {
    // Only taking back is barred while a child is present; visiting stays possible.
    if (row == 2 && OwnChildPresent()) {
      PostTicker(GB("一次只能带一个"));
      return;
    }
    // Both rows send the same command without a row number, so Value1 is what records whether the
    // player visits (1) or takes back (2).
    ListForm().Value1 = row;
    SendChildCommand(kNurseryList);
  } else if (row == 3) {
    if (OwnChildPresent())
      SendChildCommand(kLeaveChild);
    else
      PostTicker(GB("小孩必须带在身边"));
  }
}

void TakeChildBack(int32_t row) {
  const TDox_Form& form = ListForm();
  const size_t index = static_cast<size_t>(row - 1);
  // The row is 1-based. All three lists are checked because each is read with the same index
  // below.
  if (row < 1 || index >= form.Lines.size() || index >= form.DataList1.size() ||
      index >= form.DataStrings.size())
    return;
  if (form.DataStrings[index] == "1") {
    PostTicker(form.Lines[index] + GB("已被接回"));
    return;
  }
  // The child number travels as its low 16 bits, low byte first.
  SendChildCommand(kTakeBack, Int16ToLeBytes(static_cast<uint16_t>(form.DataList1[index])));
}

// False means that the pair belongs to none of these lists and no form was touched.
bool ShowBirthList(int32_t kind, int32_t value, const std::string& payload) {
  if (kind == 191 && value == 63) {
    ShowPregnancyDates(payload);
  } else if (kind == 191 && value == 64) {
    ShowGuardianChoice();
  } else if (kind == 255 && value == 110) {
    ShowMidwife();
  } else if (kind == 255 && value == 116) {
    ShowNursery();
  } else if (kind == 255 && value == 117) {
    ShowChildrenToTakeBack(payload);
  } else {
    return false;
  }
  return true;
}
