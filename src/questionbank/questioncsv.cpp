/*
 * Converts question files, which are runs of 1250-byte records, to and from CSV, and checks them.
 * Export numbers each record by its place, skips all-zero gap records, and warns about undecodable
 * bytes and a short tail. Import decodes the CSV bytes and maps header names to fields. It numbers
 * rows from a record column or in order, checks each value against code page 932 and its field
 * width, and lays records out by number with zero bytes in the gaps. The first problem ends import
 * with an InputError. checkQuestions reports similar issues plus missing figure files.
 */
#include "questionbank/questioncsv.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QStringDecoder>

#include "platform/cp932.h"
#include "platform/csv.h"

namespace neka::questioncsv {
namespace {

constexpr int kLen = MondaiRecord::kRecordLength;
constexpr QChar kReplacement(0xFFFD);

// Column indexes into columns() / japaneseColumns().
enum Column { kRecord = 0, kBango, kBun, kKaitou, kBetukaitou, kKaisetu, kZukei, kColumnCount };

QStringList recordFields(const MondaiRecord& r) {
  return {r.mondaibango, r.mondaibun, r.kaitou, r.betukaitou, r.kaisetu, r.zukeifile};
}

// Position of the first character code page 932 cannot hold, or -1.
qsizetype firstUnencodable(const QString& text) {
  // If a round trip through code page 932 returns the text unchanged, every character fits. Only
  // otherwise is each character tried, with a surrogate pair as one unit. The returned position
  // counts UTF-16 code units.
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
  // Control characters and lone surrogates get only their code, since they cannot be shown; other
  // characters also appear quoted. Example: U+1F600 has five hex digits, so the width of 4 adds no
  // padding, while code 0x9 gives "U+0009".
  if (code < 0x20 || (code >= 0xD800 && code <= 0xDFFF)) return hex;
  return QStringLiteral("「%1」（%2）").arg(QString::fromUcs4(&code, 1), hex);
}

// "1-3, 7, 9-10"
QString ranges(const QList<qint64>& numbers) {
  QStringList parts;
  for (qsizetype i = 0; i < numbers.size();) {
    // Extends j over a run of consecutive numbers, so runs form only in ascending input. The
    // record lists collected in checkQuestions are ascending.
    qsizetype j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    parts << (j == i ? QString::number(numbers[i]) : QStringLiteral("%1-%2").arg(numbers[i]).arg(numbers[j]));
    i = j + 1;
  }
  return parts.join(QStringLiteral(", "));
}

// The column a header name stands for, or -1.
int columnOf(const QString& name) {
  const QString n = name.trimmed();
  // English names match in any letter case, Japanese names only exactly, both after trimming.
  for (int c = 0; c < kColumnCount; ++c)
    if (n.compare(columns()[c], Qt::CaseInsensitive) == 0 || n == japaneseColumns()[c]) return c;
  return -1;
}

QString knownNames() {
  QStringList names;
  for (int c = 0; c < kColumnCount; ++c) names << QStringLiteral("%1（%2）").arg(japaneseColumns()[c], columns()[c]);
  return names.join(QStringLiteral("、"));
}

bool isAsciiDigits(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar ch : s)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
  return true;
}

}  // namespace

const QStringList& columns() {
  static const QStringList c{QStringLiteral("record"),     QStringLiteral("mondaibango"), QStringLiteral("mondaibun"),
                             QStringLiteral("kaitou"),     QStringLiteral("betukaitou"),  QStringLiteral("kaisetu"),
                             QStringLiteral("zukeifile")};
  return c;
}

const QStringList& japaneseColumns() {
  static const QStringList c{QStringLiteral("レコード番号"), QStringLiteral("問題番号"), QStringLiteral("問題文"),
                             QStringLiteral("解答"),         QStringLiteral("別解答"),   QStringLiteral("解説"),
                             QStringLiteral("図形ファイル名")};
  return c;
}

QString columnLetter(int column) {
  QString s;
  // Spreadsheet-style bijective base 26: 1 gives A and 26 gives Z. For 27, (27 - 1) % 26 = 0 gives
  // A, then c = 1 gives another A, so the result is AA. Zero or less gives an empty string.
  for (int c = column; c > 0; c = (c - 1) / 26) s.prepend(QChar(u'A' + (c - 1) % 26));
  return s;
}

