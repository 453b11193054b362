#include "grades/gradereports.h"

#include "platform/cp932.h"
#include "platform/csv.h"
#include "platform/wholefile.h"

namespace neka::gradereports {

QString listHeading() {
  return QStringLiteral("番号         ") + QStringLiteral("氏名     ") + QStringLiteral("得点      ") +
         QStringLiteral("正解数    ") + QStringLiteral("問題数    ") + QStringLiteral("時間（秒）");
}

QString shortName(const QString& name) {
  const qsizetype blank = name.indexOf(QLatin1Char(' '));
  return blank < 0 ? name : name.left(blank + 1);
}

QString listLine(const SeisekiRecord& rec) {
  return rec.bango + QStringLiteral("   ") + shortName(rec.simei) + rec.tokuten + rec.seikaisu + rec.mondaisu + rec.jikan;
}

ListRun listRun(SeisekiRecord rec, qsizetype count) {
  rec.simei += QLatin1Char(' ');
  return ListRun{listLine(rec), count};
}

QList<ListRun> listRuns(GradeTable& table) {
  QList<ListRun> out{ListRun{listHeading(), 1}};
  // Records that share their texts (every never-written record shares one
  // set) share their line too: a grade file of 99,999 mostly empty records
  // is listed as a few runs of equal lines, not 99,999 lines.
  QString lastName, lastSpaced;
  int built = 0;  // the record whose line ends `out`
  for (int i = 1; i <= table.count(); ++i) {
    if (i > 1 && table.simei[i].isSharedWith(lastName)) {
      table.simei[i] = lastSpaced;
    } else {
      lastName = table.simei[i];
      table.simei[i] += QLatin1Char(' ');
      lastSpaced = table.simei[i];
    }
    if (built > 0 && table.simei[i].isSharedWith(table.simei[built]) && table.bango[i].isSharedWith(table.bango[built]) &&
        table.tokuten[i].isSharedWith(table.tokuten[built]) && table.seikaisu[i].isSharedWith(table.seikaisu[built]) &&
        table.mondaisu[i].isSharedWith(table.mondaisu[built]) && table.jikan[i].isSharedWith(table.jikan[built])) {
      ++out.last().count;
      continue;
    }
    out << ListRun{listLine(SeisekiRecord{table.bango[i], table.simei[i], table.tokuten[i], table.seikaisu[i],
                                          table.mondaisu[i], table.jikan[i]}),
                   1};
    built = i;
  }
  return out;
}

QStringList listLines(GradeTable& table) {
  QStringList out;
  out.reserve(table.count() + 1);
  for (const ListRun& run : listRuns(table))
    for (qsizetype k = 0; k < run.count; ++k) out << run.line;
  return out;
}

QString printTitle() { return QStringLiteral("成績一覧表"); }
QString printSeparator() { return QString(86, QLatin1Char('-')); }

QStringList printLines(const GradeTable& table) {
  QStringList out{printTitle(), printSeparator()};
  const QString four(4, QLatin1Char(' '));
  const QString one(1, QLatin1Char(' '));
  for (int i = 1; i <= table.count(); ++i) {
    out << table.bango[i] + four + table.simei[i] + four + table.tokuten[i] + one + table.seikaisu[i] + one +
               table.mondaisu[i] + one + table.jikan[i];
    out << printSeparator();
  }
  return out;
}

QString csvHeading() {
  return QStringLiteral("番　　号,氏　　名,得点,正解数,問題数,時間（秒）");
}

QString csvValue(const QString& value) {
  QString v = value;
  v.replace(QChar(0), QLatin1Char(' '));
  // Blanks at a value's ends are part of its fixed width and stay unquoted.
  return csv::field(v, csv::EndBlanks::Keep);
}

namespace {

// Calls `line` with each CSV line (heading first), without line ends.  A
// record sharing its texts with the one before gets the same line.
template <typename F>
void forEachCsvLine(const GradeTable& table, F line) {
  line(csvHeading());
  QString lastLine;
  int built = 0;  // the record whose line lastLine is
  for (int i = 1; i <= table.count(); ++i) {
    const bool same = built > 0 && table.bango[i].isSharedWith(table.bango[built]) &&
                      table.simei[i].isSharedWith(table.simei[built]) &&
                      table.tokuten[i].isSharedWith(table.tokuten[built]) &&
                      table.seikaisu[i].isSharedWith(table.seikaisu[built]) &&
                      table.mondaisu[i].isSharedWith(table.mondaisu[built]) && table.jikan[i].isSharedWith(table.jikan[built]);
    if (!same) {
      lastLine = QStringList{csvValue(table.bango[i]),    csvValue(table.simei[i]),    csvValue(table.tokuten[i]),
                             csvValue(table.seikaisu[i]), csvValue(table.mondaisu[i]), csvValue(table.jikan[i])}
                     .join(QLatin1Char(','));
      built = i;
    }
    line(lastLine);
  }
}

// The same as code page 932 bytes with CR LF, encoding a repeated line once.
template <typename F>
void forEachCsvLineBytes(const GradeTable& table, F bytes) {
  QString last;
  QByteArray lastBytes;
  bool first = true;
  forEachCsvLine(table, [&](const QString& line) {
    if (first || !line.isSharedWith(last)) {
      lastBytes = cp932::encode(line) + "\r\n";
      last = line;
      first = false;
    }
    bytes(lastBytes);
  });
}

}  // namespace

QStringList csvLines(const GradeTable& table) {
  QStringList out;
  out.reserve(table.count() + 1);
  forEachCsvLine(table, [&](const QString& line) { out << line; });
  return out;
}

QByteArray csvBytes(const GradeTable& table) {
  QByteArray out;
  forEachCsvLineBytes(table, [&](const QByteArray& line) { out += line; });
  return out;
}

bool writeCsv(const QString& path, const GradeTable& table, QString* error) {
  // Written in pieces: the CSV of a large grade file is never held whole.
  WholeFileWriter file(path);
  bool ok = file.open();
  QByteArray piece;
  constexpr qsizetype kPiece = 64 * 1024;
  piece.reserve(kPiece + 256);
  forEachCsvLineBytes(table, [&](const QByteArray& line) {
    if (!ok) return;
    piece += line;
    if (piece.size() >= kPiece) {
      ok = file.write(piece);
      piece.clear();
    }
  });
  ok = ok && file.write(piece) && file.commit();
  if (!ok && error) *error = file.reason();
  return ok;
}

}  // namespace neka::gradereports
