#include "questionbank/questioncsv.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSaveFile>
#include <QStringDecoder>

#include "platform/cp932.h"

namespace neka::questioncsv {
namespace {

constexpr int kLen = MondaiRecord::kRecordLength;
constexpr QChar kReplacement(0xFFFD);

QStringList recordFields(const MondaiRecord& r) {
  return {r.mondaibango, r.mondaibun, r.kaitou, r.betukaitou, r.kaisetu, r.zukeifile};
}

bool isLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// Line of position `pos` inside a field that starts on `firstLine`.
int lineWithin(const QString& field, qsizetype pos, int firstLine) {
  int line = firstLine;
  for (qsizetype i = 0; i < pos && i < field.size(); ++i) {
    if (field[i] == QLatin1Char('\n') ||
        (field[i] == QLatin1Char('\r') && (i + 1 >= field.size() || field[i + 1] != QLatin1Char('\n'))))
      ++line;
  }
  return line;
}

// Position of the first character code page 932 cannot hold, or -1.
qsizetype firstUnencodable(const QString& text) {
  if (cp932::decode(cp932::encode(text)) == text) return -1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const QString one = text.mid(i, n);
    if (cp932::decode(cp932::encode(one)) != one) return i;
    i += n - 1;
  }
  return -1;
}

QString describeChar(const QString& text, qsizetype i) {
  const char32_t code = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()
                            ? QChar::surrogateToUcs4(text[i], text[i + 1])
                            : char32_t(text[i].unicode());
  const QString hex = QStringLiteral("U+%1").arg(qulonglong(code), 4, 16, QLatin1Char('0')).toUpper();
  if (code < 0x20 || (code >= 0xD800 && code <= 0xDFFF)) return hex;
  return QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(&code, 1), hex);
}

// "1-3, 7, 9-10"
QString ranges(const QList<qint64>& numbers) {
  QStringList parts;
  for (qsizetype i = 0; i < numbers.size();) {
    qsizetype j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    parts << (j == i ? QString::number(numbers[i]) : QStringLiteral("%1-%2").arg(numbers[i]).arg(numbers[j]));
    i = j + 1;
  }
  return parts.join(QStringLiteral(", "));
}

bool writeAll(QIODevice& out, const QByteArray& bytes) { return out.write(bytes) == bytes.size(); }

}  // namespace

const QStringList& columns() {
  static const QStringList c{QStringLiteral("record"),     QStringLiteral("mondaibango"), QStringLiteral("mondaibun"),
                             QStringLiteral("kaitou"),     QStringLiteral("betukaitou"),  QStringLiteral("kaisetu"),
                             QStringLiteral("zukeifile")};
  return c;
}

QString InputError::toString() const {
  QString where = QStringLiteral("line %1").arg(line);
  if (column > 0) {
    where += QStringLiteral(", column %1").arg(column);
    if (column <= columns().size()) where += QStringLiteral(" (%1)").arg(columns()[column - 1]);
  }
  return where + QStringLiteral(": ") + message;
}

