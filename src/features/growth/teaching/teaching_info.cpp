// The apprentice's view of a master's teaching: the header, the taught arts, the arts learnable now under
// the strength test, and the answer to an invitation.
#include "features/growth/teaching/teaching_info.h"

#include <algorithm>
#include <array>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "features/growth/teaching/teaching_window.h"
#include "hud/command_menu.h"
#include "link/msg_sender.h"
#include "login/text_checks.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_scroll_bar.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows what a master teaches and which of those arts the player could learn now, and sends the
// player's answer when the window is an invitation. The constructor fixes the mode from the
// command form's flag, ShowTeaching fills the texts and the learnable list, and painting reads
// both lists through the scroll positions. The taught arts stay in TVO_KFManager::OfferedArts and
// are read from there at each paint, while the learnable ones are a copy made when the window is
// shown. Every way of closing ends in CloseForm, which clears the command form's teaching state.
Tmav_WuGonTrainInfo* mav_WuGonTrainInfo = nullptr;

namespace {

constexpr size_t kInfoNameBytes = 16;
constexpr size_t kInfoIntroBytes = 100;
constexpr int32_t kInfoRowTop = 201;
constexpr int32_t kInfoRowPitch = 21;
constexpr uint16_t kInfoHeaderColour = 0x0841;
constexpr uint16_t kInfoSchoolColour = 0x0015;
constexpr uint16_t kInfoTitleColour = 0xFFE0;
constexpr uint16_t kInfoRowColour = 0xFFFF;

const bool kInfoRegistered =
    RegisterWindowFactory("Tmav_WuGonTrainInfo", []() -> Tqo_GrBasic* { return new Tmav_WuGonTrainInfo; });

// Without a command form the window counts as a plain view.
bool InfoInvitationMode() {
  return qo_CommandForm != nullptr && qo_CommandForm->teachingFlags[1] != 0;
}

}  // namespace

Tmav_WuGonTrainInfo::Tmav_WuGonTrainInfo() {
  closeBox = MakeTeachFrame(*this, [this] { CloseForm(); });
  introPicture = FindInterfacePictureId("teach04");
  listPicture = FindInterfacePictureId("teach07");
  leftScroll = MakeTeachScrollBar(*this, 329);
  rightScroll = MakeTeachScrollBar(*this, 658);
  // Read once and kept, so the flag must be set before the window is made. CloseForm clears the
  // flag but still needs to know the mode.
  invitation = InfoInvitationMode();
  if (invitation) {
    // Both buttons share one handler; willing is captured by value, so each keeps its own answer
    // after the loop ends. In a plain view both pointers stay null.
    for (Tqo_Button** button : {&willingButton, &unwillingButton}) {
      const bool willing = button == &willingButton;
      *button = new Tqo_Button(this);
      (*button)->SetBounds(348, willing ? 80 : 120, 48, 20);
      (*button)->pictureId = FindInterfacePictureId(willing ? "yes001" : "yes002");
      (*button)->onClick = [this, willing](TObject*, int32_t) {
        if (willing) {
          AnswerWilling();
        } else {
          AnswerUnwilling();
        }
      };
    }
  }
  // Shown by its opener.
  visible = false;
}

Tmav_WuGonTrainInfo::~Tmav_WuGonTrainInfo() {
  if (mav_WuGonTrainInfo == this) mav_WuGonTrainInfo = nullptr;
}

// The limits are strict: strength 25 with exactly 2,000,000 experience fails, and 2,000,001
// passes. A fractional strength of 25.5 already belongs to the next step and needs more than
// 4,000,000.
bool Tmav_WuGonTrainInfo::PassesStrengthTest(double strength, int64_t combatExperience) {
  if (strength < 21) return true;
  if (strength <= 25) return combatExperience > 2000000;
  if (strength < 31) return combatExperience > 4000000;
  return combatExperience > 8000000;
}

