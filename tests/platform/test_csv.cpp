// The CSV reader and field writer shared by the question CSV and the grade CSV.

#include <QTest>

#include "platform/csv.h"

using namespace neka;

// csv::parse turns text into rows, each holding its fields and the spreadsheet row where the
// record starts. On failure it fills a ParseError. csv::field and csv::line write values that
// parse reads back unchanged.
class TestCsv : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("fields");
    QTest::addColumn<QList<int>>("sheetRows");
    // Sheet rows count from 1.
    QTest::newRow("plain") << "a,b\r\nc,d\r\n" << QList<QStringList>{{"a", "b"}, {"c", "d"}} << QList<int>{1, 2};
    // LF, CR and CR LF each end a record, and a last record with no break still counts.
    QTest::newRow("LF and CR endings, no last break")
        << "a\nb\rc" << QList<QStringList>{{"a"}, {"b"}, {"c"}} << QList<int>{1, 2, 3};
    // A trailing comma makes a last empty field.
    QTest::newRow("quotes, commas, doubled quotes")
        << "\"a,b\",\"say \"\"hi\"\"\",\n" << QList<QStringList>{{"a,b", "say \"hi\"", ""}} << QList<int>{1};
    // A cell with line breaks is one row of the sheet, however many lines.
    QTest::newRow("line breaks in a cell keep the row count")
        << "h\r\n\"one\r\ntwo\r\nthree\"\r\nnext\r\n" << QList<QStringList>{{"h"}, {"one\r\ntwo\r\nthree"}, {"next"}}
        << QList<int>{1, 2, 3};
    // An empty line is an empty row in a spreadsheet.
    QTest::newRow("empty lines count as rows")
        << "\r\nh\r\n\r\n\r\nx\r\n" << QList<QStringList>{{"h"}, {"x"}} << QList<int>{2, 5};
    // Blanks around unquoted fields are kept, not trimmed.
    QTest::newRow("blanks kept") << "  a , b  \n" << QList<QStringList>{{"  a ", " b  "}} << QList<int>{1};
    // Empty text parses successfully into no rows.
    QTest::newRow("nothing") << "" << QList<QStringList>{} << QList<int>{};
  }
  void parse() {
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, fields);
    QFETCH(QList<int>, sheetRows);
    QList<csv::Row> rows;
    csv::ParseError e;
    QVERIFY(csv::parse(text, rows, e));
    QCOMPARE(rows.size(), fields.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
      QCOMPARE(rows[i].fields, fields[i]);
      QCOMPARE(rows[i].row, sheetRows[i]);
    }
  }

  void parseErrors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("line");
    QTest::newRow("unclosed") << "a\n\"b\nc" << int(csv::ParseError::Unclosed) << 2 << 1 << 2;
    QTest::newRow("text after the quote") << "a,b\n\"x\nx\"y,z" << int(csv::ParseError::TextAfterQuote) << 2 << 1 << 3;
    QTest::newRow("bare quote after a multi-line cell")
        << "h,i\n\"1\n2\",a\"b\n" << int(csv::ParseError::BareQuote) << 2 << 2 << 3;
  }
  void parseErrors() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, line);
    QList<csv::Row> rows;
    csv::ParseError e;
    QVERIFY(!csv::parse(text, rows, e));
    QCOMPARE(int(e.kind), kind);
    QCOMPARE(e.row, row);
    QCOMPARE(e.column, column);
    QCOMPARE(e.line, line);
  }

  void fields_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("quoted");  // blanks at the ends quoted
    QTest::addColumn<QString>("kept");    // blanks at the ends as they are
    QTest::newRow("plain") << "abc" << "abc" << "abc";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("comma") << "a,b" << "\"a,b\"" << "\"a,b\"";
    QTest::newRow("quote") << "a\"b" << "\"a\"\"b\"" << "\"a\"\"b\"";
    QTest::newRow("line break") << "a\r\nb" << "\"a\r\nb\"" << "\"a\r\nb\"";
    // Quote mode quotes a value with blanks at either end. Keep mode writes it bare, which still
    // reads back because parse keeps blanks.
    QTest::newRow("blank at the end") << "ab  " << "\"ab  \"" << "ab  ";
    QTest::newRow("blank at the start") << " ab" << "\" ab\"" << " ab";
    // A full-width space is text, not a blank, so it is never quoted.
    QTest::newRow("full-width blank is text") << QStringLiteral("山田　") << QStringLiteral("山田　") << QStringLiteral("山田　");
  }
  void fields() {
    QFETCH(QString, value);
    QFETCH(QString, quoted);
    QFETCH(QString, kept);
    QCOMPARE(csv::field(value), quoted);
    QCOMPARE(csv::field(value, csv::EndBlanks::Keep), kept);
    // What is written reads back as the value.
    for (csv::EndBlanks b : {csv::EndBlanks::Quote, csv::EndBlanks::Keep}) {
      // Each value is written with a second field "x" in both modes. The row must read back as one
      // record of exactly these two fields, so an empty value still counts and a quoted line break
      // does not end the record.
      QList<csv::Row> rows;
      csv::ParseError e;
      QVERIFY(csv::parse(csv::line({value, QStringLiteral("x")}, b), rows, e));
      QCOMPARE(rows.size(), 1);
      QCOMPARE(rows[0].fields, (QStringList{value, QStringLiteral("x")}));
    }
  }
};

QTEST_APPLESS_MAIN(TestCsv)
#include "test_csv.moc"
