// TClrLearnPt, the learning-point conversion offered by the conversion item: it counts the three items
// of the third bag that the conversion needs and asks the player to confirm; the answer sends 165/1.
// The instance lives only while the item is used; the question outlives it.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form.h"

class TClrLearnPt : public Tqo_Form {
 public:
  static constexpr std::array<uint16_t, 3> kNeededItems = {58182, 58265, 63524};

  // Made (when none exists) and asked.
  static void OpenForm();
  static void CloseForm();
  // The third bag's slots holding each needed item; the question when any is held, else the notice.
  void Ask();

  std::array<int32_t, 3> counters{};
};

// The instance between OpenForm and CloseForm; null otherwise.
extern TClrLearnPt* ClrLearnPt;

// The question's answer: OK sends the conversion (165/1). It needs no instance: the one that asked
// is gone by then.
void AnswerConvert(bool ok);
