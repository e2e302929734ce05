/*
 * Shows a log with its newest line on top and paints only the rows that a repaint touches. Index 0
 * of the line store is the newest line, and the scroll bar's value is the index of the top row on
 * the page. A running counter gives each line a serial, the counter minus its index, which stays
 * the same as lines arrive above; the selection is kept in serials for that reason. Mouse and menu
 * actions set the two ends of the selection, which are put in order and clipped to the surviving
 * lines before painting or copying. Whatever changes the lines must refit the scroll bar
 * afterwards.
 */
#include "backends/qt/view/log_view.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// One line as the page shows it: never wrapped.
void layOut(QTextLayout& layout) {
    // Painting and hit testing both lay lines out here, so a click finds the same character
    // positions that were drawn.
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setPosition({0, 0});
    layout.endLayout();
}

}  // namespace

// The log starts with one empty line and never has fewer: front(), back() and the clamp in
// placeAt() rely on it.
LogView::LogView(QWidget* parent) : QAbstractScrollArea(parent), lines_(1) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(1);
    // The entries of a read-only text box's menu, with the keys that do the same while the box has focus.
    copyAction_ = new QAction(QStringLiteral("コピー(&C)"), this);
    copyAction_->setShortcut(QKeySequence::Copy);
    selectAllAction_ = new QAction(QStringLiteral("すべて選択(&A)"), this);
    selectAllAction_->setShortcut(QKeySequence::SelectAll);
    for (QAction* a : {copyAction_, selectAllAction_}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    connect(copyAction_, &QAction::triggered, this, &LogView::copy);
    connect(selectAllAction_, &QAction::triggered, this, &LogView::selectAll);
}

LogView::~LogView() = default;

// Zero or less means no limit. Lines are cut from the back, the oldest ones, so the serials of
// those that remain still hold.
void LogView::setLineLimit(int lines) {
    limit_ = std::size_t(std::max(lines, 0));
    if (limit_ > 0 && lines_.size() > limit_) lines_.resize(limit_);
    fitScrollBar();
    viewport()->update();
}

void LogView::setText(const QString& text) {
    lines_.clear();
    const QStringList pieces = text.split(kLineBreak);
    // Pushed from last to first, so the first piece ends up on top. Under a limit of 2, the text
    // A, B, C keeps A and B, as C is pushed first and drops off the back.
    for (auto line = pieces.rbegin(); line != pieces.rend(); ++line) pushFront(*line);
    // The old ends carry serials of lines that have just been replaced.
    clearSelection();
    fitScrollBar();
    // A held page shows its top; a free one keeps its place.
    if (!isEnabled()) verticalScrollBar()->setValue(0);
    viewport()->update();
}

// The last piece joins the front of the current top line and the others become lines of their own:
// "a", break, "b" put before "c" gives "a" and "bc". Text that ends in a break has an empty last
// piece and leaves the old top line as it was.
void LogView::prependText(const QString& text) {
    if (text.isEmpty()) return;
    const QStringList pieces = text.split(kLineBreak);
    lines_.front().prepend(pieces.back());
    for (auto i = pieces.size() - 1; i-- > 0;) pushFront(pieces[i]);
    const int added = int(pieces.size()) - 1;
    const int was = topRow();
    fitScrollBar();
    if (!isEnabled() || was == 0) {
        verticalScrollBar()->setValue(0);
        // The page follows the newest line: the rows it showed move down, and only the new
        // rows on top (and the old top line, if the text joined it) are painted.
        const int fresh = added + (pieces.back().isEmpty() ? 0 : 1);
        viewport()->scroll(0, added * rowHeight());
        viewport()->update(0, 0, viewport()->width(), kMargin + fresh * rowHeight());
        return;
    }
    // Scrolled back: the lines being read stay where they are while new ones come in above.
    verticalScrollBar()->setValue(was + added);
    viewport()->update();
}

// Counter and store must move together, or every serial would point at the wrong line. Dropping
// the oldest line needs no correction, since serials count from the newest. Callers refit the
// scroll bar and repaint.
void LogView::pushFront(QString line) {
    lines_.push_front(std::move(line));
    ++newest_;
    if (limit_ > 0 && lines_.size() > limit_) lines_.pop_back();
}