std::optional<InputError> parseCsv(const QString& text, QList<CsvRow>& rows) {
  rows.clear();
  const qsizetype n = text.size();
  qsizetype i = 0;
  int line = 1;
  // Consumes one line break at i (CR LF, LF or CR).
  auto takeLineBreak = [&] {
    if (text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
    ++i;
    ++line;
  };
  auto skipEmptyLines = [&] {
    while (i < n && isLineBreak(text[i])) takeLineBreak();
  };

  skipEmptyLines();
  if (i >= n) return std::nullopt;
  CsvRow row;
  for (;;) {
    const int column = int(row.fields.size()) + 1;
    const int fieldLine = line;
    QString field;
    if (i < n && text[i] == QLatin1Char('"')) {
      ++i;
      for (;;) {
        if (i >= n) return InputError{fieldLine, column, QStringLiteral("the quoted field is never closed")};
        const QChar c = text[i];
        if (c == QLatin1Char('"')) {
          if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
            field += c;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && (i + 1 >= n || text[i + 1] != QLatin1Char('\n'))))
          ++line;
        field += c;
        ++i;
      }
      if (i < n && text[i] != QLatin1Char(',') && !isLineBreak(text[i]))
        return InputError{line, column, QStringLiteral("unexpected text after the closing quote of a field")};
    } else {
      const qsizetype start = i;
      while (i < n && text[i] != QLatin1Char(',') && !isLineBreak(text[i])) {
        if (text[i] == QLatin1Char('"'))
          return InputError{line, column, QStringLiteral("a quote inside a field must be in a quoted field, doubled")};
        ++i;
      }
      field = text.mid(start, i - start);
    }
    row.fields << field;
    row.lines << fieldLine;
    if (i >= n) {
      rows << row;
      break;
    }
    if (text[i] == QLatin1Char(',')) {
      ++i;
      continue;  // a comma at the very end still opens an (empty) field
    }
    takeLineBreak();
    rows << row;
    row = {};
    skipEmptyLines();
    if (i >= n) break;
  }
  return std::nullopt;
}

QString csvField(const QString& text) {
  const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                     text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) ||
                     text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '));
  if (!quote) return text;
  QString q = text;
  q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + q + QLatin1Char('"');
}

QString trimFill(const QString& field) {
  qsizetype end = field.size();
  while (end > 0 && (field[end - 1] == QLatin1Char(' ') || field[end - 1] == QChar(0))) --end;
  return field.left(end);
}

bool isGapRecord(const char* data, qsizetype size) {
  for (qsizetype i = 0; i < size; ++i)
    if (data[i] != 0) return false;
  return true;
}

int undecodableCount(const QString& text) { return int(text.count(kReplacement)); }

bool exportCsv(QIODevice& in, QIODevice& out, ExportSummary& summary, QString& error) {
  summary = {};
  QByteArray block;
  block.reserve(64 * 1024);
  block += columns().join(QLatin1Char(',')).toUtf8() + "\r\n";
  for (;;) {
    const QByteArray rec = in.read(kLen);
    if (rec.size() < kLen) {
      summary.trailingBytes = rec.size();
      break;
    }
    const qint64 r = ++summary.records;
    if (isGapRecord(rec.constData(), rec.size())) continue;
    const QStringList fields = recordFields(MondaiRecord::fromBytes(rec));
    QString line = QString::number(r);
    for (int f = 0; f < fields.size(); ++f) {
      if (const int bad = undecodableCount(fields[f]))
        summary.warnings << QStringLiteral("record %1, %2: %3 undecodable byte sequence(s), written as U+FFFD")
                                .arg(r)
                                .arg(columns()[f + 1])
                                .arg(bad);
      QString value = trimFill(fields[f]);
      // A blank figure stays blank on import only when it is not empty.
      if (f == 5 && value.isEmpty()) value = QStringLiteral(" ");
      line += QLatin1Char(',') + csvField(value);
    }
    block += line.toUtf8() + "\r\n";
    ++summary.exported;
    if (block.size() >= 60 * 1024) {
      if (!writeAll(out, block)) {
        error = out.errorString();
        return false;
      }
      block.clear();
    }
  }
  if (summary.trailingBytes > 0)
    summary.warnings << QStringLiteral("%1 bytes after record %2 are not a whole record and were left out")
                            .arg(summary.trailingBytes)
                            .arg(summary.records);
  if (!writeAll(out, block)) {
    error = out.errorString();
    return false;
  }
  return true;
}

QByteArray exportBytes(const QByteArray& fileBytes, ExportSummary* summary) {
  QByteArray copy = fileBytes;
  QBuffer in(&copy);
  in.open(QIODevice::ReadOnly);
  QByteArray csv;
  QBuffer out(&csv);
  out.open(QIODevice::WriteOnly);
  ExportSummary s;
  QString error;
  exportCsv(in, out, s, error);
  if (summary) *summary = s;
  return csv;
}

