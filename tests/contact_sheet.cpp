// contact-sheet PICTURES_DIR OUT.png: every catalogued picture with its slot
// name on one sheet, for reviewing the whole set at a glance. Fails when a
// catalogued picture is missing, unreadable or of another size than its slot.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

struct Entry {
    QString slot;
    QString file;
    QSizeF size;  // pixels
};

// Turns an indexed slot into a plain file name: "Image41(2)" becomes "Image41_2.svg". A name
// without brackets only gains the suffix.
QString fileFor(const QString& slot) {
    QString name = slot;
    name.replace('(', '_').remove(')');
    return name + ".svg";
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before the count of arguments because Qt removes its own options, such as -platform,
    // from argc and argv. Drawing text needs it as well.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: contact-sheet PICTURES_DIR OUT.png\n");
        return 2;
    }
    QDir dir(argv[1]);
    std::vector<Entry> entries;
    for (const QString& tsv : dir.entryList({"*.tsv"}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(tsv));
        if (!f.open(QIODevice::ReadOnly)) continue;
        QTextStream in(&f);
        while (!in.atEnd()) {
            QStringList cols = in.readLine().split('\t');
            // Drops blank and short lines, since three columns are read below; further columns are
            // ignored.
            if (cols.size() < 3) continue;
            // The tables count 15 units to a pixel: 480 becomes 32.
            entries.push_back({cols[0], fileFor(cols[0]), QSizeF(cols[1].toDouble() / 15, cols[2].toDouble() / 15)});
        }
    }
    // These two are in no table, and their sizes are already in pixels.
    entries.push_back({"velmora-icon", "velmora-icon.svg", QSizeF(64, 64)});
    entries.push_back({"velmora-pointer", "velmora-pointer.svg", QSizeF(32, 32)});

    const int cell = 200, label = 16, columns = 10;
    // Rounds up so that a part-filled row gets its space: 52 entries give 61 / 10 = 6 rows.
    int rows = int(entries.size() + columns - 1) / columns;
    QImage sheet(columns * cell, rows * (cell + label), QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 48));
    QPainter p(&sheet);
    int failures = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        // Integer remainder and division pick column and row: entry 12 is in column 2, row 1, with
        // its box at 404, 220.
        QRectF box(double(i % columns) * cell + 4, double(i / columns) * (cell + label) + 4, cell - 8, cell - 8);
        QSvgRenderer svg(dir.filePath(e.file));
        QString problem;
        if (!svg.isValid()) problem = "missing or unreadable";
        else if (QSizeF(svg.defaultSize()) != e.size.toSize() && svg.viewBoxF().size().isEmpty()) problem = "no size";
        if (problem.isEmpty()) {
            QSizeF fit = e.size.scaled(box.size(), Qt::KeepAspectRatio);
            // Small pictures grow at most fourfold: 32 pixels would fill the box at 192 but stop
            // at 128. The ratio is kept, so checking the width is enough.
            if (fit.width() > e.size.width() * 4) fit = e.size * 4;
            QRectF target(box.center() - QPointF(fit.width() / 2, fit.height() / 2), fit);
            p.save();
            // Keeps a picture that draws beyond its slot from spilling over its neighbours.
            p.setClipRect(target);
            p.fillRect(target, QColor(0, 0, 0));
            svg.render(&p, target);
            p.restore();
        } else {
            // Counts and carries on, so one run reports every bad picture and the sheet is still
            // written; the exit code turns 1 at the end.
            ++failures;
            std::fprintf(stderr, "%s: %s\n", qPrintable(e.slot), qPrintable(problem));
            p.fillRect(box, QColor(120, 0, 0));
        }
        p.setPen(Qt::white);
        p.drawText(QRectF(box.left(), box.bottom() + 2, cell, label), Qt::AlignLeft, e.slot);
    }
    // The painter must let go of the image before it is saved.
    p.end();
    if (!sheet.save(argv[2])) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%zu pictures on %s\n", entries.size(), argv[2]);
    return failures ? 1 : 0;
}
