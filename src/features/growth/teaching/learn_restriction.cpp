// The learning conditions of a taught art: the 26 fields, the defaults and minimums the art's strength and
// special moves demand, the checks against the master's own values, the stored records and the message.
#include "features/growth/teaching/learn_restriction.h"

#include <algorithm>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "features/growth/teaching/teaching_window.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// OpenForArt derives the art's strength and basic-art field, finds a record in
// TVO_KFManager::LearnLimits and fills the editors; ConfirmConditions reads them back, checks
// them, stores them in that record and sends them. recordIndex links the window to its record, and
// while it is -1 confirming and reverting do nothing. The field order is shared by the editors,
// the labels, LimitOwnValue, the record's values and the sent conditions, so a field can be moved
// only in all of them together.
Tmav_LearnRestriction* mav_LearnRestriction = nullptr;

namespace {

constexpr int32_t kLimitNoticeColour = 1;
// The first field of each column: 0 to 6, 7 to 13, 14 to 20, and from 21 the rest. A field's row
// is its index minus its column's first, which places editor and label alike.
constexpr int32_t kLimitColumnFirst[] = {0, 7, 14, 21};
constexpr int32_t kLimitEditorX[] = {140, 290, 438, 585};
constexpr int32_t kLimitLabelX[] = {63, 215, 363, 510};
constexpr int32_t kLimitFirstFlatIndex = 23;  // fame, world and combat experience: negative allowed
constexpr uint16_t kLimitTitleColour = 0x07E0;
constexpr uint16_t kLimitFieldColour = 0xFFE0;
constexpr int32_t kLimitBasicLevel = 80;
constexpr int32_t kLimitStrongest = 8000000;
constexpr int32_t kLimitStrong = 4000000;
constexpr int32_t kLimitFair = 2000000;
constexpr int32_t kLimitSelfMadeFirst = 9999;

const bool kLimitRegistered = RegisterWindowFactory(
    "Tmav_LearnRestriction", []() -> Tqo_GrBasic* { return new Tmav_LearnRestriction; });

constexpr uint16_t kLimitSpecialMoves[] = {1005, 1026, 1040, 1104, 1107, 1209, 1210, 1301, 1302, 1304,
                                           1512, 1521, 2301, 2309, 2504, 2605, 2618, 2620, 2708, 3108,
                                           3205, 3301, 3601, 3602, 3603, 3607, 3616, 3800, 3812, 3830,
                                           3845, 3859, 3862, 3869, 3874, 3879, 3898};

// A field that tells the window which field was pressed.
class TLimitEditor : public Tqo_Editor {
 public:
  using Tqo_Editor::Tqo_Editor;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override {
    Tqo_Editor::MouseDown(shift, x, y);
    // The base class handles the press first; then the window notes the field, so that Tab goes on
    // from the clicked one. The parent test limits this to fields of the window that is currently
    // open.
    if (mav_LearnRestriction != nullptr && parent == mav_LearnRestriction)
      mav_LearnRestriction->SelectClickedEditor(x, y);
  }
};

// Index 16 passes 7 and 14 but not 21, so it lies in column 2; its row is 16 - 14 = 2 and its
// editor's y is 86 + 33 * 2 = 152.
int32_t LimitColumn(int32_t index) {
  int32_t column = 0;
  while (column < 3 && index >= kLimitColumnFirst[column + 1]) ++column;
  return column;
}

// Null for an index outside the table, including the -1 of a window without a record; callers rely
// on this as their only test.
TLearnLimit* LimitRecord(int32_t index) {
  if (index < 0 || index >= TVO_KFManager::kLearnLimits) return nullptr;
  return &TVO_KFManager::LearnLimits[static_cast<size_t>(index)];
}

// The master's own value of a field.
int64_t LimitOwnValue(int32_t index) {
  // The basic arts are asked for before the role is tested, since they do not read qo_Role here.
  // For the other fields a missing role counts as the value 0.
  if (index < kTeachBasicArts) return OwnBasicLevel(index);
  if (qo_Role == nullptr) return 0;
  switch (index) {
    case Tmav_LearnRestriction::kReadingIndex:
      return qo_Role->ReadingArtLevel;
    case 16:
      return qo_Role->Strength;
    case 17:
      return qo_Role->Courage;
    case 18:
      return qo_Role->Insight;
    case 19:
      return qo_Role->Fortune;
    case 20:
      return qo_Role->Composure;
    case 21:
      return qo_Role->Agility;
    case 22:
      return qo_Role->Constitution;
    case 23:
      return qo_Role->Fame;
    case 24:
      return qo_Role->WorldExperience;
    // Of the valid fields, only the last one, combat experience, gets here.
    default:
      return OwnCombatExperience();
  }
}

// The name a refusal gives a field (the dodge art is spelt differently there).
std::string LimitRefusalName(int32_t index) {
  if (index == 12) return GB("闪躲跳跃");
  return Tmav_LearnRestriction::ConditionLabel(index);
}

}  // namespace

