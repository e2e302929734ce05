#include "backends/qt/view/form_window.h"

#include "backends/qt/desktop/task_bar.h"
#include "backends/qt/desktop/wayland_toplevel.h"
#include "backends/qt/view/artwork.h"
#include "backends/qt/view/graphical_button.h"
#include "backends/qt/view/log_view.h"
#include "backends/qt/view/panel_widget.h"
#include "backends/qt/view/qt_fonts.h"
#include "backends/qt/view/styles.h"
#include "context/app.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <cstdlib>

namespace velmora {

namespace {
constexpr double kTwipsPerPixel = 15.0;
// The window's outer size in twips is its area below the menu bar plus this frame;
// a window without a menu bar has no menu's height in it.
constexpr double kFrameWidth = 120;
constexpr double kFrameHeight = 690;
constexpr double kFrameHeightWithoutMenu = 405;
// The text revision of its element that a text box shows.
constexpr const char* kTextRevision = "velmoraTextRevision";

QColor qcolor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

bool isPanel(Kind k) { return k == Kind::PicturePanel || k == Kind::Frame; }
bool isPainted(Kind k) { return k == Kind::Image || k == Kind::Label || k == Kind::Line || k == Kind::Shape; }
bool isControl(Kind k) { return !isPainted(k) && k != Kind::PicturePanel && k != Kind::StatusBar; }
// The space left below and right of controls that would otherwise touch the window's edge.
constexpr int kControlMargin = 8;
}  // namespace

FormWindow::FormWindow(App& app, Form& form, Build build) : app_(app), form_(form) {
    // A tool tip is help for the pointer, wherever the keyboard is.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    if (form_.fixedSize()) {
        // A fixed dialog border: a close box and no minimise or maximise buttons. A dialog is
        // transient for the application, which keeps it out of the task bar.
        Qt::WindowFlags type = form_.showInTaskbar() ? Qt::Window : Qt::Dialog;
        setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    }
    root_ = new PanelWidget(form_, nullptr, this);
    root_->cursorFor = [this](Pointer p) { return cursorFor(p); };
    root_->app = &app_;
    root_->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(root_);
    form_.setObserver(this);
    if (build == Build::Now) {
        finishBuild();
        return;
    }
    // A slice each time the event loop would wait: what a box or a window
    // already up has to do (their requests to the display go out just then)
    // comes first.
    idle_ = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                             [this] { QTimer::singleShot(0, this, [this] { buildSlice(); }); });
}

void FormWindow::showEvent(QShowEvent* event) {
    // Told before the window maps, so that the window manager knows it from the start.
    if (owner_ && owner_->windowHandle() && windowHandle()) windowHandle()->setTransientParent(owner_->windowHandle());
    if (form_.fixedSize() && windowHandle() && !keepsNormalState_) {
        keepsNormalState_ = true;
        QObject::connect(windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState s) {
            if (s == Qt::WindowMaximized) refuseMaximise();
        });
    }
    QMainWindow::showEvent(event);
}

// A fixed border has no maximised state: Qt's own title bar on Wayland offers one all the same (its
// button asks the compositor before Qt tells the window), and a window that answered the compositor's
// maximised size with its own would be a protocol error that ends the program.
void FormWindow::refuseMaximise() {
    unsetMaximized(windowHandle());
    windowHandle()->setWindowStates(windowHandle()->windowStates() & ~Qt::WindowMaximized);
}

void FormWindow::setOwner(QWidget* owner) {
    owner_ = owner;
    // Only a dialog is transient for its owner on X11 (Qt tells no owner of a plain window there).
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
}

FormWindow::~FormWindow() {
    if (!detached_) form_.setObserver(nullptr);
}

void FormWindow::detach() {
    form_.setObserver(nullptr);
    detached_ = true;
    hide();
}

QWidget* FormWindow::nativeWidget(const Element& e) {
    finishBuild();
    auto it = natives_.find(&e);
    return it != natives_.end() ? it->second : nullptr;
}

QCursor FormWindow::cursorFor(Pointer p) const { return p == Pointer::Custom ? customCursor() : QCursor(Qt::ArrowCursor); }

