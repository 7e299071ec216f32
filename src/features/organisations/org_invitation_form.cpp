// The invitation window: the organisation record read from the message's bytes, its drawing with one
// rule at a time, and the two answers.
#include "features/organisations/org_invitation_form.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "actors/directories/org_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"

// Turns the text of an invitation message into a modal window and hands the person's choice back
// at most once. OpenOrgInvitation makes the window and passes ShowInvitation the text with an
// answer method; ShowInvitation splits off the inviter, decodes the record and shows the window.
// Paint redraws from the record and currentRule, which the two arrows change. Accept and Refuse
// both end in Finish, which closes the window and calls the answer method, while Close drops that
// method uncalled. The global pointer marks the window in use, and while it is set no second
// invitation opens.
Tqo_AskJoinOrgForm* qo_AskJoinOrgForm = nullptr;

namespace {

constexpr char kInviteSeparator[] = "@#@";
constexpr int32_t kInviteGlyph = 8;
constexpr int32_t kInviteNameLabelLeft = 237;
constexpr int32_t kInviteNameLabelWidth = 144;
constexpr int32_t kInviteFiguresRight = 652;
constexpr int32_t kInviteNameWrap = 114;
constexpr int32_t kInviteWideWrap = 500;
constexpr int32_t kInviteLineHeight = 20;
constexpr uint16_t kInviteText = 0xFFFF;
// The rows of names 2..15 in pairs (2-3, 4-5, ... 14-15); name 1 stands alone above them.
constexpr std::array<int32_t, 7> kInvitePairTops = {163, 181, 201, 221, 241, 261, 281};

const bool kAskJoinOrgFormRegistered =
    RegisterWindowFactory("Tqo_AskJoinOrgForm", []() -> Tqo_GrBasic* { return new Tqo_AskJoinOrgForm; });

// The position is a screen position: left and top are not added, so the coordinates in Paint fit
// the window only where the constructor puts it, at (109, 49).
void InviteText(int32_t x, int32_t y, int32_t wrap, const std::string& text) {
  DrawSmallWidgetText(x, y, 1, kInviteText, 0, wrap, kInviteLineHeight, text);
}

// Right-aligns a figure by counting 8 pixels a byte: "1234" takes 32 pixels and starts at 652 - 32
// = 620.
void InviteFigure(int32_t y, const std::string& text) {
  InviteText(kInviteFiguresRight - kInviteGlyph * static_cast<int32_t>(text.size()), y, kInviteWideWrap,
             text);
}

}  // namespace

OrgInviteRecord ReadOrgInviteRecord(std::string_view bytes) {
  OrgInviteRecord record;
  std::memset(&record, 0, sizeof record);
  // The smaller size limits the copy: of 2000 bytes only the first 1807 are taken, and 100 bytes
  // end inside the fifth name (offsets 89 to 105), leaving all after them zero. The emptiness test
  // keeps memcpy from getting the null pointer of a default string_view.
  if (!bytes.empty()) std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
  return record;
}

Tqo_AskJoinOrgForm::Tqo_AskJoinOrgForm() {
  const bool simplified = IsSimplifiedChinese(false);
  SetUpPictureWindow(this, 109, 49, 610, 450, simplified ? "org017s" : "org017");
  acceptButton = MakePictureButton(this, true, 229, 383, 59, 28, simplified ? "org018s" : "org018");
  acceptButton->onPress = [this](TObject*, TShiftState, int32_t) { Accept(); };
  refuseButton = MakePictureButton(this, true, 330, 383, 59, 28, simplified ? "org019s" : "org019");
  refuseButton->onPress = [this](TObject*, TShiftState, int32_t) { Refuse(); };
  previousRuleButton = MakePictureButton(this, false, 556, 286, 12, 12, "org020");
  previousRuleButton->onPress = [this](TObject*, TShiftState, int32_t) { PreviousRule(); };
  nextRuleButton = MakePictureButton(this, false, 556, 320, 12, 12, "org021");
  nextRuleButton->onPress = [this](TObject*, TShiftState, int32_t) { NextRule(); };
  nameLabel = new Tqo_FixedLabel(this);
  nameLabel->SetBounds(kInviteNameLabelLeft, 38, kInviteNameLabelWidth, 20);
  nameLabel->SetFontSize(0);
  nameLabel->SetTextColor(0xFFFF);
  nameLabel->SetBackColor(0);
}

// Clears the global only when it still points here, so a window freed late cannot wipe the pointer
// to a newer one.
Tqo_AskJoinOrgForm::~Tqo_AskJoinOrgForm() {
  if (qo_AskJoinOrgForm == this) qo_AskJoinOrgForm = nullptr;
}