void Tmav_WuGonTrainInfo::ShowTeaching(const std::string& introductionText) {
  if (qo_Role != nullptr && qo_PlayerManager != nullptr) {
    // When the player's master is not found, both names keep their former values, and Paint shows
    // a substitute text for an empty school.
    if (const Tqo_Player* master = qo_PlayerManager->FindPlayer(qo_Role->Master)) {
      // The limit is in bytes; the cut does not split a double-byte character.
      masterName = CutToWholeCharacters(StripBlankCodes(master->GetName()), kInfoNameBytes);
      schoolName = master->GetFactionName();
    }
  }
  introduction = CutToWholeCharacters(introductionText, kInfoIntroBytes);
  ShowOpenedWindow(this);
  FillLearnable();
}

// Rebuilds the list from the offered arts. An art the player has not learnt that bears a basic
// art's name is listed without a strength test, at the player's level in that basic art. The
// others must pass the test and are listed at the player's own level, or 0 when not learnt.
void Tmav_WuGonTrainInfo::FillLearnable() {
  learnable.clear();
  const int64_t experience = OwnCombatExperience();
  for (const TTeachArt& slot : TVO_KFManager::OfferedArts) {
    // The first empty slot ends the list, so arts stored behind a gap would not be seen.
    if (slot.artId == 0) break;
    if (static_cast<int32_t>(learnable.size()) >= kLearnableMost) break;
    const int32_t own = OwnLearntArtLevel(slot.artId);
    int32_t basic = -1;
    // Basic arts are recognised by name, not by id, so slot.name must match BasicArtName exactly.
    for (int32_t p = 0; p < kTeachBasicArts && basic < 0; ++p) {
      if (slot.name == BasicArtName(p)) basic = p;
    }
    if (own < 0 && basic >= 0) {
      learnable.push_back({BasicArtName(basic), static_cast<uint16_t>(OwnBasicLevel(basic))});
      continue;
    }
    const double strength = TeachArtStrength(slot.artId, kTeachSelfMadeFirst);
    if (!PassesStrengthTest(strength, experience)) continue;
    // OwnLearntArtLevel is negative for an art not learnt; unclamped, -1 would turn into 65535 in
    // the unsigned level.
    learnable.push_back({CatalogueArtName(slot.artId), static_cast<uint16_t>(std::max(own, 0))});
  }
  // Must follow the loop, as the bar's range is the final number of rows.
  rightScroll->SetItemCount(static_cast<int32_t>(learnable.size()));
}

void Tmav_WuGonTrainInfo::Answer(uint8_t answer) {
  // Set before CloseForm, which would otherwise send a refusal after the answer just given.
  answered = 1;
  if (qo_MsgSender != nullptr && qo_CommandForm != nullptr)
    qo_MsgSender->SendTeachAnswer17(static_cast<uint32_t>(qo_CommandForm->teachPartnerId), answer);
  CloseForm();
}

void Tmav_WuGonTrainInfo::AnswerWilling() {
  Answer(kWilling);
}

void Tmav_WuGonTrainInfo::AnswerUnwilling() {
  Answer(kUnwilling);
}

// The refusal is sent first because it needs the partner's id from the command form. Clearing the
// flag and the values keeps a window opened later from taking over this invitation or these school
// features.
void Tmav_WuGonTrainInfo::CloseForm() {
  if (qo_CommandForm != nullptr) {
    // Only an invitation has an answer to give: a master's teaching merely viewed is closed silently.
    if (invitation && answered == 0 && qo_MsgSender != nullptr)
      qo_MsgSender->SendTeachAnswer17(static_cast<uint32_t>(qo_CommandForm->teachPartnerId), kUnwilling);
    qo_CommandForm->teachingFlags[1] = 0;
    qo_CommandForm->teachValuesSet = 0;
  }
  CloseOpenedWindow(this, mav_WuGonTrainInfo);
}

// An index outside the list gives an empty row instead of reading past the array.
std::string Tmav_WuGonTrainInfo::FormatTaughtRow(int32_t slot) const {
  if (slot < 0 || slot >= TVO_KFManager::kTeachArts) return {};
  const TTeachArt& art = TVO_KFManager::OfferedArts[static_cast<size_t>(slot)];
  return TeachRowText(art.name, art.value);
}

std::string Tmav_WuGonTrainInfo::FormatLearnableRow(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(learnable.size())) return {};
  const TLearnableNow& art = learnable[static_cast<size_t>(index)];
  return TeachRowText(art.name, art.level);
}

