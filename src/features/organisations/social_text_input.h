// Tfy_TextInputForm, the small text-input window of the social features.
#pragma once

#include "ui/form.h"

class Tfy_TextInputForm : public Tqo_Form {
 public:
  // Without parent, hidden.
  Tfy_TextInputForm();
};

// Made by the toolkit's start-up; null before.
extern Tfy_TextInputForm* fy_TextInputForm;

// Installs the window's maker for CreateStandardWindows; called once at program start, before the
// main window is made.
void InstallSocialTextInput();