Tmav_LearnRestriction::Tmav_LearnRestriction() {
  closeBox = MakeTeachFrame(*this, [this] { CloseForm(); });
  for (Tqo_Button** button : {&okButton, &cancelButton}) {
    // `ok` is captured by value below, because the loop variable no longer exists when the button
    // is clicked.
    const bool ok = button == &okButton;
    *button = new Tqo_Button(this);
    (*button)->SetBounds(ok ? 195 : 495, 330, 74, 30);
    (*button)->pictureId = FindInterfacePictureId(ok ? "pad020" : "pad021");
    (*button)->onClick = [this, ok](TObject*, int32_t) {
      if (ok) {
        ConfirmConditions();
      } else {
        RevertConditions();
      }
    };
  }
  for (int32_t i = 0; i < kConditions; ++i) {
    const int32_t column = LimitColumn(i);
    auto* editor = new TLimitEditor(this);
    editor->SetBounds(kLimitEditorX[column], 86 + 33 * (i - kLimitColumnFirst[column]), 130, 26);
    // Eight characters hold the largest demanded minimum, 8000000, with one to spare.
    editor->SetMaxLength(8);
    editor->textColor = kLimitFieldColour;
    editor->backColor = 0;
    editor->pictureId = FindInterfacePictureId(i < kLimitFirstFlatIndex ? "seaf19" : "seaf18");
    editor->SetText("0");
    editor->onEnter = [this](TObject*, uint16_t&, TShiftState) { ConfirmConditions(); };
    editor->onTab = [this](TObject*, uint16_t&, TShiftState) { FocusNextEditor(); };
    editors[static_cast<size_t>(i)] = editor;
  }
  // Shown by its opener.
  visible = false;
}

Tmav_LearnRestriction::~Tmav_LearnRestriction() {
  if (mav_LearnRestriction == this) mav_LearnRestriction = nullptr;
}

bool Tmav_LearnRestriction::IsSpecialMove(int32_t id) {
  return std::find(std::begin(kLimitSpecialMoves), std::end(kLimitSpecialMoves), id) !=
         std::end(kLimitSpecialMoves);
}

const std::string& Tmav_LearnRestriction::ConditionLabel(int32_t index) {
  // The list is built on the first call and kept, so the returned references stay valid. Its order
  // is the field order: the basic arts, reading, the seven attributes, fame, world experience and
  // combat experience.
  static const std::vector<std::string> kLabels = [] {
    std::vector<std::string> labels;
    for (int32_t p = 0; p < kTeachBasicArts; ++p)
      labels.push_back(p == 12 ? GB("闪躲踪跃") : BasicArtName(p));
    for (const char* label :
         {"读书识字", "臂力", "胆识", "悟性", "福缘", "定力", "机敏", "根骨", "名声", "江湖历练", "实战经验"})
      labels.push_back(Utf8ToGb(label));
    return labels;
  }();
  static const std::string kNone;
  if (index < 0 || index >= kConditions) return kNone;
  return kLabels[static_cast<size_t>(index)];
}

