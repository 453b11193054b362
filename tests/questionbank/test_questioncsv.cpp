// Question files as CSV for spreadsheets: export, import and the checks of a
// question file.  The command line is tested in tests/tool/.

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

// Byte length of one fixed-length record; files and import results are measured in multiples of
// it.
constexpr int kLen = MondaiRecord::kRecordLength;
// The seven column names in the order export writes them, ended by CR LF.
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

CheckReport check(const QByteArray& bytes, const QString& folder) { return checkQuestions(bytes, folder); }

// Turns a hex string into raw bytes, so input in code page 932 can be written in this UTF-8
// source.
QByteArray cp932Bytes(const char* hex) { return QByteArray::fromHex(hex); }

}  // namespace

class TestQuestionCsv : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString path(const QString& name) const { return dir_.filePath(name); }

 private Q_SLOTS:
  // --- export ---------------------------------------------------------------

  void exportWritesTrimmedFieldsAndSkipsGaps() {
    QByteArray file = rec("1", "「山」の読み\r\nは？", "やま", "", "訓読み, 音読み", "clrt.jpg").toBytes();
    // An all-NUL record is a gap: it counts in records but is not exported, and the rows after it
    // keep their own record numbers 3 and 4.
    file += QByteArray(kLen, '\0');  // a gap
    // "3 " loses its trailing blank, while " indent" keeps its leading one and is quoted; quotes
    // inside a value are doubled; the empty figure name is written as a quoted single blank.
    file += rec("3 ", " indent", "a \"b\"", "x", "", "").toBytes();
    // A field whose tail is NUL bytes, as a damaged writer leaves it.
    QByteArray nul = rec("4", "q", "k", "", "", "fig.bmp").toBytes();
    // Overwrites the 49 bytes from offset 811 with NULs; the expected row still reads k as the
    // answer, so export trims trailing NULs as it trims trailing blanks.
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
    // A lead byte with no valid second byte decodes to U+FFFD with a warning naming record 1's
    // answer; the seven bytes of "partial" make no whole record and bring the second warning.
    file[812] = char(0x82);  // lead byte followed by a space in kaitou
    file += "partial";
    ExportSummary s;
    const QString csv = QString::fromUtf8(exportBytes(file, &s));
    QVERIFY(csv.contains(QChar(0xFFFD)));
    QCOMPARE(s.records, 1);
    QCOMPARE(s.trailingBytes, 7);
    QCOMPARE(s.warnings.size(), 2);
    QVERIFY2(s.warnings[0].contains(QStringLiteral("レコード 1 の解答")), qPrintable(s.warnings[0]));
    QVERIFY2(s.warnings[1].contains(QStringLiteral("7 バイト")), qPrintable(s.warnings[1]));
  }

  void exportOfEmptyFileIsTheHeader() { QCOMPARE(exportBytes(QByteArray()), kHeader); }

  // --- import ---------------------------------------------------------------

  void importBuildsRecordsAtTheirNumbers() {
    // Rows may come in any order and end in LF; the output is sized by the highest record number,
    // 5, and the unlisted records 2 and 4 become all-NUL gaps.
    const QByteArray csv = "\xEF\xBB\xBF" + kHeader +
                           "3,三,\"問題\r\n二行目\",さん,みっつ,\"説明, です\",map.bmp\n"
                           "1,一,問題,いち,,,\n"
                           "5,,,,,,\" \"\n";
    QByteArray bytes;
    const auto e = importBytes(csv, bytes);
    QVERIFY2(!e, e ? qPrintable(e->toString()) : "");
    QCOMPARE(bytes.size(), 5 * kLen);
    // An empty figure cell gives the figure name clrt.jpg.
    QCOMPARE(bytes.mid(0, kLen), rec("一", "問題", "いち", "", "", "clrt.jpg").toBytes());
    QCOMPARE(bytes.mid(kLen, kLen), QByteArray(kLen, '\0'));
    QCOMPARE(bytes.mid(2 * kLen, kLen),
             rec("三", "問題\r\n二行目", "さん", "みっつ", "説明, です", "map.bmp").toBytes());
    QCOMPARE(bytes.mid(3 * kLen, kLen), QByteArray(kLen, '\0'));
    // A quoted single blank in the figure cell gives an empty figure name, the form export writes
    // for one.
    QCOMPARE(bytes.mid(4 * kLen, kLen), rec("", "", "", "", "", "").toBytes());
  }

  void importAcceptsFieldsThatFitExactly() {
    const QString bun = QString(400, QChar(0x6F22));
    const QString kaitou = QString(25, QChar(0x3042));
    // 400 two-byte characters fill the 800-byte question and 25 fill the 50-byte answer; ten
    // digits and 40 bytes likewise fill the number and figure fields, one under the lengths
    // refused below.
    const QByteArray csv = kHeader + "1,1234567890," + bun.toUtf8() + "," + kaitou.toUtf8() + ",,," +
                           QByteArray(40, 'f') + "\r\n";
    QByteArray bytes;
    const auto e = importBytes(csv, bytes);
    QVERIFY2(!e, e ? qPrintable(e->toString()) : "");
    const MondaiRecord r = MondaiRecord::fromBytes(bytes);
    // fromBytes pads each field with blanks to its byte width counted in characters, so the 400
    // characters come back followed by 400 blanks.
    QCOMPARE(r.mondaibun, bun + QString(400, QLatin1Char(' ')));
    QCOMPARE(r.kaitou, kaitou + QString(25, QLatin1Char(' ')));
  }

  void importOfHeaderOnlyIsAnEmptyFile() {
    // bytes starts as "x" to show it is replaced, here by an empty file.
    QByteArray bytes("x");
    QVERIFY(!importBytes(kHeader, bytes));
    QVERIFY(bytes.isEmpty());
  }

  void importRefusesBadInput_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("row");
    // row is the spreadsheet row with the header as row 1; column is 1-based, and 0 means the
    // problem belongs to no single column.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("words");
    const QByteArray h = kHeader;
    QTest::newRow("nothing") << QByteArray() << 1 << 0 << "見出しの行がありません";
    QTest::newRow("wrong column name") << QByteArray("record,mondaibango,question,kaitou,betukaitou,kaisetu,zukeifile\n")
                                       << 1 << 3 << "「question」は使えません";
    QTest::newRow("no answer column") << QByteArray("record,mondaibango,mondaibun\n") << 1 << 0 << "「解答」";
    // 問題文 and mondaibun name the same column, so the third column is refused as a repeat of column
    // A.
    QTest::newRow("column twice") << QByteArray("問題文,解答,mondaibun\n") << 1 << 3 << "A 列にもあります";
    QTest::newRow("extra column with a name") << QByteArray(h.trimmed() + ",extra\n") << 1 << 8 << "「extra」";
    // The header has seven columns; a value in the unnamed eighth is refused.
    QTest::newRow("value in a column without a name") << h + "1,,,,,,,x\n" << 2 << 8 << "名前のない列";
    QTest::newRow("too few values") << h + "1,a,b\n" << 2 << 4 << "3 個しかありません";
    QTest::newRow("record zero") << h + "0,,,,,,\n" << 2 << 1 << "レコード番号";
    QTest::newRow("record negative") << h + "-1,,,,,,\n" << 2 << 1 << "レコード番号";
    QTest::newRow("record not a number") << h + "1a,,,,,,\n" << 2 << 1 << "レコード番号";
    QTest::newRow("record empty") << h + ",,,,,,\n" << 2 << 1 << "レコード番号";
    QTest::newRow("record past 199") << h + "200,,,,,,\n" << 2 << 1 << "199 問まで";
    // A number too large to read is refused as a bad record number, not as one past 199.
    QTest::newRow("record huge") << h + "99999999999999999999,,,,,,\n" << 2 << 1 << "レコード番号";
    // The repeat is reported on row 4, the later one, pointing back to row 2.
    QTest::newRow("record twice") << h + "2,,,,,,\n1,,,,,,\n2,,,,,,\n" << 4 << 1 << "2 行目にもあります";
    QTest::newRow("number too long") << h + "1,12345678901,,,,,\n" << 2 << 2 << "11 文字で 11 バイト";
    QTest::newRow("answer too long in bytes")
        << h + "1,,," + QString(26, QChar(0x3042)).toUtf8() + ",,,\n" << 2 << 4
        << "解答 に入るのは 50 バイト（全角 25 文字、半角 50 文字）までです。この値は 26 文字で 52 バイト";
    QTest::newRow("figure too long") << h + "1,,,,,," + QByteArray(41, 'f') + "\n" << 2 << 7 << "40 バイト";
    // The row is the spreadsheet's row: a cell with a line break is one row.
    QTest::newRow("explanation too long after a two-line cell")
        << h + "\"1\",\"a\r\nb\",,,,,\n2,,,,," + QByteArray(301, 'x') + ",\n" << 3 << 6 << "301 バイト";
    // Characters with no code page 932 form are named by their code point.
    QTest::newRow("character outside code page 932") << h + "1,,,caf\xC3\xA9,,,\n" << 2 << 4 << "U+00E9";
    QTest::newRow("wave dash is not Microsoft's tilde") << h + "1,,\xE3\x80\x9C,,,,\n" << 2 << 3 << "U+301C";
    QTest::newRow("bad character on the third line of a cell")
        << h + "1,,,,,\"one\r\ntwo\r\n\xF0\x9F\x98\x80\",\n" << 2 << 6 << "U+1F600";
    QTest::newRow("bytes neither UTF-8 nor code page 932") << h + "1,,\x85\x40,,,,\n" << 2 << 3 << "シフトJIS（コードページ932） として読めない";
    // After a UTF-8 mark the bytes are read only as UTF-8, with no fall-back to code page 932.
    QTest::newRow("UTF-8 mark, then bytes that are not") << "\xEF\xBB\xBF" + h + "1,,\x82\xA0,,,,\n" << 2 << 3
                                                         << "UTF-8 として読めない";
    // export writes U+FFFD for bytes it could not read; the CSV itself is sound.
    QTest::newRow("U+FFFD written by export") << h + "1,,,x\xEF\xBF\xBD,,,\n" << 2 << 4 << "2 文字目の「\xEF\xBF\xBD」（U+FFFD）は読めなかったバイトの印";
    QTest::newRow("U+FFFD after a UTF-8 mark") << "\xEF\xBB\xBF" + h + "1,,\xEF\xBF\xBD,,,,\n" << 2 << 3 << "（U+FFFD）は読めなかったバイトの印";
    QTest::newRow("malformed quotes") << h + "1,\"a\"b,,,,,\n" << 2 << 2 << "閉じる引用符";
    QByteArray rows200 = "問題文,解答\n";
    for (int i = 1; i <= 200; ++i) rows200 += "q,a\n";
    // Without a record column, rows are numbered in order, so the 200th question, on spreadsheet
    // row 201, is the one refused.
    QTest::newRow("200 rows without record numbers") << rows200 << 201 << 0 << "199 問までです。この行が 200 問目";
  }
  void importRefusesBadInput() {
    QFETCH(QByteArray, csv);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, words);
    // Every refusal leaves bytes empty, whatever it held before.
    QByteArray bytes("x");
    const auto e = importBytes(csv, bytes);
    QVERIFY(e);
    QVERIFY2(e->message.contains(words), qPrintable(e->toString()));
    QCOMPARE(e->row, row);
    QCOMPARE(e->column, column);
    QVERIFY(bytes.isEmpty());
  }

  void errorsNameTheRowAndColumn() {
    QByteArray bytes;
    // The second data row's cell spans three lines, so the third data row is spreadsheet row 4;
    // its 51 bytes exceed the answer's 50.
    const auto e = importBytes(kHeader + "1,,,,,,\n\"2\",\"a\r\nb\r\nc\",,,,,\n3,,," + QByteArray(51, 'k') + ",,,\n", bytes);
    QVERIFY(e);
    QVERIFY2(e->toString().startsWith(QStringLiteral("4 行目、D 列（kaitou）: ")), qPrintable(e->toString()));
    QCOMPARE(columnLetter(1), QStringLiteral("A"));
    QCOMPARE(columnLetter(26), QStringLiteral("Z"));
    // Letters run as a spreadsheet's do: after Z come two-letter names.
    QCOMPARE(columnLetter(27), QStringLiteral("AA"));
  }

  // --- what a spreadsheet saves ------------------------------------------------

  void importTakesWhatASpreadsheetSaves_data() {
    QTest::addColumn<QByteArray>("csv");
    // A Japanese spreadsheet's default: code page 932 (bytes from iconv -t CP932),
    // Japanese column names, no record column, its own column order.
    // 問題文,解答,問題番号,解説 / 川の読み？,かわ,1,訓読み / 山の読み？,やま,2,
    QTest::newRow("code page 932, Japanese names, no record column")
        << cp932Bytes("96e291e895b62c89f0939a2c96e291e894d48d862c89f090e00d0a"
                      "90ec82cc93c782dd81482c82a982ed2c312c8c5093c782dd0d0a"
                      "8e5282cc93c782dd81482c82e282dc2c322c0d0a");
    const QByteArray utf8 = QStringLiteral("問題文,解答,問題番号,解説\r\n川の読み？,かわ,1,訓読み\r\n山の読み？,やま,2,\r\n").toUtf8();
    QTest::newRow("UTF-8") << utf8;
    QTest::newRow("UTF-8 with a byte order mark") << "\xEF\xBB\xBF" + utf8;
    // Columns may come in any order under English names, and betukaitou and zukeifile may be left
    // out; a missing figure column gives clrt.jpg as an empty cell does.
    QTest::newRow("record column, English names, any order")
        << QStringLiteral("kaitou,record,mondaibun,mondaibango,kaisetu\r\nやま,2,山の読み？,2,\r\nかわ,1,川の読み？,1,訓読み\r\n").toUtf8();
  }
  void importTakesWhatASpreadsheetSaves() {
    QFETCH(QByteArray, csv);
    QByteArray bytes;
    const auto e = importBytes(csv, bytes);
    QVERIFY2(!e, e ? qPrintable(e->toString()) : "");
    QCOMPARE(bytes.size(), 2 * kLen);
    // Each form must give the same two records; where there is no record column, rows become
    // records 1 and 2 in order.
    QCOMPARE(bytes.left(kLen), rec("1", "川の読み？", "かわ", "", "訓読み", "clrt.jpg").toBytes());
    QCOMPARE(bytes.mid(kLen), rec("2", "山の読み？", "やま", "", "", "clrt.jpg").toBytes());
  }

  void importTakes199Records() {
    QByteArray csv = "問題文,解答\n";
    for (int i = 1; i <= 199; ++i) csv += "q,a\n";
    QByteArray bytes;
    QVERIFY(!importBytes(csv, bytes));
    QCOMPARE(bytes.size(), 199 * kLen);
    // A single row numbered 199 also gives 199 records, the 198 before it being gaps.
    QVERIFY(!importBytes(kHeader + "199,,,,,,\n", bytes));
    QCOMPARE(bytes.size(), 199 * kLen);
  }

  // --- round trip -----------------------------------------------------------

  void roundTripOfProgramWrittenFile() {
    // A file as the program writes it: mondaifilewrite from typed entries,
    // a record written past the end (leaving a gap), blank and full fields.
    Module1 m;
    m.table.store(1, rec("1", "「川」の読みは？\r\n（ひらがなで）", "かわ", "", "訓読み。\r\n音読みは「セン」。", ""));
    m.table.store(2, rec("2", QString(400, QChar(0x3042)), "ＡＢＣ", "abc", QString(300, QLatin1Char('x')), "map.bmp"));
    m.table.store(3, rec("", "", "", "", "", ""));  // blank record, blank figure
    // Characters whose code page 932 bytes must come back unchanged after export to UTF-8 and
    // import.
    m.table.store(4, rec("4", "comma, \"quote\" and trailing spaces   ", " lead", "a  b", "\\ ～ － ① 髙", "clrt.jpg"));
    // This question does not fit its 800-byte field, so the file holds only what fits, and the
    // round trip must reproduce that cut record byte for byte.
    m.table.store(5, rec("5", "cut at 401: " + QString(400, QChar(0x6F22)), "", "", "", "clrt.jpg"));
    m.currentRecord = 6;
    const QString p = path("program.nek");
    QVERIFY(mondaifilewrite(m, p));
    {
      RecordFile f;
      QVERIFY(f.open(p, kLen));
      // Record 8 is written past the file's end, leaving the records before it unwritten; the
      // round trip must restore those gaps as they are.
      f.write(8, rec("8", "after a gap", "あと", "", "", "clrt.jpg").toBytes());
    }
    const QByteArray original = readFile(p);
    QCOMPARE(original.size(), 8 * kLen);
    const QByteArray csv = exportBytes(original);
    QByteArray back;
    const auto e = importBytes(csv, back);
    QVERIFY2(!e, e ? qPrintable(e->toString()) : "");
    QCOMPARE(back.size(), original.size());
    // Comparing record by record shows which record differs when one does.
    for (int r = 0; r < 8; ++r) QCOMPARE(back.mid(r * kLen, kLen), original.mid(r * kLen, kLen));
  }

  void roundTripOfTheSampleSet() {
    const QString sample = QStringLiteral(NEKA_SOURCE_DIR "/sample/kanji.nek");
    // Skipped, not failed, when the sample file is absent.
    if (!QFile::exists(sample)) QSKIP("sample/kanji.nek is not there");
    const QByteArray original = readFile(sample);
    QVERIFY(original.size() >= kLen);
    QByteArray back;
    const auto e = importBytes(exportBytes(original), back);
    QVERIFY2(!e, e ? qPrintable(e->toString()) : "");
    QVERIFY(back == original);
    // And the committed CSV is what builds the sample.
    QByteArray fromCsv;
    // The CSV kept with the sample must import to exactly the sample's bytes.
    QVERIFY(!importBytes(readFile(QStringLiteral(NEKA_SOURCE_DIR "/sample/questions.csv")), fromCsv));
    QVERIFY(fromCsv == original);
  }

  // --- check ----------------------------------------------------------------

  void checkFindsProblems_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<QStringList>("notes");
    const QByteArray good = rec("1", "q", "a", "", "", "clrt.jpg").toBytes();
    const QByteArray blankFigure = rec("2", "q", "a", "", "", "").toBytes();
    // clrt.jpg is written into the folder before each row, and the blank figure of record 2 is not
    // looked for.
    QTest::newRow("clean, blank figure ignored") << good + blankFigure << QStringList{} << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QStringList{"問題が1つもありません"} << QStringList{};
    // Three bytes after record 1 make no record; records still counts 1, since the expected count
    // divides by kLen.
    QTest::newRow("trailing piece") << good + "xyz" << QStringList{"レコード 1 のあとの 3 バイト"} << QStringList{};
    QByteArray bad = good;
    bad[1215] = char(0x85);  // an unassigned pair
    bad[1216] = char(0x40);
    bad[20] = char(0x85);
    bad[21] = char(0x40);
    // The question and the figure name of record 2 each hold one undecodable pair, and the third
    // problem again concerns its figure file.
    QTest::newRow("undecodable bytes") << good + bad
                                       << QStringList{"レコード 2 の問題文: 読めないバイトが 1 か所", "レコード 2 の図形ファイル名: 読めないバイトが 1 か所",
                                                      "図形ファイル"}
                                       << QStringList{};
    // Missing figures are reported once per name, with their records joined into ranges such as
    // 2-3, 5.
    QTest::newRow("missing figures grouped")
        << good + rec("2", "", "", "", "", "map.bmp").toBytes() + rec("3", "", "", "", "", "map.bmp").toBytes() +
               rec("4", "", "", "", "", "none.jpg").toBytes() + rec("5", "", "", "", "", "map.bmp").toBytes()
        << QStringList{"「map.bmp」が問題ファイルと同じフォルダーにありません（レコード 2-3, 5）", "「none.jpg」が"}
        << QStringList{};
    // A name that matches an existing file only when letter case is ignored gets its own problem.
    QTest::newRow("letter case differs") << rec("1", "", "", "", "", "CLRT.JPG").toBytes()
                                         << QStringList{"大文字と小文字だけが違う「clrt.jpg」"} << QStringList{};
    // Two all-NUL records between two written ones are a note, not a problem.
    QTest::newRow("gaps are a note") << good + QByteArray(2 * kLen, '\0') + good << QStringList{}
                                     << QStringList{"レコード 2-3 は一度も書かれていません"};
    QByteArray many;
    for (int i = 0; i < 201; ++i) many += good;
    // 201 records is two past the 199 the study screen opens, reported as the range 200-201.
    QTest::newRow("past the study screen") << many << QStringList{"レコード 200-201 は、学習画面で開ける 199 問を超えています"} << QStringList{};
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

};

QTEST_MAIN(TestQuestionCsv)
#include "test_questioncsv.moc"