QString InputError::toString() const {
  QString where = QStringLiteral("%1 行目").arg(row);
  // Column 0 stands for the whole row, so only the row is named.
  if (column > 0) {
    where += QStringLiteral("、%1 列").arg(columnLetter(column));
    if (!columnName.isEmpty()) where += QStringLiteral("（%1）").arg(columnName);
  }
  return where + QStringLiteral(": ") + message;
}

QString decodeCsv(const QByteArray& bytes, Encoding& encoding) {
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    encoding = Encoding::Utf8WithBom;
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return d(bytes.mid(3));
  }
  // Without a byte order mark, the bytes count as UTF-8 only when they decode without any error;
  // otherwise they are decoded as code page 932. Bytes after a byte order mark are not checked
  // here.
  QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = d(bytes);
  if (!d.hasError()) {
    encoding = Encoding::Utf8;
    return text;
  }
  encoding = Encoding::Cp932;
  return cp932::decode(bytes);
}

QString trimFill(const QString& field) {
  // Only trailing spaces and NULs, the fill of fixed-width fields, are removed. Leading blanks and
  // full-width spaces stay.
  qsizetype end = field.size();
  while (end > 0 && (field[end - 1] == QLatin1Char(' ') || field[end - 1] == QChar(0))) --end;
  return field.left(end);
}

bool isGapRecord(const char* data, qsizetype size) {
  // A record of all zero bytes is the gap that importBytes leaves for a record number no row gave.
  for (qsizetype i = 0; i < size; ++i)
    if (data[i] != 0) return false;
  return true;
}

int undecodableCount(const QString& text) { return int(text.count(kReplacement)); }

QByteArray exportBytes(const QByteArray& fileBytes, ExportSummary* summary) {
  ExportSummary s;
  QByteArray out = columns().join(QLatin1Char(',')).toUtf8() + "\r\n";
  // Integer division: a 2600-byte file gives 2 records and 100 trailing bytes, which are only
  // warned about.
  s.records = fileBytes.size() / kLen;
  s.trailingBytes = fileBytes.size() % kLen;
  for (qint64 r = 1; r <= s.records; ++r) {
    const QByteArray rec = fileBytes.mid((r - 1) * kLen, kLen);
    // Gap records are skipped, but each later record keeps its own number, so import puts it back
    // in the same place.
    if (isGapRecord(rec.constData(), rec.size())) continue;
    const QStringList fields = recordFields(MondaiRecord::fromBytes(rec));
    QStringList values{QString::number(r)};
    for (int f = 0; f < fields.size(); ++f) {
      if (const int bad = undecodableCount(fields[f]))
        s.warnings << QStringLiteral("レコード %1 の%2: 読めないバイトが %3 か所あり、U+FFFD として書きました")
                          .arg(r)
                          .arg(japaneseColumns()[f + 1])
                          .arg(bad);
      QString value = trimFill(fields[f]);
      // A blank figure stays blank on import only when it is not empty.
      if (f == 5 && value.isEmpty()) value = QStringLiteral(" ");
      values << value;
    }
    out += csv::line(values).toUtf8() + "\r\n";
    ++s.exported;
  }
  if (s.trailingBytes > 0)
    s.warnings << QStringLiteral("レコード %1 のあとの %2 バイトは1レコードに満たないため、書きませんでした")
                      .arg(s.records)
                      .arg(s.trailingBytes);
  if (summary) *summary = s;
  return out;
}

