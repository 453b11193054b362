// Question files as CSV: parsing, export, import, checks and the command line
// of neka-tool (run in-process here; tests/questionbank/test_tool.cpp runs the
// built program).

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/files.h"
#include "platform/recordfile.h"
#include "questionbank/mondaifilewrite.h"
#include "questionbank/module1.h"
#include "questionbank/questioncsv.h"

using namespace neka;
using namespace neka::questioncsv;

using neka::test::readFile;
using neka::test::writeFile;

namespace {

constexpr int kLen = MondaiRecord::kRecordLength;
const QByteArray kHeader = "record,mondaibango,mondaibun,kaitou,betukaitou,kaisetu,zukeifile\r\n";

MondaiRecord rec(const QString& bango, const QString& bun, const QString& kaitou, const QString& betu,
                 const QString& kaisetu, const QString& zukei) {
  MondaiRecord r;
  r.mondaibango = bango;
  r.mondaibun = bun;
  r.kaitou = kaitou;
  r.betukaitou = betu;
  r.kaisetu = kaisetu;
  r.zukeifile = zukei;
  return r;
}

struct ToolRun {
  int status = -1;
  QByteArray out, err;
};

ToolRun tool(const QStringList& args) {
  ToolRun run;
  QBuffer out(&run.out), err(&run.err);
  out.open(QIODevice::WriteOnly);
  err.open(QIODevice::WriteOnly);
  run.status = runTool(args, out, err);
  return run;
}

CheckReport check(const QByteArray& bytes, const QString& folder) {
  QByteArray copy = bytes;
  QBuffer in(&copy);
  in.open(QIODevice::ReadOnly);
  return checkQuestions(in, folder);
}

}  // namespace

