#pragma once
// The event log's box: a read-only page of lines, the newest on top. It keeps
// its lines itself and paints only the rows in view, so a new line on top
// costs the same however many lines the box holds. Free (enabled), the player
// scrolls back, selects with the mouse and copies; held (disabled), the box
// shows its top and takes no input.
#include <QAbstractScrollArea>
#include <QTextLine>

#include <cstdint>
#include <deque>
#include <utility>

class QAction;

namespace velmora {

class LogView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit LogView(QWidget* parent = nullptr);
    ~LogView() override;

    // The most lines the box keeps; the oldest go first.
    void setLineLimit(int lines);
    // A whole new text, lines separated by CR LF, the newest first.
    void setText(const QString& text);
    // Text put on top: each line break ends a new line, and what follows the
    // last one joins the line that was on top.
    void prependText(const QString& text);

    // Line i from the top, 0 being the newest.
    const std::deque<QString>& lines() const { return lines_; }
    // The line shown in the top row.
    int topRow() const;
    // The rows the page shows whole.
    int rowsInView() const;
    QString selectedText() const;

    // Where a row's text begins, in the viewport: the frame of a text page around it.
    static constexpr int kMargin = 4;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // A place in the text that stays with its line while lines come and go:
    // the line's serial number (the newest line has the highest) and a column.
    struct Place {
        std::int64_t serial = 0;
        int column = 0;
        bool operator==(const Place&) const = default;
    };

    void pushFront(QString line);
    void fitScrollBar();
    int rowHeight() const;
    Place placeAt(QPoint viewportPos, QTextLine::CursorPosition = QTextLine::CursorBetweenCharacters) const;
    // The selection from its top to its bottom, within the lines still kept; empty: none.
    std::pair<Place, Place> selection() const;
    void clearSelection();
    void copy() const;
    void offerSelection() const;
    void selectAll();
    void drawRow(QPainter& p, int row, QPointF at) const;

    std::deque<QString> lines_;
    std::size_t limit_ = 0;
    std::int64_t newest_ = 0;  // the serial of lines_[0]
    Place anchor_, cursor_;
    bool selecting_ = false;
    QAction* copyAction_;
    QAction* selectAllAction_;
};

}  // namespace velmora
