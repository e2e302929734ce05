#pragma once
// The event log Text1: newest line on top, one time-stamped line per event.
#include <string>

namespace velmora {

class App;
class Element;
class Form1;

// The log's box, for those outside the game that read or fill it whole.
Element& eventLog(Form1& f);

// Puts the message, the time " At hh:nn:ss am/pm" and a line break on top of the log.
void LogLine(App& app, const std::string& message);
// Puts a text on top of the log as it is, without a time.
void LogPlain(App& app, const std::string& text);
// The five-line banner that the load writes in place of the whole log.
void LogBanner(App& app);
// Menu Set7 "処理確認画面のスクロール", out of play: holds or frees the log (checked while free).
void Set7_Click(App& app);

}  // namespace velmora
