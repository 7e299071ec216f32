// The learning-point conversion: the held items counted, the question, and the request.
#include "features/sea/clear_learn_points.h"

#include <algorithm>
#include <memory>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "services/ticker.h"

// Holds one conversion at a time: clrLearnPtOwner owns the instance, ClrLearnPt lets other code
// see it, and while it is set OpenForm does nothing. The reply goes to a free function, so it
// works after CloseForm.
TClrLearnPt* ClrLearnPt = nullptr;

namespace {

constexpr int32_t kConversionBag = 3;
constexpr uint8_t kConvertSubCode = 1;
std::unique_ptr<TClrLearnPt> clrLearnPtOwner;

}  // namespace

void TClrLearnPt::OpenForm() {
  if (ClrLearnPt != nullptr) return;
  clrLearnPtOwner = std::make_unique<TClrLearnPt>();
  ClrLearnPt = clrLearnPtOwner.get();
  ClrLearnPt->Ask();
}

void TClrLearnPt::CloseForm() {
  // Emptied first, so nobody can reach the object through it while it is being destroyed.
  ClrLearnPt = nullptr;
  clrLearnPtOwner.reset();
}

void TClrLearnPt::Ask() {
  counters = {};
  if (qo_Role != nullptr) {
    const Bag& bag = qo_Role->BagAt(kConversionBag);
    // BagAt takes the bag's number while BagLength counts from 0. The clamp keeps a wrong length
    // from reading outside the bag.
    const int32_t used =
        std::clamp(qo_Role->BagLength[kConversionBag - 1], 0, static_cast<int32_t>(bag.size()));
    for (int32_t i = 0; i < used; ++i) {
      const uint16_t item = bag[static_cast<size_t>(i)].item;  // a packed field: read by value
      const auto found = std::find(kNeededItems.begin(), kNeededItems.end(), item);
      if (found != kNeededItems.end()) ++counters[static_cast<size_t>(found - kNeededItems.begin())];
    }
  }
  // One item of any needed kind is enough to ask.
  if (std::all_of(counters.begin(), counters.end(), [](int32_t n) { return n == 0; })) {
    PostTicker(GB("未持有该道具"));
    return;
  }
  if (qo_OKCancelForm != nullptr)
    qo_OKCancelForm->AskWithText(std::string(), GB("确定要转换?"),
                                 [](bool ok, const std::string&) { AnswerConvert(ok); });
}

void AnswerConvert(bool ok) {
  if (!ok) {
    PostTicker(GB("取消转换"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSeaBuildCmd(kConvertSubCode, std::string());
  PostTicker(GB("开始转换"));
}