// Accepts an optional leading minus followed by digits only; an empty text, a lone "-", a plus
// sign or a space gives no number.
std::optional<int32_t> Tmav_LearnRestriction::FieldNumber(const std::string& text) {
  size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
  if (at == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; at < text.size(); ++at) {
    if (text[at] < '0' || text[at] > '9') return std::nullopt;
    value = value * 10 + (text[at] - '0');
    // The bound is one above INT32_MAX so that "-2147483648" gets through; the same digits without
    // the minus are refused by the range check below. Stopping here also keeps a long row of
    // digits from overflowing the 64-bit value.
    if (value > int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  if (text[0] == '-') value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

int32_t Tmav_LearnRestriction::BasicIndexOf(int32_t id) const {
  if (KFManager == nullptr) return -1;
  int32_t index = -1;
  if (id <= kTeachSelfMadeFirst) {
    if (const KFCatalogueEntry* entry = KFManager->CatalogueEntry(id)) {
      // The first kind that is not 0 counts, and kinds start at 1: kinds 0, 5, 3 give index 4.
      for (const uint8_t kind : entry->Kinds) {
        if (kind != 0) {
          index = kind - 1;
          break;
        }
      }
    }
  } else {
    // Self-made arts are looked up by id * 100. The product is formed in 64 bits and capped, so an
    // id of 30000000 gives INT32_MAX instead of overflowing.
    index = KFManager->ArtIndex(static_cast<int32_t>(std::min<int64_t>(int64_t{id} * 100, INT32_MAX)));
  }
  // Only a basic-art field can take the art's basic minimum.
  return index >= 0 && index < kTeachBasicArts ? index : -1;
}

void Tmav_LearnRestriction::ShowRecordValues() {
  const TLearnLimit* record = LimitRecord(recordIndex);
  if (record == nullptr) return;
  for (int32_t i = 0; i < kConditions; ++i)
    editors[static_cast<size_t>(i)]->SetText(std::to_string(record->values[static_cast<size_t>(i)]));
}

// The strength defaults are written first, so that the values of an existing record can replace
// them. If no record fits, the window still opens, with recordIndex -1.
void Tmav_LearnRestriction::OpenForArt(int32_t newArtId, const std::string& newArtName) {
  artName = newArtName;
  artId = newArtId;
  strength = TeachArtStrength(artId, kLimitSelfMadeFirst);
  basicIndex = BasicIndexOf(artId);
  Tqo_Editor& combat = *editors[kCombatIndex];
  // Does nothing for an art without a basic-art field.
  const auto setBasic = [this](const char* text) {
    if (basicIndex >= 0) editors[static_cast<size_t>(basicIndex)]->SetText(text);
  };
  // Strength 31 sets 8000000 and basic level 80, 26 to 30 sets 4000000, 21 to 25 sets 2000000;
  // below 21 the combat field keeps its text. ConfirmConditions tests the same bands, so the two
  // must change together.
  if (strength >= 31) {
    combat.SetText(std::to_string(kLimitStrongest));
    setBasic("80");
  } else if (strength > 25) {
    combat.SetText(std::to_string(kLimitStrong));
  } else if (strength >= 21) {
    combat.SetText(std::to_string(kLimitFair));
  }
  recordIndex = -1;
  for (int32_t i = 0; i < TVO_KFManager::kLearnLimits; ++i) {
    TLearnLimit& record = TVO_KFManager::LearnLimits[static_cast<size_t>(i)];
    // The search ends at the first record that is free (key 0) or already belongs to this art.
    if (record.key != 0 && record.key != artId) continue;
    recordIndex = i;
    if (record.key == 0) {
      // The record is taken on opening, not on confirming; its values stay as they are until a
      // confirmation writes them.
      record.key = static_cast<uint16_t>(artId);
      // A special move gets the highest defaults whatever its strength, replacing those set above.
      if (IsSpecialMove(artId)) {
        combat.SetText(std::to_string(kLimitStrongest));
        setBasic("80");
      }
    } else {
      ShowRecordValues();
    }
    break;
  }
  ShowOpenedWindow(this);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(editors[currentEditor % kConditions]);
}

// An empty result means the value is accepted. The master's own level is the highest allowed: with
// level 60, a value of 60 passes and 61 is refused. Negative values from field 23 on pass without
// a comparison.
std::string Tmav_LearnRestriction::CheckConditionValue(int32_t index, int32_t value) const {
  if (index < 0 || index >= kConditions) return {};
  if (index >= kLimitFirstFlatIndex && value < 0) return {};
  if (LimitOwnValue(index) >= value) return {};
  if (index == kCombatIndex) return GB("你设定实战经验不能大于自己的实战经验");
  return GB("你设定") + LimitRefusalName(index) + GB("的级数不能大于自己的级数");
}

void Tmav_LearnRestriction::ConfirmConditions() {
  TLearnLimit* record = LimitRecord(recordIndex);
  if (record == nullptr) return;
  std::array<std::optional<int32_t>, kConditions> values{};
  // All fields are parsed before any is stored. An empty field stays without a value and is passed
  // over later; text that is no number ends the confirmation without a notice.
  for (int32_t i = 0; i < kConditions; ++i) {
    const std::string& text = editors[static_cast<size_t>(i)]->Text();
    if (text.empty()) continue;
    values[static_cast<size_t>(i)] = FieldNumber(text);
    if (!values[static_cast<size_t>(i)]) return;
  }
  // An empty combat field counts as 0 and so fails every combat minimum below.
  const int64_t combat = values[kCombatIndex].value_or(0);
  // An art without a basic-art field gets exactly the demanded 80, so the basic checks cannot
  // refuse it; an empty field counts as 0.
  const int64_t basic =
      basicIndex >= 0 ? values[static_cast<size_t>(basicIndex)].value_or(0) : kLimitBasicLevel;
  const auto refuse = [](const char* text) { PostTicker(Utf8ToGb(text), kLimitNoticeColour); };
  // A value equal to the minimum passes: strength 31 with 8000000 and level 80 is accepted, with
  // level 79 refused.
  if (strength >= 31 && (combat < kLimitStrongest || basic < kLimitBasicLevel))
    return refuse("依据此武功的强度系数 实战经验条件设定需大于8000000,相对应的基本武功条件设定需大于80级");
  if (strength > 25 && strength < 31 && combat < kLimitStrong)
    return refuse("依据此武功的强度系数 实战经验条件设定需大于4000000");
  if (strength >= 21 && strength <= 25 && combat < kLimitFair)
    return refuse("依据此武功的强度系数 实战经验条件设定需大于2000000");
  // This applies on top of the strength bands, so a special move of strength 22 still needs
  // 8000000 and level 80.
  if (IsSpecialMove(artId)) {
    if (basic < kLimitBasicLevel) return refuse("必杀技 相对应基本武功条件设定需大于80级");
    if (combat < kLimitStrongest) return refuse("必杀技 实战经验条件设定需大于8000000");
  }
  // Zero-initialised, so the entry of an empty field goes out with its flag false.
  Tqo_MsgSender::LearnCondition conditions[Tqo_MsgSender::kLearnConditionCount] = {};
  for (int32_t i = 0; i < kConditions; ++i) {
    const std::optional<int32_t>& value = values[static_cast<size_t>(i)];
    if (!value) continue;
    const std::string refusal = CheckConditionValue(i, *value);
    if (!refusal.empty()) return PostTicker(refusal, kLimitNoticeColour);
    record->values[static_cast<size_t>(i)] = *value;
    // Writing the number back tidies the field: "007" becomes "7".
    editors[static_cast<size_t>(i)]->SetText(std::to_string(*value));
    // A negative value travels as its 32-bit two's complement: -1 is sent as 0xFFFFFFFF.
    conditions[i] = {true, static_cast<uint32_t>(*value)};
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendLearnRestriction(static_cast<uint32_t>(artId), conditions);
  PostTicker(GB("你要传授的武功学习条件已经设定成功"), kLimitNoticeColour);
}

void Tmav_LearnRestriction::RevertConditions() {
  TLearnLimit* record = LimitRecord(recordIndex);
  if (record == nullptr) return;
  // Key 0 marks the record as free for an art again. Its values are not cleared; the fields are
  // set back to them.
  record->key = 0;
  ShowRecordValues();
}

void Tmav_LearnRestriction::CloseForm() {
  CloseOpenedWindow(this, mav_LearnRestriction);
}

void Tmav_LearnRestriction::FocusNextEditor() {
  // After the last field the focus returns to field 0.
  currentEditor = static_cast<uint8_t>((currentEditor + 1) % kConditions);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(editors[currentEditor]);
}

// The click must be in the same coordinates as the window's left and top, since the editors'
// positions are relative to the window. Right and bottom edges are exclusive, and a click outside
// every field leaves currentEditor unchanged.
void Tmav_LearnRestriction::SelectClickedEditor(int32_t x, int32_t y) {
  for (int32_t i = 0; i < kConditions; ++i) {
    const Tqo_Editor& editor = *editors[static_cast<size_t>(i)];
    const int32_t ex = left + editor.left;
    const int32_t ey = top + editor.top;
    if (x >= ex && x < ex + editor.width && y >= ey && y < ey + editor.height) {
      currentEditor = static_cast<uint8_t>(i);
      return;
    }
  }
}

void Tmav_LearnRestriction::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

void Tmav_LearnRestriction::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // The labels are drawn after the background picture, which would otherwise cover them. Each
  // stands 4 pixels below the top of its editor and gets 14 pixels of width per byte, so four
  // double-byte characters get 112.
  for (int32_t i = 0; i < kConditions; ++i) {
    const int32_t column = LimitColumn(i);
    const std::string& label = ConditionLabel(i);
    DrawSmallWidgetText(left + kLimitLabelX[column], top + 90 + 33 * (i - kLimitColumnFirst[column]), 1,
                        0xFFFF, 0, 14 * static_cast<int32_t>(label.size()), 16, label);
  }
  DrawSmallWidgetText(left + 68, top + 50, 1, kLimitTitleColour, 0, 14 * static_cast<int32_t>(artName.size()),
                      16, artName);
  DrawWidgetText(2, left + 208, top + 50, 1, kLimitTitleColour, 0, 406, 16,
                 GB("传 授 武 功 学 习 条 件 设 定"));
  ClaimWindowArea(manager);
  PaintChildren(manager);
}