std::optional<InputError> importBytes(const QByteArray& csvBytes, QByteArray& fileBytes) {
  // Cleared first, so every error return leaves fileBytes empty.
  fileBytes.clear();
  Encoding encoding = Encoding::Utf8;
  const QString text = decodeCsv(csvBytes, encoding);
  const QString encodingName =
      encoding == Encoding::Cp932 ? QStringLiteral("シフトJIS（コードページ932）") : QStringLiteral("UTF-8");
  // In well-formed UTF-8 a U+FFFD was written as such, most often by export
  // in place of bytes it could not read: it is a character, not a bad byte.
  const bool replacementIsText = [&] {
    if (encoding == Encoding::Cp932) return false;
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoded again only to learn whether the bytes are well-formed UTF-8, because decodeCsv does
    // not check that after a byte order mark.
    const QString decoded = d(encoding == Encoding::Utf8WithBom ? csvBytes.mid(3) : csvBytes);
    return !d.hasError();
  }();

  QList<csv::Row> rows;
  csv::ParseError pe;
  if (!csv::parse(text, rows, pe)) {
    InputError e{pe.row, pe.column, {}, {}};
    switch (pe.kind) {
      case csv::ParseError::Unclosed:
        e.message = QStringLiteral("引用符（\"）で始まった値が、ファイルの終わりまで閉じられていません");
        break;
      case csv::ParseError::TextAfterQuote:
        e.message = QStringLiteral("値を閉じる引用符（\"）のあとに文字があります");
        break;
      case csv::ParseError::BareQuote:
        e.message = QStringLiteral("引用符（\"）を含む値は、値全体を引用符で囲み、中の引用符を2つ重ねてください");
        break;
    }
    return e;
  }
  if (rows.isEmpty())
    return InputError{1, 0, {}, QStringLiteral("見出しの行がありません。1 行目に列の名前を置いてください（%1）").arg(knownNames())};

  // The header: which column of the sheet holds which field.
  const csv::Row& header = rows.first();
  QList<int> fieldOfColumn;   // per sheet column: Column, or -1 for an empty trailing name
  QHash<int, int> columnOfField;  // Column -> sheet column (from 1)
  // Sheet columns are 1-based in columnOfField and in messages. An unknown name, or a field named
  // twice, stops import at that header cell.
  for (int c = 0; c < header.fields.size(); ++c) {
    const QString& name = header.fields[c];
    // A blank name marks the column as unnamed, so its cells must be empty in every row.
    if (name.trimmed().isEmpty()) {
      fieldOfColumn << -1;
      continue;
    }
    const int f = columnOf(name);
    if (f < 0)
      return InputError{header.row, c + 1, name,
                        QStringLiteral("列の名前「%1」は使えません。使える名前は %2 です").arg(name.trimmed(), knownNames())};
    if (columnOfField.contains(f))
      return InputError{header.row, c + 1, name,
                        QStringLiteral("列「%1」が %2 列にもあります").arg(japaneseColumns()[f], columnLetter(columnOfField[f]))};
    columnOfField.insert(f, c + 1);
    fieldOfColumn << f;
  }
  // Only the question text and answer columns are required; other missing fields stay empty.
  for (int f : {int(kBun), int(kKaitou)})
    if (!columnOfField.contains(f))
      return InputError{header.row, 0, {},
                        QStringLiteral("列「%1」（%2）がありません。見出しの行に入れてください")
                            .arg(japaneseColumns()[f], columns()[f])};
  const bool numbered = columnOfField.contains(kRecord);
  // The header name of a 1-based column, or empty past the header's end.
  auto nameOf = [&](int column) {
    return column - 1 < header.fields.size() ? header.fields[column - 1].trimmed() : QString();
  };

  QMap<int, QByteArray> records;
  QHash<int, int> rowOfRecord;
  int nextRecord = 0;
  for (qsizetype ri = 1; ri < rows.size(); ++ri) {
    const csv::Row& row = rows[ri];
    // A short row is refused at its first missing cell. A longer row passes only when its extra
    // cells are empty, as checked next.
    if (row.fields.size() < header.fields.size())
      return InputError{row.row, int(row.fields.size()) + 1, nameOf(int(row.fields.size()) + 1),
                        QStringLiteral("この行には値が %1 個しかありません。見出しの列は %2 個です")
                            .arg(row.fields.size())
                            .arg(header.fields.size())};
    for (qsizetype c = 0; c < row.fields.size(); ++c) {
      const bool unnamed = c >= fieldOfColumn.size() || fieldOfColumn[c] < 0;
      if (unnamed && !row.fields[c].isEmpty())
        return InputError{row.row, int(c) + 1, {},
                          QStringLiteral("見出しに名前のない列に値「%1」があります").arg(row.fields[c].left(20))};
    }

    // Record number.
    int record = 0;
    if (numbered) {
      const int column = columnOfField[kRecord];
      const QString value = row.fields[column - 1];
      const QString num = value.trimmed();
      // Only plain ASCII digits count, at most nine so the value fits before it is compared;
      // anything else becomes -1 and hits the error below. Example: " 12 " is record 12, while
      // "１２", "12.0" and "0" are refused.
      const qint64 n = isAsciiDigits(num) && num.size() <= 9 ? num.toLongLong() : -1;
      if (n > kMaxRecords)
        return InputError{row.row, column, nameOf(column),
                          QStringLiteral("レコード番号 %1 は大きすぎます。問題は %2 問まで（レコード番号 1〜%2）です。"
                                         "NEKA はそれより多い問題のファイルを開けません")
                              .arg(num)
                              .arg(kMaxRecords)};
      if (n < 1)
        return InputError{row.row, column, nameOf(column),
                          QStringLiteral("「%1」はレコード番号（1〜%2 の数）ではありません").arg(value).arg(kMaxRecords)};
      record = int(n);
      if (rowOfRecord.contains(record))
        return InputError{row.row, column, nameOf(column),
                          QStringLiteral("レコード番号 %1 は %2 行目にもあります").arg(record).arg(rowOfRecord[record])};
    } else {
      // Without a record column, data rows are numbered 1, 2, 3 and so on, in order.
      record = ++nextRecord;
      if (record > kMaxRecords)
        return InputError{row.row, 0, {},
                          QStringLiteral("問題は %1 問までです。この行が %2 問目です。"
                                         "NEKA はそれより多い問題のファイルを開けません")
                              .arg(kMaxRecords)
                              .arg(record)};
    }
    rowOfRecord.insert(record, row.row);

    // Text fields.
    MondaiRecord r;
    QString* targets[] = {&r.mondaibango, &r.mondaibun, &r.kaitou, &r.betukaitou, &r.kaisetu, &r.zukeifile};
    // Field columns start at kBango = 1, one past the record column, hence f - 1 for the targets
    // and the widths. A field whose column is absent stays empty.
    for (int f = kBango; f <= kZukei; ++f) {
      if (!columnOfField.contains(f)) continue;
      const int column = columnOfField[f];
      const QString& value = row.fields[column - 1];
      const QString name = QStringLiteral("%1").arg(japaneseColumns()[f]);
      const qsizetype bad = firstUnencodable(value);
      if (bad >= 0) {
        // Three cases: a U+FFFD written as a real character in well-formed UTF-8, a U+FFFD left by
        // bytes the decoder could not read, or a character that code page 932 lacks.
        if (value[bad] == kReplacement && replacementIsText)
          return InputError{row.row, column, nameOf(column),
                            QStringLiteral("%1 文字目の「%2」（U+FFFD）は読めなかったバイトの印で、"
                                           "シフトJIS（コードページ932）では書けません。元の文字に直してください")
                                .arg(bad + 1)
                                .arg(kReplacement)};
        if (value[bad] == kReplacement)
          return InputError{row.row, column, nameOf(column),
                            QStringLiteral("%1 として読めないバイトがあります（%2 文字目）").arg(encodingName).arg(bad + 1)};
        return InputError{row.row, column, nameOf(column),
                          QStringLiteral("%1 文字目の %2 はシフトJIS（コードページ932）で書けない文字です")
                              .arg(bad + 1)
                              .arg(describeChar(value, bad))};
      }
      const qsizetype bytes = cp932::encode(value).size();
      const int width = MondaiRecord::kWidths[f - 1];
      // The width counts code page 932 bytes, where a full-width character takes two. For example,
      // 26 full-width characters in the 50-byte answer field make 52 bytes and are refused.
      if (bytes > width)
        return InputError{row.row, column, nameOf(column),
                          QStringLiteral("%1 に入るのは %2 バイト（全角 %3 文字、半角 %2 文字）までです。"
                                         "この値は %4 文字で %5 バイトあります")
                              .arg(name)
                              .arg(width)
                              .arg(width / 2)
                              .arg(value.size())
                              .arg(bytes)};
      *targets[f - 1] = value;
    }
    // An empty figure name gets this default, which is why export writes a blank one as a single
    // space.
    if (r.zukeifile.isEmpty()) r.zukeifile = QStringLiteral("clrt.jpg");
    records.insert(record, r.toBytes());
  }

  if (!records.isEmpty()) {
    // QMap keeps keys in ascending order, so lastKey() is the highest record number. The file is
    // that many records long, and numbers that no row gave stay zero. Example: records 1 and 3
    // give 3750 bytes, with bytes 1250 to 2499 zero.
    fileBytes = QByteArray(qsizetype(records.lastKey()) * kLen, '\0');
    for (auto it = records.cbegin(); it != records.cend(); ++it)
      memcpy(fileBytes.data() + qsizetype(it.key() - 1) * kLen, it.value().constData(), kLen);
  }
  return std::nullopt;
}