void FormWindow::buildMenus(QWidget* parentMenu, const std::vector<std::unique_ptr<MenuEntry>>& entries) {
    for (auto& entry : entries) {
        MenuEntry* m = entry.get();
        QAction* action = nullptr;
        if (m->isSeparator()) {
            action = new QAction(parentMenu);
            action->setSeparator(true);
        } else if (!m->children().empty()) {
            auto* sub = new QMenu(QString::fromStdString(m->Caption()), parentMenu);
            buildMenus(sub, m->children());
            action = sub->menuAction();
        } else {
            action = new QAction(QString::fromStdString(m->Caption()), parentMenu);
            if (!m->shortcuts().empty()) {
                QList<QKeySequence> keys;
                for (const std::string& key : m->shortcuts()) keys.append(QKeySequence(QString::fromStdString(key)));
                action->setShortcuts(keys);
                action->setShortcutContext(Qt::ApplicationShortcut);
            }
            QObject::connect(action, &QAction::triggered, [this, m] { app_.menuClick(*m); });
        }
        parentMenu->addAction(action);
        actions_[m] = action;
        syncMenu(*m, action);
    }
}

void FormWindow::syncMenu(MenuEntry& m, QAction* a) {
    if (m.isSeparator()) return;
    a->setText(QString::fromStdString(m.Caption()));
    a->setEnabled(m.Enabled());
    a->setVisible(m.Visible());
    bool checkable = m.children().empty() && m.Checked();
    if (checkable || a->isCheckable()) {
        a->setCheckable(true);
        a->setChecked(m.Checked());
    }
}

QWidget* FormWindow::containerWidget(Element* container) const {
    if (!container) return root_;
    auto it = panels_.find(container);
    return it != panels_.end() ? it->second : root_;
}

void FormWindow::finishBuild() {
    while (!built_) buildStep();
}

void FormWindow::buildSlice() {
    // Short enough that a box or a window that is already up stays quick to answer.
    constexpr int kSliceMs = 4;
    QElapsedTimer slice;
    slice.start();
    while (!built_ && slice.elapsed() < kSliceMs) buildStep();
    if (built_) drawAhead();
}

// A window made before it is needed has its pictures drawn before they are
// needed too, each at its own size: the size of a panel's picture and of an
// image that shows it unstretched. Drawn at their first showing instead, the
// pictures of a screen cost its first frame tens of milliseconds.
void FormWindow::drawAhead() {
    std::vector<std::pair<QString, QSizeF>> pictures;
    for (auto& e : form_.elements())
        if (const PictureRef& pic = e->Picture())
            pictures.emplace_back(QString::fromStdString(pic->artwork()),
                                  QSizeF(pic->width() / kTwipsPerPixel, pic->height() / kTwipsPerPixel));
    ArtworkAhead::ahead(pictures, devicePixelRatioF());
}

void FormWindow::buildStep() {
    if (!menusBuilt_) {
        menusBuilt_ = true;
        if (!form_.menuBar().empty()) {
            buildMenus(menuBar(), form_.menuBar());
            menuBar()->setStyle(newMenuBarStyle(this));
        }
    } else if (elementsBuilt_ < form_.elements().size()) {
        buildElement(*form_.elements()[elementsBuilt_++]);
    } else {
        built_ = true;
        QObject::disconnect(idle_);
        applyWindowStyle(this, qGray(qcolor(form_.BackColor()).rgb()) < 64);
        formChanged(form_);
    }
}

void FormWindow::buildElement(Element& e) {
    QWidget* parent = containerWidget(e.container());
    if (e.kind() == Kind::StatusBar) {
        status_ = new QLabel;
        statusBar()->addWidget(status_, 1);
        statusBar()->setSizeGripEnabled(false);
        statusBar()->setFixedHeight(16);  // 240 twips
        statusElement_ = &e;
        syncNative(e, status_);
    } else if (isPanel(e.kind())) {
        auto* panel = new PanelWidget(form_, &e, parent);
        panel->cursorFor = [this](Pointer p) { return cursorFor(p); };
        panel->app = &app_;
        panels_[&e] = panel;
        syncWidget(e, panel);
    } else if (isPainted(e.kind())) {
        static_cast<PanelWidget*>(parent)->addPainted(e);
        // Its face loaded now rather than at its first painting.
        if (e.kind() == Kind::Label) QFontMetricsF(qfontFor(e.font())).height();
    } else {
        QWidget* w = createNative(e, parent);
        natives_[&e] = w;
        syncWidget(e, w);
    }
}

