// Showing and hiding a window that is modal while shown, through the window manager's queues: the jail
// roster, the mercenary window and its action-mode list, the rules windows and the war news.
#pragma once

class Tqo_GrBasic;

// Any queued hiding dropped, `focus` (the window itself when null) focused, which shows the window, and
// the window made modal; only shown without a window manager.
void ShowQueuedModal(Tqo_GrBasic& window, Tqo_GrBasic* focus = nullptr);
// Modality ended when it is the modal window, any queued showing dropped and the window queued for
// hiding; only hidden without a window manager.
void HideQueuedModal(Tqo_GrBasic& window);
