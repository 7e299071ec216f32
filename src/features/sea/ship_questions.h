// The shipwright's two questions of the map events: buying a bomb ship (its OK sends 158/72) and the
// name of the own ship (the scene controller sends the typed name).
#pragma once

// Asks "要买爆炸船吗?(一艘2万)" in the shared OK/Cancel box; the answer goes to OnBuyBombShipAnswer.
void AskBuyBombShip();
// OK sends 9E 48; Cancel nothing.
void OnBuyBombShipAnswer(bool ok);
// Asks "请输入船名" in the shared text input; the answer goes to Tqo_SceneCtrl::OnShipNameEntered while
// the scene controller exists.
void AskShipName();