int LogView::topRow() const { return verticalScrollBar()->value(); }

// Whole pixels, so that the page can move its rows by copying them.
int LogView::rowHeight() const { return QFontMetrics(font()).lineSpacing(); }

// Counts whole rows only: 100 pixels below the margin with rows of 16 give 6. At least 1, so that
// a tiny page still has a page step.
int LogView::rowsInView() const { return std::max(1, int((viewport()->height() - kMargin) / rowHeight())); }

void LogView::fitScrollBar() {
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(rowsInView());
    // The last value is the one that shows the oldest line at the foot of a full page: 50 lines
    // with 6 in view give 0 to 44. A log shorter than the page cannot scroll.
    bar->setRange(0, std::max(0, int(lines_.size()) - rowsInView()));
}

void LogView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    fitScrollBar();
}

void LogView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // Another font changes the row height, and with it how many rows fit.
    if (event->type() == QEvent::FontChange) fitScrollBar();
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        // Held: back to the newest line, and nothing stays selected that the player cannot change.
        clearSelection();
        verticalScrollBar()->setValue(0);
    }
}

void LogView::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::Text));
    const int height = rowHeight();
    const QRect dirty = event->rect();
    // A repaint that starts inside the top margin would give a negative row. With rows of 16, a
    // strip from 32 to 63 pixels below the margin covers rows 2 and 3.
    const int first = std::max(0, (dirty.top() - kMargin) / height);
    const int last = (dirty.bottom() - kMargin) / height;
    for (int r = first, line = topRow() + first; r <= last && line < int(lines_.size()); ++r, ++line)
        drawRow(p, line, QPointF(kMargin, kMargin + r * height));
}

void LogView::drawRow(QPainter& p, int row, QPointF at) const {
    QTextLayout layout(lines_[std::size_t(row)], font(), viewport());
    layOut(layout);
    QList<QTextLayout::FormatRange> marked;
    const auto [top, bottom] = selection();
    const std::int64_t serial = newest_ - row;
    // Serials fall going down the page, so a selected row lies between the bottom serial and the
    // top one. Equal ends mean nothing is selected.
    if (top != bottom && serial <= top.serial && serial >= bottom.serial) {
        QTextLayout::FormatRange range;
        // Only the first selected row starts at a column and only the last one ends at one; rows
        // between are marked whole. Within a single row, columns 2 and 5 give start 2 and length
        // 3.
        range.start = serial == top.serial ? top.column : 0;
        range.length = (serial == bottom.serial ? bottom.column : int(layout.text().size())) - range.start;
        range.format.setBackground(palette().brush(QPalette::Highlight));
        range.format.setForeground(palette().brush(QPalette::HighlightedText));
        marked.push_back(range);
    }
    layout.draw(&p, at, marked);
}

LogView::Place LogView::placeAt(QPoint pos, QTextLine::CursorPosition between) const {
    // Rounds down rather than towards zero, so a point just above the first row counts as row -1,
    // not 0. That lets a drag past the top edge reach the line above; the clamp then keeps the row
    // within the log.
    const int shown = int(std::floor(double(pos.y() - kMargin) / rowHeight()));
    const int row = std::clamp(topRow() + shown, 0, int(lines_.size()) - 1);
    QTextLayout layout(lines_[std::size_t(row)], font(), viewport());
    layOut(layout);
    return {newest_ - row, layout.lineAt(0).xToCursor(pos.x() - kMargin, between)};
}

// Returns the end nearer the page's top first, whichever way the mouse was dragged. Two equal
// places stand for no selection.
std::pair<LogView::Place, LogView::Place> LogView::selection() const {
    auto higher = [](const Place& a, const Place& b) {
        return a.serial > b.serial || (a.serial == b.serial && a.column < b.column);
    };
    auto [top, bottom] = higher(cursor_, anchor_) ? std::pair(cursor_, anchor_) : std::pair(anchor_, cursor_);
    // Lines that left the bottom leave the selection with them.
    const std::int64_t oldest = newest_ - std::int64_t(lines_.size()) + 1;
    if (top.serial < oldest) return {};
    if (bottom.serial < oldest) bottom = {oldest, int(lines_.back().size())};
    return {top, bottom};
}

