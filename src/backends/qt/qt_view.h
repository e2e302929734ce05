#pragma once
// Shows the game's windows: one real window per loaded form, the keyboard
// routed as the game expects, and the application's focus reported.
#include "backends/qt/app_focus.h"

#include <QObject>

#include <map>
#include <memory>

namespace velmora {

class App;
class Form;
class FormWindow;

class QtView : public QObject {
public:
    explicit QtView(App& app);
    ~QtView() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    App& app_;
    std::map<Form*, std::unique_ptr<FormWindow>> windows_;
    AppFocus focus_;
};

}  // namespace velmora
