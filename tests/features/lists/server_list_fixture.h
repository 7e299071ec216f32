// The fixture of the server choice lists' tests: the list window, the shared OK/Cancel box and text input
// of the running client, the own character, a link that collects what the choices send and a HUD that
// records the ticker notices; rows chosen and questions answered as the player does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "features/lists/server_choice_lists.h"
#include "hud/list_form.h"
#include "hud/standard_dialogs.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

class ServerListTest : public CatalogueTest {
 protected:
  ServerListTest() {
    for (Tqo_GrBasic* window : {static_cast<Tqo_GrBasic*>(&list), static_cast<Tqo_GrBasic*>(&question),
                                static_cast<Tqo_GrBasic*>(&input)})
      manager.AddWindow(window);
  }
  // The choice of a row as a click on it: the list closed first when it closes on choose.
  void Choose(int32_t row) {
    const TListRowEvent choose = list.OnChoose;
    ASSERT_TRUE(choose) << "no choice set";
    list.ChosenRow = row;
    if (list.CloseOnChoose) list.CloseList();
    choose(row);
  }
  // The shared OK/Cancel box answered.
  void Answer(bool ok) {
    ASSERT_TRUE(question.integerAnswer) << "no question asked";
    if (ok)
      question.Confirm();
    else
      question.Cancel();
  }
  // The text input answered with the typed text.
  void Type(const std::string& text, bool ok = true) {
    ASSERT_TRUE(input.textAnswer || input.numberAnswer) << "no input asked";
    input.plainEditor->SetText(text);
    if (ok)
      input.Confirm();
    else
      input.Cancel();
  }
  std::vector<std::string> Rows() const { return list.Lines; }

  TickerNotices notices;
  Tqo_MenuHandler manager;
  TDox_Form list;
  Tqo_OKCancelForm question;
  Tqo_TextInputForm input;
  Tqo_Role role;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<TDox_Form> listSlot{Dox_Form, &list};
  ScopedGlobal<Tqo_OKCancelForm> questionSlot{qo_OKCancelForm, &question};
  ScopedGlobal<Tqo_TextInputForm> inputSlot{qo_TextInputForm, &input};
  ScopedGlobal<Tqo_MsgSender> senderSlot{qo_MsgSender, &sender_};
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, &role};
};
