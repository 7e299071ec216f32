// TDox_Form, the general list window shared by the feature handlers.
#pragma once

#include <cstdint>

#include "ui/form.h"

class TDox_Form : public Tqo_Form {
 public:
  // Without parent, hidden.
  TDox_Form();

  // The value a feature left for the pointer and the window manager, which read and clear it.
  int32_t pendingValue = 0;
  // The first caller value: what a list's choice keeps for the handler of the server's answer (the
  // bag-of-plenty list: 1 store, 2 withdraw).
  int32_t Value1 = 0;
};

// Made by the toolkit's start-up; null before.
extern TDox_Form* Dox_Form;