void Tqo_AskJoinOrgForm::ShowInvitation(const std::string& text, TAnswer answerMethod) {
  // The first separator counts, so the same three bytes inside the binary record do no harm.
  // Without a separator the whole text becomes the inviter and the record is all zeros.
  const size_t separator = text.find(kInviteSeparator);
  inviter = text.substr(0, separator);
  // sizeof counts the closing zero of the literal, hence the - 1: the record starts 3 bytes after
  // the separator's start. The view points into text and is used only during this call, since the
  // record is copied out of it.
  const std::string_view rest = separator == std::string::npos
                                    ? std::string_view()
                                    : std::string_view(text).substr(separator + sizeof(kInviteSeparator) - 1);
  record = ReadOrgInviteRecord(rest);
  hasRecord = true;
  currentRule = 1;
  ShowOpenedWindow(this);
  answer = std::move(answerMethod);
}

void Tqo_AskJoinOrgForm::PreviousRule() {
  currentRule = std::max(1, currentRule - 1);
}

void Tqo_AskJoinOrgForm::NextRule() {
  currentRule = std::min(OrgInviteRecord::kRules, currentRule + 1);
}

void Tqo_AskJoinOrgForm::Finish(bool ok) {
  // The method is taken out of the member first, so a second press on a window already closing
  // finds no method and answers nothing. The explicit nullptr is needed because a moved-from
  // std::function has no defined content.
  TAnswer method = std::move(answer);
  answer = nullptr;
  // The window is only queued for freeing: it lives on through the answer.
  CloseOpenedWindow(this, qo_AskJoinOrgForm);
  if (method) method(ok, inviter);
}

void Tqo_AskJoinOrgForm::Accept() {
  Finish(true);
}

void Tqo_AskJoinOrgForm::Refuse() {
  Finish(false);
}

void Tqo_AskJoinOrgForm::Close() {
  answer = nullptr;
  CloseOpenedWindow(this, qo_AskJoinOrgForm);
}

int32_t Tqo_AskJoinOrgForm::QuestionLeft() const {
  return (620 - static_cast<int32_t>(inviter.size())) / 2;
}

void Tqo_AskJoinOrgForm::Paint() {
  if (!hasRecord) return;
  DrawInterfacePicture(pictureId, left, top, true);
  const std::string orgName = TrimBlanks(record.orgName.str());
  nameLabel->SetCaption(orgName);
  const int32_t nameWidth = kInviteGlyph * static_cast<int32_t>(orgName.size());
  // Centres the name in the 144-pixel label by moving the label: 10 bytes are 80 pixels wide, so
  // it moves right by (144 - 80) / 2 = 32 to 269. A name of 18 bytes or more stays at 237.
  nameLabel->SetLeft(kInviteNameLabelLeft +
                     (nameWidth < kInviteNameLabelWidth ? (kInviteNameLabelWidth - nameWidth) / 2 : 0));
  InviteText(229, 145, kInviteNameWrap, record.names[0].str());
  for (int32_t k = 2; k <= OrgInviteRecord::kNames; ++k) {
    // Integer division puts two names on a row: k = 2 and 3 give index 0 (y 163), k = 14 and 15
    // give index 6 (y 281). Even k goes to the left column, odd k to the right.
    const int32_t y = kInvitePairTops[static_cast<size_t>(k / 2 - 1)];
    InviteText(k % 2 == 0 ? 229 : 365, y, kInviteNameWrap, record.names[static_cast<size_t>(k - 1)].str());
  }
  InviteFigure(143, Format("%u", record.firstRowFigure));
  InviteFigure(162, Format("%lld", static_cast<long long>(record.secondRowFigure)));
  InviteFigure(181, Format("%u", record.thirdRowFigure));
  InviteText(165, 335, kInviteWideWrap,
             Format("%d", currentRule) + "." + record.rules[static_cast<size_t>(currentRule - 1)].str());
  InviteText(QuestionLeft(), 395, kInviteWideWrap, inviter + GB("邀请是否愿意加入组织？"));
}

void OpenOrgInvitation(const std::string& text) {
  if (qo_AskJoinOrgForm != nullptr) return;
  Tqo_AskJoinOrgForm* window = MakeOpenedWindow(qo_AskJoinOrgForm);
  if (window == nullptr) return;
  // The directory is looked up when the answer comes, not when the window opens, as it may be gone
  // by then.
  window->ShowInvitation(text, [](bool ok, const std::string& name) {
    if (qo_OrgManager != nullptr) qo_OrgManager->OnInviteAnswer(ok, name);
  });
}