std::optional<InputError> importBytes(const QByteArray& csv, QByteArray& fileBytes) {
  fileBytes.clear();
  QByteArray data = csv;
  if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder(data);
  const bool badUtf8 = decoder.hasError();

  QList<CsvRow> rows;
  if (auto e = parseCsv(text, rows)) return e;
  const QStringList& cols = columns();
  const QString expected = cols.join(QLatin1Char(','));
  if (rows.isEmpty()) return InputError{1, 0, QStringLiteral("no header line; expected \"%1\"").arg(expected)};
  const CsvRow& header = rows.first();
  for (int c = 0; c < cols.size() || c < header.fields.size(); ++c) {
    if (c >= header.fields.size())
      return InputError{header.lines.last(), c + 1,
                        QStringLiteral("the header ends early; expected \"%1\"").arg(expected)};
    if (c >= cols.size() || header.fields[c] != cols[c])
      return InputError{header.lines[c], c + 1,
                        QStringLiteral("unexpected column name \"%1\"; expected \"%2\"").arg(header.fields[c], expected)};
  }

  QMap<int, QByteArray> records;
  QHash<int, int> lineOfRecord;
  for (qsizetype ri = 1; ri < rows.size(); ++ri) {
    const CsvRow& row = rows[ri];
    const int rowLine = row.lines.first();
    if (row.fields.size() != cols.size()) {
      const int column = int(std::min(row.fields.size(), cols.size())) + 1;
      const int line = row.fields.size() > cols.size() ? row.lines[cols.size()] : row.lines.last();
      return InputError{line, column,
                        QStringLiteral("the line has %1 fields; expected %2").arg(row.fields.size()).arg(cols.size())};
    }
    // Record number.
    const QString num = row.fields[0].trimmed();
    bool ok = !num.isEmpty();
    for (QChar ch : num) ok = ok && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    const int record = ok && num.size() <= 6 ? num.toInt() : 0;
    if (record < 1 || record > kMaxRecord)
      return InputError{rowLine, 1,
                        QStringLiteral("\"%1\" is not a record number from 1 to %2").arg(row.fields[0]).arg(kMaxRecord)};
    if (lineOfRecord.contains(record))
      return InputError{rowLine, 1,
                        QStringLiteral("record %1 was already given on line %2").arg(record).arg(lineOfRecord[record])};
    lineOfRecord.insert(record, rowLine);

    // Text fields.
    MondaiRecord r;
    QString* targets[] = {&r.mondaibango, &r.mondaibun, &r.kaitou, &r.betukaitou, &r.kaisetu, &r.zukeifile};
    for (int f = 0; f < 6; ++f) {
      const QString& value = row.fields[f + 1];
      const int column = f + 2;
      const qsizetype bad = firstUnencodable(value);
      if (bad >= 0) {
        const int line = lineWithin(value, bad, row.lines[f + 1]);
        if (badUtf8 && value[bad] == kReplacement)
          return InputError{line, column, QStringLiteral("bytes that are not UTF-8")};
        return InputError{line, column,
                          QStringLiteral("character %1 cannot be written in code page 932").arg(describeChar(value, bad))};
      }
      const qsizetype bytes = cp932::encode(value).size();
      const int width = MondaiRecord::kWidths[f];
      if (bytes > width)
        return InputError{row.lines[f + 1], column,
                          QStringLiteral("the text takes %1 bytes in code page 932; the field holds %2")
                              .arg(bytes)
                              .arg(width)};
      *targets[f] = value;
    }
    if (r.zukeifile.isEmpty()) r.zukeifile = QStringLiteral("clrt.jpg");
    records.insert(record, r.toBytes());
  }

  if (!records.isEmpty()) {
    fileBytes = QByteArray(qsizetype(records.lastKey()) * kLen, '\0');
    for (auto it = records.cbegin(); it != records.cend(); ++it)
      memcpy(fileBytes.data() + qsizetype(it.key() - 1) * kLen, it.value().constData(), kLen);
  }
  return std::nullopt;
}