QWidget* FormWindow::createNative(Element& e, QWidget* parent) {
    switch (e.kind()) {
        case Kind::TextBox: {
            // A box that keeps only its newest lines is a log: it shows them itself, at a small
            // constant cost for each new line.
            if (e.lineLimit() > 0) {
                auto* log = new LogView(parent);
                log->setFrameShape(QFrame::Box);
                log->setLineLimit(int(e.lineLimit()));
                return log;
            }
            auto* t = new QPlainTextEdit(parent);
            t->setReadOnly(true);
            t->setFrameShape(QFrame::Box);
            // A box of one line's height is a field; a taller one a scrolling page.
            const bool singleLine = e.Height() < 400;
            t->setVerticalScrollBarPolicy(singleLine ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
            t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            t->setLineWrapMode(QPlainTextEdit::NoWrap);
            // Nobody edits the box; an undo record of every line would only grow.
            t->setUndoRedoEnabled(false);
            // A field's text runs from frame to frame, as the short boxes were laid out for.
            if (singleLine) t->document()->setDocumentMargin(0);
            return t;
        }
        case Kind::CheckBox: {
            auto* c = new QCheckBox(parent);
            // The model decides the state; the widget only reports the user's click.
            QObject::connect(c, &QCheckBox::clicked, [this, &e, c] {
                syncNative(e, c);
                app_.click(e);
            });
            return c;
        }
        case Kind::OptionButton: {
            if (e.Picture()) {
                // An option button with a picture is a graphical one: a button that stays down while chosen.
                auto* b = new GraphicalButton(parent);
                QObject::connect(b, &QAbstractButton::clicked, [this, &e, b] {
                    syncNative(e, b);
                    app_.click(e);
                });
                return b;
            }
            auto* r = new QRadioButton(parent);
            r->setAutoExclusive(false);
            QObject::connect(r, &QRadioButton::clicked, [this, &e, r] {
                syncNative(e, r);
                app_.click(e);
            });
            return r;
        }
        case Kind::CommandButton: {
            auto* b = new QPushButton(parent);
            QObject::connect(b, &QPushButton::clicked, [this, &e] {
                app_.click(e);
            });
            return b;
        }
        case Kind::ProgressBar: {
            auto* p = new QProgressBar(parent);
            p->setTextVisible(false);
            return p;
        }
        case Kind::ScrollBar: return new QScrollBar(Qt::Vertical, parent);
        case Kind::DriveList: return new QComboBox(parent);
        case Kind::FolderList:
        case Kind::FileList: return new QListWidget(parent);
        default: return new QWidget(parent);
    }
}

void FormWindow::syncWidget(Element& e, QWidget* w) {
    auto* parent = static_cast<PanelWidget*>(containerWidget(e.container()));
    QRectF r = parent->toPixels(e.rect());
    w->setGeometry(r.toRect());
    w->setVisible(e.Visible());
    w->setEnabled(e.Enabled());
    w->setToolTip(QString::fromStdString(e.ToolTipText()));
    if (isPanel(e.kind())) {
        w->update();
        return;
    }
    syncNative(e, w);
}

void FormWindow::syncNative(Element& e, QWidget* w) {
    QFont font = qfontFor(e.font());
    // Japanese and Latin text needs no shaping; without it a text box lays out
    // and paints a line at a good part less cost.
    if (e.kind() == Kind::TextBox) font.setStyleStrategy(QFont::PreferNoShaping);
    w->setFont(font);
    w->setCursor(cursorFor(e.MousePointer()));
    if (e.kind() == Kind::TextBox) {
        auto* area = static_cast<QAbstractScrollArea*>(w);
        QPalette pal = area->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Base, qcolor(e.BackColor()));
            pal.setColor(group, QPalette::Text, qcolor(e.ForeColor()));
        }
        area->setPalette(pal);
        area->viewport()->setCursor(cursorFor(e.MousePointer()));
        // Only a new whole text is set again; lines put on top come by textPrepended.
        const QVariant shown = area->property(kTextRevision);
        if (shown.isValid() && shown.toULongLong() == e.textRevision()) return;
        area->setProperty(kTextRevision, qulonglong(e.textRevision()));
        const QString text = QString::fromStdString(e.Text());
        if (auto* log = qobject_cast<LogView*>(area)) return log->setText(text);
        auto* t = static_cast<QPlainTextEdit*>(area);
        int scroll = t->verticalScrollBar()->value();
        t->setPlainText(QString(text).replace("\r\n", "\n"));
        // A disabled box shows its top.
        t->verticalScrollBar()->setValue(e.Enabled() ? scroll : 0);
        return;
    }
    const QString caption = QString::fromStdString(e.Caption());
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
        c->setText(caption);
        c->setCheckState(e.Value() == 1 ? Qt::Checked : e.Value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
        r->setText(caption);
        r->setChecked(e.Value() != 0);
    } else if (auto* g = dynamic_cast<GraphicalButton*>(w)) {
        g->setText(caption);
        g->setChecked(e.Value() != 0);
        g->setColours(qcolor(e.BackColor()), qcolor(e.ForeColor()));
        if (const PictureRef& pic = e.Picture())
            g->setPicture(QString::fromStdString(pic->artwork()),
                          QSizeF(pic->width() / kTwipsPerPixel, pic->height() / kTwipsPerPixel));
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        b->setText(caption);
    } else if (auto* p = qobject_cast<QProgressBar*>(w)) {
        p->setRange(static_cast<int>(e.Min()), static_cast<int>(e.Max()));
        p->setValue(static_cast<int>(e.Value()));
    } else if (auto* s = qobject_cast<QScrollBar*>(w)) {
        s->setRange(static_cast<int>(e.Min()), static_cast<int>(e.Max()));
        s->setValue(static_cast<int>(e.Value()));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->clear();
        combo->addItems(caption.split('\n', Qt::SkipEmptyParts));
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        list->clear();
        list->addItems(caption.split('\n', Qt::SkipEmptyParts));
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(caption);
    }
}

