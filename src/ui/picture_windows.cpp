// The set-up shared by the borderless picture windows of the features.
#include "ui/picture_windows.h"

#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/interface_pictures.h"

// Sets up a form and its buttons from bounds and picture names, looking each name up once so that
// the widgets keep ids. The figure-choice set-up prepares the window first and then makes both
// buttons with the form as parent.
void SetUpPictureWindow(Tqo_Form* form, int32_t x, int32_t y, int32_t width, int32_t height,
                        const char* frame) {
  form->SetBorder(0);
  form->titleHeight = 0;
  form->SetBounds(x, y, width, height);
  form->pictureId = FindInterfacePictureId(frame);
  form->visible = false;
}

Tqo_Button* MakePictureButton(Tqo_Form* form, bool modal, int32_t x, int32_t y, int32_t width, int32_t height,
                              const char* picture) {
  // Both kinds are returned as Tqo_Button, so callers place and use them alike.
  Tqo_Button* button = modal ? new Tqo_ModalButton(form) : new Tqo_Button(form);
  button->SetBounds(x, y, width, height);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

TOkCancelButtons SetUpFigureChoiceWindow(Tqo_Form* form, int32_t x, int32_t y, bool modalButtons) {
  SetUpPictureWindow(form, x, y, 599, 422, "alf001");
  return {MakePictureButton(form, modalButtons, 165, 350, 56, 30, "saf001"),
          MakePictureButton(form, modalButtons, 365, 350, 56, 30, "saf002")};
}