void Tmav_WuGonTrainInfo::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  for (const int32_t x : {55, 403}) DrawInterfacePicture(introPicture, left + x, top + 65, true);
  for (const int32_t x : {55, 383}) DrawInterfacePicture(listPicture, left + x, top + 160, true);
  if (invitation) {
    // The inviter's name comes from the command form, since the master's name is looked up through
    // the player's current master.
    const std::string inviter = qo_CommandForm != nullptr ? qo_CommandForm->teachPartnerName : std::string();
    DrawSmallWidgetText(left + 69, top + 48, 1, kInfoHeaderColour, 0, 320, 16,
                        inviter + GB("要收你为徒 请点选愿意或不愿意"));
  } else {
    DrawSmallWidgetText(left + 69, top + 48, 1, kInfoHeaderColour, 0, 240, 16, masterName);
    DrawSmallWidgetText(left + 165, top + 48, 1, kInfoHeaderColour, 0, 240, 16,
                        schoolName.empty() ? GB("尚无门派") : schoolName);
  }
  DrawSmallWidgetText(left + 66, top + 75, 1, kInfoSchoolColour, 0, 240, 16, GB("门派特色:"));
  // The ten values are shown only while the command form marks them as set.
  if (qo_CommandForm == nullptr || qo_CommandForm->teachValuesSet == 0) {
    DrawSmallWidgetText(left + 140, top + 75, 1, kInfoSchoolColour, 0, 240, 16, GB("尚无门派特色"));
  } else {
    static const std::array<std::string, 10> kLabels = {GB("毒"),   GB("医"), GB("刀"), GB("剑"),
                                                        GB("拳掌"), GB("鞭"), GB("棍"), GB("刺术"),
                                                        GB("暗器"), GB("枪")};
    for (int32_t i = 0; i < 10; ++i) {
      // Five values to a column: index 7 goes to the right column at x 233, third line, y 73 + 32
      // = 105.
      const int32_t x = i < 5 ? 140 : 233;
      const int32_t y = 73 + 16 * (i % 5);
      DrawSmallWidgetText(left + x, top + y, 1, kInfoSchoolColour, 0, 240, 16,
                          kLabels[static_cast<size_t>(i)] +
                              std::to_string(qo_CommandForm->teachValues[static_cast<size_t>(i)]));
    }
  }
  DrawSmallWidgetText(left + 418, top + 75, 1, kInfoSchoolColour, 0, 240, 16, introduction);
  const auto title = [this](int32_t x, const std::string& text) {
    DrawSmallWidgetText(left + x, top + 170, 1, kInfoTitleColour, 0, 256, 20, text);
  };
  title(64, GB("师父所传授的武功"));
  title(260, GB("传授等级"));
  title(393, GB("目前能学到的武功"));
  title(586, GB("目前等级"));
}

void Tmav_WuGonTrainInfo::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // The count is held separately from the array, so it is clamped to the array's size before it
  // limits the rows.
  const int32_t taught = std::clamp(TVO_KFManager::OfferedCount, 0, TVO_KFManager::kTeachArts);
  for (int32_t r = 0; r < kVisibleRows; ++r) {
    // The scroll position is added to the row: with first item 5, row 3 shows slot 8 at y 201 + 63
    // = 264. The loop stops at the first row without an art, leaving the rest of the seven blank.
    const int32_t slot = r + leftScroll->firstVisibleItem;
    if (slot < 0 || slot >= taught) break;
    DrawSmallWidgetText(left + 64, top + kInfoRowTop + kInfoRowPitch * r, 1, kInfoRowColour, 0, 256, 20,
                        FormatTaughtRow(slot));
  }
  for (int32_t r = 0; r < kVisibleRows; ++r) {
    const int32_t index = r + rightScroll->firstVisibleItem;
    if (index < 0 || index >= static_cast<int32_t>(learnable.size())) break;
    DrawSmallWidgetText(left + 393, top + kInfoRowTop + kInfoRowPitch * r, 1, kInfoRowColour, 0, 256, 20,
                        FormatLearnableRow(index));
  }
  ClaimWindowArea(manager);
  // The children come after the rows, so scroll bars and buttons are drawn over the text.
  PaintChildren(manager);
}