// Only a log box keeps its newest lines; it takes the new text on top itself.
void FormWindow::textPrepended(Element& e, std::string_view text) {
    finishBuild();
    auto it = natives_.find(&e);
    auto* log = it == natives_.end() ? nullptr : qobject_cast<LogView*>(it->second);
    if (!log) return elementChanged(e);
    log->prependText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void FormWindow::elementChanged(Element& e) {
    finishBuild();
    if (&e == statusElement_) {
        syncNative(e, status_);
        statusBar()->setVisible(e.Visible());
        return;
    }
    if (auto it = panels_.find(&e); it != panels_.end()) return syncWidget(e, it->second);
    if (auto it = natives_.find(&e); it != natives_.end()) return syncWidget(e, it->second);
    static_cast<PanelWidget*>(containerWidget(e.container()))->paintedChanged(e);
}

void FormWindow::menuChanged(MenuEntry& m) {
    finishBuild();
    if (auto it = actions_.find(&m); it != actions_.end()) syncMenu(m, it->second);
}

double FormWindow::frameHeight() const { return form_.menuBar().empty() ? kFrameHeightWithoutMenu : kFrameHeight; }

QSize FormWindow::pixelSizeFor(double width, double height) const {
    int menu = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    QSize size(std::max(0, int((width - kFrameWidth) / kTwipsPerPixel + 0.5)),
               std::max(0, int((height - frameHeight()) / kTwipsPerPixel + 0.5)));
    // A window whose size the game does not follow grows where its controls would be cut off.
    if (!form_.onResize) {
        QSize controls = controlsSize();
        int status = statusElement_ ? statusBar()->height() : 0;
        if (controls.width() > size.width()) size.setWidth(controls.width() + kControlMargin);
        if (controls.height() + status > size.height()) size.setHeight(controls.height() + kControlMargin + status);
    }
    return size + QSize(0, menu);
}

QSize FormWindow::controlsSize() const {
    // Only the controls count: the player must reach every button, box and list, while painted
    // art may lie beyond the edge on purpose (the version window's rising title and credits).
    QRectF all;
    for (auto& e : form_.elements())
        if (!e->container() && isControl(e->kind()) && e->Visible()) all |= root_->toPixels(e->rect());
    return all.isEmpty() ? QSize() : QSize(int(std::ceil(all.right())), int(std::ceil(all.bottom())));
}

void FormWindow::formChanged(Form& f) {
    finishBuild();
    // Empty means none: not the application's, which Qt would show instead. Qt sends no empty
    // title, falling back to the program's name: a lone space names nothing where no property can
    // be taken off (Wayland), and X11 loses even that below.
    setWindowTitle(f.Caption().empty() ? QStringLiteral(" ") : QString::fromStdString(f.Caption()));
    setWindowIcon(f.Icon() ? iconOf(QString::fromStdString(f.Icon()->artwork())) : QIcon());
    if (f.Caption().empty()) takeAwayName(this);
    if (!f.Icon()) takeAwayIcon(this);
    nameApplication();
    root_->update();
    // Qt takes a window of no width or height off the screen, and with it the keyboard that
    // must bring it back: the smallest asked for is a pixel, and the window system's least is kept.
    QSize want = pixelSizeFor(f.Width(), f.Height()).expandedTo(QSize(1, 1));
    if (size() != want) {
        syncingSize_ = true;
        // A fixed border: only the game changes the size, never the window manager.
        if (f.fixedSize()) {
            setFixedSize(want);
        } else {
            // A maximised window keeps the window system's size, whatever it is asked: the size the game
            // sets (its correction to the standard size) is the window's normal size, and it goes back to it.
            setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
            resize(want);
        }
        syncingSize_ = false;
    }
    if (f.Visible() && !isVisible()) {
        if (f.centred() && !centred_) {
            centred_ = true;
            if (QScreen* s = QGuiApplication::primaryScreen()) {
                QRect area = s->availableGeometry();
                move(area.center() - QPoint(want.width() / 2, want.height() / 2));
            }
        }
        if (!f.showInTaskbar()) keepOutOfTaskBar(this);
        show();
        // Wayland's window is made anew at each showing, with the program's own app id.
        if (named_) velmora::nameApplication(this, named_);
        activateWindow();
    } else if (!f.Visible() && isVisible()) {
        hide();
    }
}

void FormWindow::focusRequested(Form&) {
    finishBuild();
    if (onFocusRequested) onFocusRequested();
    // A minimised window stays where the player put it: activated, the window manager would restore it.
    if (!isVisible() || isMinimized()) return;
    // A box of ours that waits for its answer keeps the keyboard: the window behind it cannot
    // take it (on Wayland the request would become an activation the compositor honours).
    QWidget* modal = QApplication::activeModalWidget();
    if (!isActiveWindow() && (!modal || modal == this)) activateWindow();
    // The menu bar opened from the keyboard is part of this window: the player is in it, and
    // taking the focus from it would close it under the keys that move through it.
    if (menuWidget() && menuWidget()->hasFocus()) return;
    root_->setFocus();
}

// A window with neither caption nor icon (the main window shrunk out of sight) names nothing, not
// even through its application: a task bar would show the game's name and icon for it.
void FormWindow::nameApplication() {
    const std::optional<QString> name =
        form_.Caption().empty() && !form_.Icon() ? std::optional<QString>(QString()) : application_;
    if (name == named_ || (!internalWinId() && !form_.Visible())) return;
    velmora::nameApplication(this, name);
    named_ = name;
}

bool FormWindow::takesKeys() {
    finishBuild();
    return !natives_.empty() || !form_.menuBar().empty();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (detached_) return;
    // Only the main window's size is followed by the game; one shrunk to nothing keeps the
    // model's 0 x 0, whatever the window system allows.
    if (syncingSize_ || app_.ended() || !form_.onResize || form_.shrunk()) return;
    // Qt on Wayland at a scale factor turns the window's frame from device into logical pixels
    // and back whenever the compositor configures it, and can hand the size asked for back a
    // logical pixel larger: nobody asked for that, and the window gets its own size back.
    const QSize asked = pixelSizeFor(form_.Width(), form_.Height());
    if (size() != asked && std::abs(width() - asked.width()) <= 1 && std::abs(height() - asked.height()) <= 1) {
        syncingSize_ = true;
        resize(asked);
        syncingSize_ = false;
        return;
    }
    int menu = menuWidget() ? menuWidget()->height() : 0;
    app_.resize(width() * kTwipsPerPixel + kFrameWidth, (height() - menu) * kTwipsPerPixel + frameHeight());
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (app_.ended() || detached_) {
        event->accept();
        return;
    }
    event->ignore();
    app_.closeBox(form_);
}

}  // namespace velmora
