// The birth, nursery and guardian lists: the midwife's services, the nursery, the children to take back,
// the guardian choice and the pregnancy dates; the choices check the own character and send one child
// command (message 164).
#pragma once

#include <cstdint>
#include <string>

// Child command 4 with the row (1 father, 2 mother, 3 system).
void ChooseGuardian(int32_t row);
// Delivery, nursery, ending the pregnancy, due date, giving the child to the system.
void ChooseMidwifeService(int32_t row);
void AnswerCancelPregnancy(bool ok, int32_t tag);
void AnswerGiveChildAway(bool ok, int32_t tag);
// Visit and take back (Value1 = row, child command 6), leave the child (24).
void ChooseNurseryService(int32_t row);
// The row's child: a notice when it was taken back already (state 1), else child command 7.
void TakeChildBack(int32_t row);
// "yyyy/m/d , hh:mm:ss" of a date-time value (days since 1899-12-30); EConvertError outside the years
// 1 to 9999.
std::string PregnancyDateText(double moment);
