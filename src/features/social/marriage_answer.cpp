// The marriage proposal answer window.
#include "features/social/marriage_answer.h"

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows a marriage proposal and sends the player's answer with the proposer's id.
// OpenMarriageQuestion makes the window, stores the id and starts the clock through ShowQuestion;
// a button, the defection question or the time-out in PaintAndHitTest then ends it. Accept tests
// the client's conditions before it sends yes, while Refuse sends no outright. The global
// Dox_AskMarry names the window of the open question, and the defection answer reaches the window
// through it.
TDox_AskMarry* Dox_AskMarry = nullptr;

namespace {

constexpr uint8_t kAskAnswerSubCode = 7;
constexpr int32_t kAskEqual = 2;

const bool kAskMarryRegistered =
    RegisterWindowFactory("TDox_AskMarry", []() -> Tqo_GrBasic* { return new TDox_AskMarry; });

// Whether the own character holds other than exactly one usable piece of the item.
bool LacksSingleItem(uint16_t item) {
  return qo_Role == nullptr || !qo_Role->TestItemCount(item, kAskEqual, 1);
}

}  // namespace

TDox_AskMarry::TDox_AskMarry() {
  SetUpPictureWindow(this, 222, 100, 352, 255, "mag008");
  acceptButton = MakePictureButton(this, false, 83, 182, 56, 30, "Buy002");
  acceptButton->onClick = [this](TObject*, int32_t) { Accept(); };
  refuseButton = MakePictureButton(this, false, 217, 182, 56, 30, "Buy003");
  refuseButton->onClick = [this](TObject*, int32_t) { Refuse(); };
}

TDox_AskMarry::~TDox_AskMarry() {
  // The factory can make a window that the global never names, so freeing one must not clear
  // another's entry.
  if (Dox_AskMarry == this) Dox_AskMarry = nullptr;
}

void TDox_AskMarry::ShowQuestion(const std::string& text) {
  question = text;
  shownAt = FrameTick;
  ShowOpenedWindow(this);
}

void TDox_AskMarry::SendAnswer(uint8_t answer) {
  // The id goes out as four bytes, lowest first, then the answer: yes to proposer 258 is 2, 1, 0,
  // 0, 1.
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendWeddingSubCmd(kAskAnswerSubCode,
                                    Int32ToLeBytes(proposerId) + static_cast<char>(answer));
}

void TDox_AskMarry::Accept() {
  if (qo_Role != nullptr && (qo_Role->Spouse != 0 || !TrimBlanks(qo_Role->SpouseName).empty())) {
    PostTicker(GB("你已婚"));
    CloseWindow();
    return;
  }
  const uint16_t school = qo_Role != nullptr ? qo_Role->GetFactionId() : 0;
  if (school == 10 && LacksSingleItem(50060)) {
    PostTicker(GB("俗家弟子才能结婚"));
    CloseWindow();
    return;
  }
  // Holding exactly one piece skips the question; none or two raise it. Nothing is sent yet: the
  // window stays open until AnswerDefection or the time-out settles it.
  if ((school == 19 && LacksSingleItem(50521)) || (school == 23 && LacksSingleItem(50606))) {
    if (HudServices != nullptr) {
      HudServices->AskWithTag(0, GB("贵门派结婚会触发叛派，确定要结婚吗？"), [](bool ok, int32_t) {
        // The question may outlive the window: its time-out answers first.
        if (Dox_AskMarry != nullptr) Dox_AskMarry->AnswerDefection(ok);
      });
    }
    return;
  }
  SendAnswer(kYes);
  CloseWindow();
}

void TDox_AskMarry::AnswerDefection(bool ok) {
  if (!ok) {
    Refuse();
    return;
  }
  SendAnswer(kYes);
  CloseWindow();
}

void TDox_AskMarry::Refuse() {
  SendAnswer(kNo);
  CloseWindow();
}

void TDox_AskMarry::CloseWindow() {
  CloseOpenedWindow(this, Dox_AskMarry);
}

void TDox_AskMarry::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawSmallWidgetText(left + 170, top + 48, 1, kColourYellow, 0, 144, 15, question);
}

void TDox_AskMarry::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // Only the window of an open question answers by itself.
  if (Dox_AskMarry == this && FrameTick - shownAt > kAnswerTimeMs) {
    // Refusing closes the window, so nothing of it may be painted or read afterwards.
    Refuse();
    return;
  }
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void OpenMarriageQuestion(int32_t proposerId, const std::string& question) {
  // A second proposal arriving while one is open is dropped here, without an answer to its sender.
  if (Dox_AskMarry != nullptr || qo_MenuHandler == nullptr) return;
  Dox_AskMarry = new TDox_AskMarry;
  qo_MenuHandler->AddWindow(Dox_AskMarry);
  // The id has to be in place before the question shows, since both answers send it.
  Dox_AskMarry->proposerId = proposerId;
  Dox_AskMarry->ShowQuestion(question);
}