CheckReport checkQuestions(const QByteArray& fileBytes, const QString& figureFolder) {
  CheckReport report;
  QMap<QString, QList<qint64>> figures;  // name -> records naming it
  QList<qint64> gaps;
  report.records = fileBytes.size() / kLen;
  report.trailingBytes = fileBytes.size() % kLen;
  for (qint64 r = 1; r <= report.records; ++r) {
    const QByteArray rec = fileBytes.mid((r - 1) * kLen, kLen);
    // Gaps become a note, not a problem, and their records are not checked further.
    if (isGapRecord(rec.constData(), rec.size())) {
      gaps << r;
      continue;
    }
    const QStringList fields = recordFields(MondaiRecord::fromBytes(rec));
    for (int f = 0; f < fields.size(); ++f)
      if (const int bad = undecodableCount(fields[f]))
        report.problems << QStringLiteral("レコード %1 の%2: 読めないバイトが %3 か所あります")
                               .arg(r)
                               .arg(japaneseColumns()[f + 1])
                               .arg(bad);
    const QString figure = trimFill(fields[5]);
    // A name that is blank after trimming, like export's single space, means no figure. Other
    // names are grouped, each with its records in ascending order.
    if (!figure.trimmed().isEmpty()) figures[figure] << r;
  }

  if (report.records == 0 && report.trailingBytes == 0) report.problems << QStringLiteral("問題が1つもありません");
  if (report.trailingBytes > 0)
    report.problems << QStringLiteral("レコード %1 のあとの %2 バイトは1レコード（%3 バイト）に満たない切れ端です")
                           .arg(report.records)
                           .arg(report.trailingBytes)
                           .arg(kLen);
  if (report.records > kMaxRecords)
    report.problems << QStringLiteral("レコード %1-%2 は、学習画面で開ける %3 問を超えています")
                           .arg(kMaxRecords + 1)
                           .arg(report.records)
                           .arg(kMaxRecords);
  // Figure names are looked up relative to figureFolder, and QMap iteration reports missing ones
  // in name order.
  const QDir dir(figureFolder);
  QStringList present;  // listed once, for the letter-case hint
  bool listed = false;
  for (auto it = figures.cbegin(); it != figures.cend(); ++it) {
    const QString& name = it.key();
    // A NUL can be in no file name; asking the file system about one is an error of its own.
    const bool possible = !name.contains(QChar(0));
    if (possible && QFileInfo(dir.filePath(name)).isFile()) continue;
    QString message = QStringLiteral("図形ファイル「%1」が問題ファイルと同じフォルダーにありません（レコード %2）")
                          .arg(name, ranges(it.value()));
    if (possible) {
      // The folder is listed at most once, and only when some figure is missing, to offer a file
      // whose name differs only in letter case.
      if (!listed) {
        present = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        listed = true;
      }
      for (const QString& other : std::as_const(present))
        if (other.compare(name, Qt::CaseInsensitive) == 0) {
          message += QStringLiteral("。大文字と小文字だけが違う「%1」があります").arg(other);
          break;
        }
    }
    report.problems << message;
  }
  if (!gaps.isEmpty())
    report.notes << QStringLiteral("レコード %1 は一度も書かれていません（0 のバイトだけで、空の問題として読まれます）").arg(ranges(gaps));
  return report;
}

}  // namespace neka::questioncsv