bool writeWhole(const QString& path, const QByteArray& fileBytes, QString& error) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) {
    error = f.errorString();
    return false;
  }
  if (f.write(fileBytes) != fileBytes.size()) {
    error = f.errorString();
    f.cancelWriting();
    return false;
  }
  if (!f.commit()) {
    error = f.errorString();
    return false;
  }
  return true;
}

CheckReport checkQuestions(QIODevice& in, const QString& figureFolder) {
  CheckReport report;
  QMap<QString, QList<qint64>> figures;  // name -> records naming it
  QList<qint64> gaps;
  for (;;) {
    const QByteArray rec = in.read(kLen);
    if (rec.size() < kLen) {
      report.trailingBytes = rec.size();
      break;
    }
    const qint64 r = ++report.records;
    if (isGapRecord(rec.constData(), rec.size())) {
      gaps << r;
      continue;
    }
    const QStringList fields = recordFields(MondaiRecord::fromBytes(rec));
    for (int f = 0; f < fields.size(); ++f)
      if (const int bad = undecodableCount(fields[f]))
        report.problems << QStringLiteral("record %1, %2: %3 undecodable byte sequence(s)")
                               .arg(r)
                               .arg(columns()[f + 1])
                               .arg(bad);
    const QString figure = trimFill(fields[5]);
    if (!figure.trimmed().isEmpty()) figures[figure] << r;
  }

  if (report.records == 0 && report.trailingBytes == 0) report.problems << QStringLiteral("the file holds no records");
  if (report.trailingBytes > 0)
    report.problems << QStringLiteral("%1 bytes after record %2 are not a whole record")
                           .arg(report.trailingBytes)
                           .arg(report.records);
  if (report.records > kStudyRecords)
    report.problems << QStringLiteral("records %1-%2 are past the %3 the study screen can hold")
                           .arg(kStudyRecords + 1)
                           .arg(report.records)
                           .arg(kStudyRecords);
  const QDir dir(figureFolder);
  QStringList present;  // listed once, for the letter-case hint
  bool listed = false;
  for (auto it = figures.cbegin(); it != figures.cend(); ++it) {
    const QString& name = it.key();
    // A NUL can be in no file name; asking the file system about one is an error of its own.
    const bool possible = !name.contains(QChar(0));
    if (possible && QFileInfo(dir.filePath(name)).isFile()) continue;
    QString message = QStringLiteral("figure file \"%1\" is missing beside the file (record %2)").arg(name, ranges(it.value()));
    if (possible) {
      if (!listed) {
        present = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        listed = true;
      }
      for (const QString& other : std::as_const(present))
        if (other.compare(name, Qt::CaseInsensitive) == 0) {
          message += QStringLiteral("; \"%1\" differs only in letter case").arg(other);
          break;
        }
    }
    report.problems << message;
  }
  if (!gaps.isEmpty())
    report.notes << QStringLiteral("record %1 never written (zero bytes; read as empty fields)").arg(ranges(gaps));
  return report;
}

// ---------------------------------------------------------------------------
// Command line