QString LogView::selectedText() const {
    const auto [top, bottom] = selection();
    if (top == bottom) return {};
    QStringList pieces;
    for (std::int64_t serial = top.serial; serial >= bottom.serial; --serial) {
        // The serial turned back into an index; the clipping in selection() keeps it within the
        // store.
        const QString& line = lines_[std::size_t(newest_ - serial)];
        const int from = serial == top.serial ? top.column : 0;
        const int to = serial == bottom.serial ? bottom.column : int(line.size());
        pieces << line.mid(from, to - from);
    }
    return pieces.join('\n');
}

// Also ends a drag in progress, so later mouse moves do nothing until the next press.
void LogView::clearSelection() {
    anchor_ = cursor_ = {};
    selecting_ = false;
    viewport()->update();
}

// With nothing selected, the clipboard keeps what it holds.
void LogView::copy() const {
    if (const QString text = selectedText(); !text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

// Refused while disabled, in step with changeEvent(), which clears the selection at that moment.
// The ends are the start of the newest line and the end of the oldest.
void LogView::selectAll() {
    if (!isEnabled()) return;
    anchor_ = {newest_, 0};
    cursor_ = {newest_ - std::int64_t(lines_.size()) + 1, int(lines_.back().size())};
    offerSelection();
    viewport()->update();
}

// The X11 way: what is selected can be pasted with the middle button elsewhere.
void LogView::offerSelection() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (const QString text = selectedText(); clipboard->supportsSelection() && !text.isEmpty())
        clipboard->setText(text, QClipboard::Selection);
}

void LogView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    const Place at = placeAt(event->position().toPoint());
    // With Shift the old anchor stays and the selection stretches to the click. A plain click puts
    // both ends in one place, which empties it.
    if (!(event->modifiers() & Qt::ShiftModifier)) anchor_ = at;
    cursor_ = at;
    selecting_ = true;
    viewport()->update();
}

void LogView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseDoubleClickEvent(event);
    // The word under the pointer.
    const Place at = placeAt(event->position().toPoint(), QTextLine::CursorOnCharacter);
    const QString& line = lines_[std::size_t(newest_ - at.serial)];
    // Past the end of the line, or on an empty one, there is no character and so no word to take.
    if (at.column >= line.size()) return;
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, line);
    words.setPosition(at.column);
    const int from = words.isAtBoundary() ? at.column : int(words.toPreviousBoundary());
    // Looking for the previous boundary moved the finder, so it is set back before searching
    // forward. In "go north", column 5 gives 3 and 8, which selects "north".
    words.setPosition(at.column);
    const qsizetype to = words.toNextBoundary();
    anchor_ = {at.serial, from};
    cursor_ = {at.serial, to < 0 ? int(line.size()) : int(to)};
    // Keeps the word as it is if the mouse moves before the button is let go.
    selecting_ = false;
    offerSelection();
    viewport()->update();
}

void LogView::mouseMoveEvent(QMouseEvent* event) {
    if (!selecting_) return;
    const QPoint pos = event->position().toPoint();
    // Dragging past the page's top or bottom edge scrolls on.
    if (pos.y() < 0) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (pos.y() >= viewport()->height()) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Read after the scrolling, since the place depends on which row is now on top.
    cursor_ = placeAt(pos);
    viewport()->update();
}

void LogView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !selecting_) return QAbstractScrollArea::mouseReleaseEvent(event);
    selecting_ = false;
    // Offered once the drag is over, not on every move.
    offerSelection();
}

void LogView::contextMenuEvent(QContextMenuEvent* event) {
    copyAction_->setEnabled(!selectedText().isEmpty());
    QMenu menu(this);
    menu.addAction(copyAction_);
    menu.addSeparator();
    menu.addAction(selectAllAction_);
    menu.exec(event->globalPos());
    // Enabled again whatever the selection: a disabled action ignores its shortcut, and nothing
    // else would turn it back on when text is selected later.
    copyAction_->setEnabled(true);
}

}  // namespace velmora
