// The toolkit's start-up: the pointer, the window manager and the shared standard dialogs, made once
// per run at the first set-up of the drawing surfaces.
#pragma once

class Tqo_GrBasic;
class TMox_SelectForm;

// Makes and registers the standard windows (pointer, message box, window manager, text inputs,
// OK/Cancel boxes, list window, selection box). Runs once; the objects live until the program ends.
void CreateStandardWindows();

// The shared selection box, made by CreateStandardWindows; null before.
extern TMox_SelectForm* Mox_SelectForm;

// The standard windows whose classes live above the toolkit (the HUD's dialogs and list window, the
// social features' text input). Their subsystems install a maker for each before the main window is
// made; a maker creates its window without parent and hidden, stores it in its subsystem's global and
// returns it.
enum class TStandardWindow {
  MessageForm,       // Tqo_MessageForm
  TextInputForm,     // Tqo_TextInputForm, the shared one
  GmTextInputForm1,  // Tqo_TextInputForm, the three of the game master's command window
  GmTextInputForm2,
  GmTextInputForm3,
  OKCancelForm,         // Tqo_OKCancelForm
  ListForm,             // TDox_Form
  CountdownForm,        // TDox_OKCancelForm
  SocialTextInputForm,  // Tfy_TextInputForm
};
using TStandardWindowMaker = Tqo_GrBasic* (*)();
void SetStandardWindowMaker(TStandardWindow window, TStandardWindowMaker maker);

// Frees every registered window, the window manager and the pointer at the very end of the program
// (after the main window is gone), and clears their globals and the selection box's. A window another
// one owns (SetWindowOwner) is left to its owner, which is freed before it and takes it along.
void FreeStandardWindows();

// `owned` is a registered window of its own that `owner` makes and frees with itself (its pop-up list,
// memo or side window). The window list's order changes as windows are raised, so the end of the
// program could otherwise free the owned window first and leave the owner's destructor holding a freed
// window. ForgetWindowOwner ends the tie when the owner hands the window over (to the free queue).
void SetWindowOwner(const Tqo_GrBasic* owned, Tqo_GrBasic* owner);
void ForgetWindowOwner(const Tqo_GrBasic* owned);
