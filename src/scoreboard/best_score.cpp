// The best score lives only as long as the program runs; the menu can forget it sooner.
#include "scoreboard/scoreboard.h"
#include "scoreboard/scoreboard_handlers.h"

#include "context/app.h"
#include "log/event_log.h"
#include "windows/form1.h"
#include "windows/form1/scoreboard.h"

namespace velmora {

void Reset(App& app) {
    Form1& f = app.form1();
    f.scoreboard.highScore = 0;
    f.scoreboard.Label21.setCaption("0");
    f.scoreboard.Label22[1].setCaption("0");
}

void HS1_Click(App& app) {
    Reset(app);
    LogLine(app, ">スコアボードの値　初期化");
}

}  // namespace velmora