class TestQuestionCsv : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString path(const QString& name) const { return dir_.filePath(name); }

 private Q_SLOTS:
  // --- CSV text -------------------------------------------------------------

  void parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QList<QList<int>>>("lines");
    QTest::newRow("empty") << QString() << QList<QStringList>{} << QList<QList<int>>{};
    QTest::newRow("only line breaks") << QStringLiteral("\r\n\n") << QList<QStringList>{} << QList<QList<int>>{};
    QTest::newRow("plain, CR LF") << QStringLiteral("a,b\r\nc,d\r\n") << QList<QStringList>{{"a", "b"}, {"c", "d"}}
                                  << QList<QList<int>>{{1, 1}, {2, 2}};
    QTest::newRow("LF and no final break") << QStringLiteral("a,b\nc,d") << QList<QStringList>{{"a", "b"}, {"c", "d"}}
                                           << QList<QList<int>>{{1, 1}, {2, 2}};
    QTest::newRow("empty fields and trailing comma") << QStringLiteral(",x,\n") << QList<QStringList>{{"", "x", ""}}
                                                     << QList<QList<int>>{{1, 1, 1}};
    QTest::newRow("quoted comma and doubled quote")
        << QStringLiteral("\"a,b\",\"say \"\"hi\"\"\"\n") << QList<QStringList>{{"a,b", "say \"hi\""}}
        << QList<QList<int>>{{1, 1}};
    QTest::newRow("CR LF kept inside quotes")
        << QStringLiteral("\"one\r\ntwo\",x\r\nnext,y\r\n") << QList<QStringList>{{"one\r\ntwo", "x"}, {"next", "y"}}
        << QList<QList<int>>{{1, 2}, {3, 3}};
    QTest::newRow("empty lines between rows are skipped")
        << QStringLiteral("a\r\n\r\n\nb\n") << QList<QStringList>{{"a"}, {"b"}} << QList<QList<int>>{{1}, {4}};
    QTest::newRow("japanese, spaces kept") << QStringLiteral(" 漢字 ,\"　よみ \"\n")
                                           << QList<QStringList>{{" 漢字 ", "　よみ "}} << QList<QList<int>>{{1, 1}};
    QTest::newRow("quoted empty") << QStringLiteral("\"\",\"\"") << QList<QStringList>{{"", ""}}
                                  << QList<QList<int>>{{1, 1}};
  }
  void parse() {
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QList<QList<int>>, lines);
    QList<CsvRow> got;
    const auto e = parseCsv(text, got);
    QVERIFY2(!e, e ? qPrintable(e->toString()) : "");
    QCOMPARE(got.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
      QCOMPARE(got[i].fields, rows[i]);
      QCOMPARE(got[i].lines, lines[i]);
    }
  }

  void parseErrors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("words");
    QTest::newRow("quote never closed") << QStringLiteral("a,b\nc,\"open\r\nstill\n") << 2 << 2 << "never closed";
    QTest::newRow("text after closing quote") << QStringLiteral("a,\"b\"c\n") << 1 << 2 << "after the closing quote";
    QTest::newRow("quote inside plain field") << QStringLiteral("a,b\nx,y,a\"b\n") << 2 << 3 << "quote inside";
    QTest::newRow("line counted through quoted breaks")
        << QStringLiteral("\"1\n2\n3\",x\"\n") << 3 << 2 << "quote inside";
  }
  void parseErrors() {
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, words);
    QList<CsvRow> rows;
    const auto e = parseCsv(text, rows);
    QVERIFY(e);
    QCOMPARE(e->line, line);
    QCOMPARE(e->column, column);
    QVERIFY2(e->message.contains(words), qPrintable(e->message));
  }

  void fieldQuoting_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("csv");
    QTest::newRow("plain") << QStringLiteral("やま") << QStringLiteral("やま");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("comma") << QStringLiteral("a,b") << QStringLiteral("\"a,b\"");
    QTest::newRow("quote") << QStringLiteral("a\"b") << QStringLiteral("\"a\"\"b\"");
    QTest::newRow("line break") << QStringLiteral("a\r\nb") << QStringLiteral("\"a\r\nb\"");
    QTest::newRow("leading space") << QStringLiteral(" a") << QStringLiteral("\" a\"");
    QTest::newRow("single space") << QStringLiteral(" ") << QStringLiteral("\" \"");
  }
  void fieldQuoting() {
    QFETCH(QString, text);
    QFETCH(QString, csv);
    QCOMPARE(csvField(text), csv);
    QList<CsvRow> rows;
    QVERIFY(!parseCsv(csv + QStringLiteral(",end"), rows));
    QCOMPARE(rows.value(0).fields, (QStringList{text, QStringLiteral("end")}));
  }

  // --- export ---------------------------------------------------------------

  void exportWritesTrimmedFieldsAndSkipsGaps() {
    QByteArray file = rec("1", "「山」の読み\r\nは？", "やま", "", "訓読み, 音読み", "clrt.jpg").toBytes();
    file += QByteArray(kLen, '\0');  // a gap
    file += rec("3 ", " indent", "a \"b\"", "x", "", "").toBytes();
    // A field whose tail is NUL bytes, as a damaged writer leaves it.
    QByteArray nul = rec("4", "q", "k", "", "", "fig.bmp").toBytes();
    nul.replace(811, 49, QByteArray(49, '\0'));
    file += nul;
    ExportSummary s;
    const QByteArray csv = exportBytes(file, &s);
    const QByteArray expected = kHeader +
                                "1,1,\"「山」の読み\r\nは？\",やま,,\"訓読み, 音読み\",clrt.jpg\r\n"
                                "3,3,\" indent\",\"a \"\"b\"\"\",x,,\" \"\r\n"
                                "4,4,q,k,,,fig.bmp\r\n";
    QCOMPARE(QString::fromUtf8(csv), QString::fromUtf8(expected));
    QCOMPARE(s.records, 4);
    QCOMPARE(s.exported, 3);
    QCOMPARE(s.trailingBytes, 0);
    QVERIFY(s.warnings.isEmpty());
  }

  void exportOfDamagedBytesWarns() {
    QByteArray file = rec("1", "ok", "", "", "", "").toBytes();
    file[812] = char(0x82);  // lead byte followed by a space in kaitou
    file += "partial";
    ExportSummary s;
    const QString csv = QString::fromUtf8(exportBytes(file, &s));
    QVERIFY(csv.contains(QChar(0xFFFD)));
    QCOMPARE(s.records, 1);
    QCOMPARE(s.trailingBytes, 7);
    QCOMPARE(s.warnings.size(), 2);
    QVERIFY(s.warnings[0].contains(QStringLiteral("record 1, kaitou")));
    QVERIFY(s.warnings[1].contains(QStringLiteral("7 bytes")));
  }

  void exportOfEmptyFileIsTheHeader() { QCOMPARE(exportBytes(QByteArray()), kHeader); }

  // --- import ---------------------------------------------------------------

  void importBuildsRecordsAtTheirNumbers() {
    const QByteArray csv = "\xEF\xBB\xBF" + kHeader +
                           "3,三,\"問題\r\n二行目\",さん,みっつ,\"説明, です\",map.bmp\n"
                           "1,一,問題,いち,,,\n"
                           "5,,,,,,\" \"\n";
    QByteArray bytes;
    const auto e = importBytes(csv, bytes);
    QVERIFY2(!e, e ? qPrintable(e->toString()) : "");
    QCOMPARE(bytes.size(), 5 * kLen);
    QCOMPARE(bytes.mid(0, kLen), rec("一", "問題", "いち", "", "", "clrt.jpg").toBytes());
    QCOMPARE(bytes.mid(kLen, kLen), QByteArray(kLen, '\0'));
    QCOMPARE(bytes.mid(2 * kLen, kLen),
             rec("三", "問題\r\n二行目", "さん", "みっつ", "説明, です", "map.bmp").toBytes());
    QCOMPARE(bytes.mid(3 * kLen, kLen), QByteArray(kLen, '\0'));
    QCOMPARE(bytes.mid(4 * kLen, kLen), rec("", "", "", "", "", "").toBytes());
  }

  void importAcceptsFieldsThatFitExactly() {
    const QString bun = QString(400, QChar(0x6F22));
    const QString kaitou = QString(25, QChar(0x3042));
    const QByteArray csv = kHeader + "1,1234567890," + bun.toUtf8() + "," + kaitou.toUtf8() + ",,," +
                           QByteArray(40, 'f') + "\r\n";
    QByteArray bytes;
    const auto e = importBytes(csv, bytes);
    QVERIFY2(!e, e ? qPrintable(e->toString()) : "");
    const MondaiRecord r = MondaiRecord::fromBytes(bytes);
    QCOMPARE(r.mondaibun, bun + QString(400, QLatin1Char(' ')));
    QCOMPARE(r.kaitou, kaitou + QString(25, QLatin1Char(' ')));
  }

  void importOfHeaderOnlyIsAnEmptyFile() {
    QByteArray bytes("x");
    QVERIFY(!importBytes(kHeader, bytes));
    QVERIFY(bytes.isEmpty());
  }

  void importRefusesBadInput_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("words");
    const QByteArray h = kHeader;
    QTest::newRow("nothing") << QByteArray() << 1 << 0 << "no header";
    QTest::newRow("wrong column name") << QByteArray("record,mondaibango,question,kaitou,betukaitou,kaisetu,zukeifile\n")
                                       << 1 << 3 << "\"question\"";
    QTest::newRow("header too short") << QByteArray("record,mondaibango\n") << 1 << 3 << "ends early";
    QTest::newRow("header too long") << QByteArray(h.trimmed() + ",extra\n") << 1 << 8 << "\"extra\"";
    QTest::newRow("too few fields") << h + "1,a,b\n" << 2 << 4 << "3 fields";
    QTest::newRow("too many fields") << h + "1,,,,,,,x\n" << 2 << 8 << "8 fields";
    QTest::newRow("record zero") << h + "0,,,,,,\n" << 2 << 1 << "record number";
    QTest::newRow("record negative") << h + "-1,,,,,,\n" << 2 << 1 << "record number";
    QTest::newRow("record not a number") << h + "1a,,,,,,\n" << 2 << 1 << "record number";
    QTest::newRow("record empty") << h + ",,,,,,\n" << 2 << 1 << "record number";
    QTest::newRow("record too large") << h + "32768,,,,,,\n" << 2 << 1 << "record number";
    QTest::newRow("record huge") << h + "99999999999999999999,,,,,,\n" << 2 << 1 << "record number";
    QTest::newRow("record twice") << h + "2,,,,,,\n1,,,,,,\n2,,,,,,\n" << 4 << 1 << "already given on line 2";
    QTest::newRow("number too long") << h + "1,12345678901,,,,,\n" << 2 << 2 << "11 bytes";
    QTest::newRow("answer too long in bytes")
        << h + "1,,," + QString(26, QChar(0x3042)).toUtf8() + ",,,\n" << 2 << 4 << "52 bytes";
    QTest::newRow("figure too long") << h + "1,,,,,," + QByteArray(41, 'f') + "\n" << 2 << 7 << "holds 40";
    QTest::newRow("explanation too long after a long row")
        << h + "\"1\",\"a\r\nb\",,,,,\n2,,,,," + QByteArray(301, 'x') + ",\n" << 4 << 6 << "301 bytes";
    QTest::newRow("character outside code page 932")
        << h + "1,,,caf\xC3\xA9,,,\n" << 2 << 4 << "U+00E9";
    QTest::newRow("wave dash is not Microsoft's tilde")
        << h + "1,,\xE3\x80\x9C,,,,\n" << 2 << 3 << "U+301C";
    QTest::newRow("bad character on the third line of a field")
        << h + "1,,,,,\"one\r\ntwo\r\n\xF0\x9F\x98\x80\",\n" << 4 << 6 << "U+1F600";
    QTest::newRow("not UTF-8") << h + "1,,\x82\xA0,,,,\n" << 2 << 3 << "not UTF-8";
    QTest::newRow("malformed quotes") << h + "1,\"a\"b,,,,,\n" << 2 << 2 << "closing quote";
  }
  void importRefusesBadInput() {
    QFETCH(QByteArray, csv);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, words);
    QByteArray bytes;
    const auto e = importBytes(csv, bytes);
    QVERIFY(e);
    QVERIFY2(e->message.contains(words), qPrintable(e->toString()));
    QCOMPARE(e->line, line);
    QCOMPARE(e->column, column);
  }

  // --- round trip -----------------------------------------------------------

  void roundTripOfProgramWrittenFile() {
    // A file as the program writes it: mondaifilewrite from typed entries,
    // a record written past the end (leaving a gap), blank and full fields.
    Module1 m;
    m.table.store(1, rec("1", "「川」の読みは？\r\n（ひらがなで）", "かわ", "", "訓読み。\r\n音読みは「セン」。", ""));
    m.table.store(2, rec("2", QString(400, QChar(0x3042)), "ＡＢＣ", "abc", QString(300, QLatin1Char('x')), "map.bmp"));
    m.table.store(3, rec("", "", "", "", "", ""));  // blank record, blank figure
    m.table.store(4, rec("4", "comma, \"quote\" and trailing spaces   ", " lead", "a  b", "\\ ～ － ① 髙", "clrt.jpg"));
    m.table.store(5, rec("5", "cut at 401: " + QString(400, QChar(0x6F22)), "", "", "", "clrt.jpg"));
    m.currentRecord = 6;
    const QString p = path("program.nek");
    QVERIFY(mondaifilewrite(m, p));
    {
      RecordFile f;
      QVERIFY(f.open(p, kLen));
      f.write(8, rec("8", "after a gap", "あと", "", "", "clrt.jpg").toBytes());
    }
    const QByteArray original = readFile(p);
    QCOMPARE(original.size(), 8 * kLen);
    const QByteArray csv = exportBytes(original);
    QByteArray back;
    const auto e = importBytes(csv, back);
    QVERIFY2(!e, e ? qPrintable(e->toString()) : "");
    QCOMPARE(back.size(), original.size());
    for (int r = 0; r < 8; ++r) QCOMPARE(back.mid(r * kLen, kLen), original.mid(r * kLen, kLen));
  }

  void roundTripOfTheSampleSet() {
    const QString sample = QStringLiteral(NEKA_SOURCE_DIR "/sample/kanji.nek");
    if (!QFile::exists(sample)) QSKIP("sample/kanji.nek is not there");
    const QByteArray original = readFile(sample);
    QVERIFY(original.size() >= kLen);
    QByteArray back;
    const auto e = importBytes(exportBytes(original), back);
    QVERIFY2(!e, e ? qPrintable(e->toString()) : "");
    QVERIFY(back == original);
    // And the committed CSV is what builds the sample.
    QByteArray fromCsv;
    QVERIFY(!importBytes(readFile(QStringLiteral(NEKA_SOURCE_DIR "/sample/questions.csv")), fromCsv));
    QVERIFY(fromCsv == original);
  }

  // --- writing the output file -------------------------------------------------

  void refusedImportLeavesOutputAsItWas() {
    const QString csv = path("bad.csv");
    const QString out = path("keep.nek");
    writeFile(csv, kHeader + "1,,,ok,,,\n2,,,\xC3\xA9,,,\n");
    writeFile(out, QByteArray(3 * kLen, 'k'));
    const ToolRun run = tool({"import", csv, out});
    QCOMPARE(run.status, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains("line 3, column 4 (kaitou)"), run.err.constData());
    QCOMPARE(readFile(out), QByteArray(3 * kLen, 'k'));
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).filter("keep"), QStringList{"keep.nek"});
  }

  void importReplacesOutputWhole() {
    const QString csv = path("good.csv");
    const QString out = path("replace.nek");
    writeFile(csv, kHeader + "1,,,ok,,,\n");
    writeFile(out, QByteArray(10 * kLen, 'k'));
    const ToolRun run = tool({"import", csv, out});
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());
    QCOMPARE(readFile(out), rec("", "", "ok", "", "", "clrt.jpg").toBytes());
  }

  void failedWriteLeavesNothing() {
    QString error;
    QVERIFY(!writeWhole(path("no/such/folder/x.nek"), "abc", error));
    QVERIFY(!error.isEmpty());
    writeFile(path("one.csv"), kHeader + "1,,,ok,,,\n");
    const ToolRun run = tool({"import", path("one.csv"), dir_.path()});
    QCOMPARE(run.status, 1);
    QVERIFY(run.err.contains("folder"));
  }

  // --- check ----------------------------------------------------------------

  void checkFindsProblems_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<QStringList>("notes");
    const QByteArray good = rec("1", "q", "a", "", "", "clrt.jpg").toBytes();
    const QByteArray blankFigure = rec("2", "q", "a", "", "", "").toBytes();
    QTest::newRow("clean, blank figure ignored") << good + blankFigure << QStringList{} << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QStringList{"no records"} << QStringList{};
    QTest::newRow("trailing piece") << good + "xyz" << QStringList{"3 bytes after record 1"} << QStringList{};
    QByteArray bad = good;
    bad[1215] = char(0x85);  // an unassigned pair
    bad[1216] = char(0x40);
    bad[20] = char(0x85);
    bad[21] = char(0x40);
    QTest::newRow("undecodable bytes") << good + bad
                                       << QStringList{"record 2, mondaibun: 1 undecodable", "record 2, zukeifile: 1 undecodable",
                                                      "figure file"}
                                       << QStringList{};
    QTest::newRow("missing figures grouped")
        << good + rec("2", "", "", "", "", "map.bmp").toBytes() + rec("3", "", "", "", "", "map.bmp").toBytes() +
               rec("4", "", "", "", "", "none.jpg").toBytes() + rec("5", "", "", "", "", "map.bmp").toBytes()
        << QStringList{"\"map.bmp\" is missing beside the file (record 2-3, 5)", "\"none.jpg\" is missing"}
        << QStringList{};
    QTest::newRow("letter case differs") << rec("1", "", "", "", "", "CLRT.JPG").toBytes()
                                         << QStringList{"\"clrt.jpg\" differs only in letter case"} << QStringList{};
    QTest::newRow("gaps are a note") << good + QByteArray(2 * kLen, '\0') + good << QStringList{}
                                     << QStringList{"record 2-3 never written"};
    QByteArray many;
    for (int i = 0; i < 201; ++i) many += good;
    QTest::newRow("past the study screen") << many << QStringList{"records 200-201 are past the 199"} << QStringList{};
  }
  void checkFindsProblems() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, problems);
    QFETCH(QStringList, notes);
    writeFile(path("clrt.jpg"), "picture");
    const CheckReport r = check(bytes, dir_.path());
    QCOMPARE(r.records, bytes.size() / kLen);
    QCOMPARE(r.problems.size(), problems.size());
    for (qsizetype i = 0; i < problems.size(); ++i) QVERIFY2(r.problems[i].contains(problems[i]), qPrintable(r.problems[i]));
    QCOMPARE(r.notes.size(), notes.size());
    for (qsizetype i = 0; i < notes.size(); ++i) QVERIFY2(r.notes[i].contains(notes[i]), qPrintable(r.notes[i]));
  }

  // --- command line -----------------------------------------------------------

  void commandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("errWords");
    QTest::newRow("no command") << QStringList{} << 2 << QByteArray("no command");
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << QByteArray("unknown command 'frobnicate'");
    QTest::newRow("unknown option") << QStringList{"export", "-x", "a.nek"} << 2 << QByteArray("unknown option '-x'");
    QTest::newRow("export without file") << QStringList{"export"} << 2 << QByteArray("one question file");
    QTest::newRow("-o without name") << QStringList{"export", "a.nek", "-o"} << 2 << QByteArray("needs a file name");
    QTest::newRow("import with one file") << QStringList{"import", "a.csv"} << 2 << QByteArray("a CSV file and");
    QTest::newRow("check without file") << QStringList{"check"} << 2 << QByteArray("check takes");
    QTest::newRow("export of a missing file") << QStringList{"export", "missing.nek"} << 1
                                              << QByteArray("missing.nek: no such file");
    QTest::newRow("check of a folder") << QStringList{"check", "."} << 1 << QByteArray("is a folder");
  }
  void commandLine() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QByteArray, errWords);
    const ToolRun run = tool(args);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(errWords), run.err.constData());
    QVERIFY(run.out.isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral("missing.nek")));  // reading never creates
    if (status == 2) QVERIFY(run.err.contains("--help"));
  }

  void help() {
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"import", "--help"}}) {
      const ToolRun run = tool(args);
      QCOMPARE(run.status, 0);
      QVERIFY(run.out.contains("Usage: neka-tool export"));
      QVERIFY(run.out.contains("record,mondaibango,mondaibun,kaitou,betukaitou,kaisetu,zukeifile"));
      QVERIFY(run.err.isEmpty());
    }
  }

  void exportToFileAndCheck() {
    const QString nek = path("set.nek");
    writeFile(nek, rec("1", "q", "a", "", "", "clrt.jpg").toBytes() + rec("2", "q", "a", "", "", "gone.bmp").toBytes());
    writeFile(path("clrt.jpg"), "picture");
    const QString csv = path("set.csv");
    ToolRun run = tool({"export", nek, "-o", csv});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(readFile(csv), kHeader + "1,1,q,a,,,clrt.jpg\r\n2,2,q,a,,,gone.bmp\r\n");
    run = tool({"export", nek});
    QCOMPARE(run.out, readFile(csv));
    run = tool({"check", nek});
    QCOMPARE(run.status, 1);
    QVERIFY(run.out.contains("set.nek: 2 records"));
    QVERIFY(run.out.contains("\"gone.bmp\" is missing beside the file (record 2)"));
    QVERIFY(run.out.contains("1 problem found"));
    writeFile(path("gone.bmp"), "picture");
    run = tool({"check", nek});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.contains("no problems found"));
  }
};

QTEST_MAIN(TestQuestionCsv)
#include "test_questioncsv.moc"