namespace {

const char kUsage[] =
    "Usage: neka-tool export FILE.nek [-o OUT.csv]\n"
    "       neka-tool import IN.csv OUT.nek\n"
    "       neka-tool check FILE.nek...\n"
    "       neka-tool --help\n";

const char kHelp[] =
    "Works with NEKA question files (.nek) from the command line.\n"
    "\n"
    "Commands:\n"
    "  export FILE.nek [-o OUT.csv]\n"
    "      Write the records as UTF-8 CSV to standard output, or to OUT.csv.\n"
    "  import IN.csv OUT.nek\n"
    "      Write a question file from such a CSV (IN.csv may be - for standard\n"
    "      input).  OUT.nek is replaced whole, and only when all of IN.csv was\n"
    "      accepted.\n"
    "  check FILE.nek...\n"
    "      Report the record count and any problems: a trailing piece that is\n"
    "      not a whole record, undecodable bytes, records past the 199 the study\n"
    "      screen can hold, figure files missing beside the question file.\n"
    "\n"
    "CSV layout (RFC 4180; one header line, then one line per record):\n"
    "  record,mondaibango,mondaibun,kaitou,betukaitou,kaisetu,zukeifile\n"
    "  record is the record number (1 to 32767).  Fields are written without\n"
    "  their trailing spaces; line breaks inside a field stay inside quotes.\n"
    "  On import each field must fit its width in code page 932 bytes\n"
    "  (mondaibango 10, mondaibun 800, kaitou 50, betukaitou 50, kaisetu 300,\n"
    "  zukeifile 40).  An empty zukeifile becomes \"clrt.jpg\"; a single space\n"
    "  keeps it blank (export writes blank figure fields that way).  Records\n"
    "  never written (all zero bytes) are not exported, and records not named\n"
    "  in the CSV are written as zero bytes.\n"
    "\n"
    "Exit status: 0 ok, 1 a problem was found or the input was refused,\n"
    "2 wrong usage.\n";

struct Out {
  QIODevice& out;
  QIODevice& err;
  void print(const QString& s) { out.write(s.toUtf8()); }
  void message(const QString& s) { err.write((QStringLiteral("neka-tool: ") + s + QLatin1Char('\n')).toUtf8()); }
  int usage(const QString& why) {
    message(why);
    err.write(kUsage);
    err.write("Try 'neka-tool --help' for more information.\n");
    return 2;
  }
};

// Splits arguments into positionals and the value of -o/--output.
bool splitArgs(const QStringList& args, bool allowOutput, QStringList& positional, QString& output, QString& why) {
  bool onlyPositional = false;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (onlyPositional || a == QLatin1String("-") || !a.startsWith(QLatin1Char('-'))) {
      positional << a;
    } else if (a == QLatin1String("--")) {
      onlyPositional = true;
    } else if (allowOutput && (a == QLatin1String("-o") || a == QLatin1String("--output"))) {
      if (i + 1 >= args.size()) {
        why = QStringLiteral("option %1 needs a file name").arg(a);
        return false;
      }
      output = args[++i];
    } else if (allowOutput && a.startsWith(QLatin1String("--output="))) {
      output = a.mid(9);
    } else {
      why = QStringLiteral("unknown option '%1'").arg(a);
      return false;
    }
  }
  return true;
}

bool openQuestionFile(QFile& f, Out& io) {
  const QFileInfo fi(f.fileName());
  if (fi.isDir()) {
    io.message(QStringLiteral("%1: is a folder").arg(f.fileName()));
    return false;
  }
  if (!f.open(QIODevice::ReadOnly)) {
    io.message(QStringLiteral("%1: %2").arg(f.fileName(), fi.exists() ? f.errorString() : QStringLiteral("no such file")));
    return false;
  }
  return true;
}

int runExport(const QStringList& args, Out& io) {
  QStringList pos;
  QString output, why;
  if (!splitArgs(args, true, pos, output, why)) return io.usage(why);
  if (pos.size() != 1) return io.usage(QStringLiteral("export takes one question file"));
  QFile in(pos[0]);
  if (!openQuestionFile(in, io)) return 1;
  ExportSummary summary;
  QString error;
  if (output.isEmpty() || output == QLatin1String("-")) {
    if (!exportCsv(in, io.out, summary, error)) {
      io.message(QStringLiteral("cannot write the CSV: %1").arg(error));
      return 1;
    }
  } else {
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly)) {
      io.message(QStringLiteral("%1: %2").arg(output, out.errorString()));
      return 1;
    }
    if (!exportCsv(in, out, summary, error) || !out.commit()) {
      io.message(QStringLiteral("%1: %2").arg(output, error.isEmpty() ? out.errorString() : error));
      return 1;
    }
  }
  for (const QString& w : summary.warnings) io.message(QStringLiteral("%1: warning: %2").arg(pos[0], w));
  return 0;
}

int runImport(const QStringList& args, Out& io) {
  QStringList pos;
  QString output, why;
  if (!splitArgs(args, false, pos, output, why)) return io.usage(why);
  if (pos.size() != 2) return io.usage(QStringLiteral("import takes a CSV file and a question file"));
  const QString& csvPath = pos[0];
  const QString& outPath = pos[1];
  QFile in(csvPath);
  QByteArray csv;
  if (csvPath == QLatin1String("-")) {
    if (!in.open(stdin, QIODevice::ReadOnly)) {
      io.message(QStringLiteral("cannot read standard input"));
      return 1;
    }
    csv = in.readAll();
  } else {
    if (!openQuestionFile(in, io)) return 1;
    csv = in.readAll();
  }
  QByteArray bytes;
  if (const auto e = importBytes(csv, bytes)) {
    io.message(QStringLiteral("%1: %2").arg(csvPath, e->toString()));
    io.message(QStringLiteral("%1 was not written").arg(outPath));
    return 1;
  }
  if (QFileInfo(outPath).isDir()) {
    io.message(QStringLiteral("%1: is a folder").arg(outPath));
    return 1;
  }
  QString error;
  if (!writeWhole(outPath, bytes, error)) {
    io.message(QStringLiteral("%1: %2").arg(outPath, error));
    return 1;
  }
  return 0;
}

int runCheck(const QStringList& args, Out& io) {
  QStringList pos;
  QString output, why;
  if (!splitArgs(args, false, pos, output, why)) return io.usage(why);
  if (pos.isEmpty()) return io.usage(QStringLiteral("check takes a question file"));
  int status = 0;
  for (const QString& path : pos) {
    QFile in(path);
    if (!openQuestionFile(in, io)) {
      status = 1;
      continue;
    }
    const CheckReport report = checkQuestions(in, QFileInfo(path).absolutePath());
    QString text = QStringLiteral("%1: %2 record%3\n").arg(path).arg(report.records).arg(report.records == 1 ? "" : "s");
    for (const QString& p : report.problems) text += QStringLiteral("%1: problem: %2\n").arg(path, p);
    for (const QString& n : report.notes) text += QStringLiteral("%1: note: %2\n").arg(path, n);
    if (report.problems.isEmpty())
      text += QStringLiteral("%1: no problems found\n").arg(path);
    else
      text += QStringLiteral("%1: %2 problem%3 found\n")
                  .arg(path)
                  .arg(report.problems.size())
                  .arg(report.problems.size() == 1 ? "" : "s");
    io.print(text);
    if (!report.problems.isEmpty()) status = 1;
  }
  return status;
}

}  // namespace

int runTool(const QStringList& args, QIODevice& out, QIODevice& err) {
  Out io{out, err};
  if (args.isEmpty()) return io.usage(QStringLiteral("no command given"));
  const QString& command = args.first();
  if (command == QLatin1String("-h") || command == QLatin1String("--help") || command == QLatin1String("help")) {
    out.write(kUsage);
    out.write("\n");
    out.write(kHelp);
    return 0;
  }
  const QStringList rest = args.mid(1);
  if (rest.contains(QLatin1String("-h")) || rest.contains(QLatin1String("--help"))) {
    out.write(kUsage);
    out.write("\n");
    out.write(kHelp);
    return 0;
  }
  if (command == QLatin1String("export")) return runExport(rest, io);
  if (command == QLatin1String("import")) return runImport(rest, io);
  if (command == QLatin1String("check")) return runCheck(rest, io);
  return io.usage(QStringLiteral("unknown command '%1'").arg(command));
}

}  // namespace neka::questioncsv
