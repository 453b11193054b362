// Judging a typed answer: the cut of the stored answer and the verdict table.

#include <QTest>

#include "study/kaitoucheck.h"

using namespace neka;

namespace {

// Appends half-width blanks to s until it is width characters long, which builds the fixed-width
// fields the answers are stored in.
QString pad(const QString& s, int width) { return s + QString(width - s.size(), QLatin1Char(' ')); }
// Answer and alternative fields are 50 characters wide, so every stored answer below is built
// through this helper.
QString answer(const QString& s) { return pad(s, 50); }

}  // namespace

class TestKaitoucheck : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void blankPositions();
  void cut_data();
  void cut();
  void verdict_data();
  void verdict();
  void feedbackTexts();
  void countsAndSounds();
  void blankAnswerIsNotJudged();
};

// blankAt returns the 1-based position of the first half-width blank at or after the 1-based
// start, or 0 when there is none. In "ab cd" the blank is the third character, so a start of 1 or
// 3 finds 3, and a start of 4 finds nothing.
void TestKaitoucheck::blankPositions() {
  QCOMPARE(blankAt(QStringLiteral("ab cd"), 1), 3);
  QCOMPARE(blankAt(QStringLiteral("ab cd"), 3), 3);
  QCOMPARE(blankAt(QStringLiteral("ab cd"), 4), 0);
  QCOMPARE(blankAt(QStringLiteral("abcd"), 1), 0);
  // A full-width blank is not a blank for the cut.
  QCOMPARE(blankAt(QStringLiteral("東京　都"), 1), 0);
}

// The cut keeps at most three words that are separated by single half-width blanks. A double blank
// ends the answer early, and a fourth word is dropped. In the last row the field is 47 x, a blank
// and "yy", 50 characters in all. The second word reaches the end of the field with no blank after
// it, so only the first word is kept.
void TestKaitoucheck::cut_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("cut");
  QTest::newRow("one word") << answer(QStringLiteral("ab")) << QStringLiteral("ab");
  QTest::newRow("two words") << answer(QStringLiteral("ab cd")) << QStringLiteral("ab cd");
  QTest::newRow("three words") << answer(QStringLiteral("ab cd ef")) << QStringLiteral("ab cd ef");
  QTest::newRow("fourth word dropped") << answer(QStringLiteral("ab cd ef gh")) << QStringLiteral("ab cd ef");
  QTest::newRow("two blanks end it") << answer(QStringLiteral("ab  cd")) << QStringLiteral("ab");
  QTest::newRow("two blanks after two words") << answer(QStringLiteral("a b  c")) << QStringLiteral("a b");
  QTest::newRow("japanese") << answer(QStringLiteral("東京 とうきょう")) << QStringLiteral("東京 とうきょう");
  QTest::newRow("full-width blank kept") << answer(QStringLiteral("東京　都")) << QStringLiteral("東京　都");
  // A full field whose second word reaches its end: no blank follows it.
  QTest::newRow("last word at the end") << QString(47, QLatin1Char('x')) + QStringLiteral(" yy")
                                        << QString(47, QLatin1Char('x'));
}

void TestKaitoucheck::cut() {
  QFETCH(QString, field);
  QFETCH(QString, cut);
  QCOMPARE(cutField(field), cut);
}

// In these rows lengthMessage is set only when the typed length matches neither the cut answer
// nor, when there is one, the cut alternative. A wrong answer of the right length, such as "AB"
// for "ab", gets no message. An all-blank field comes back uncut as its 50 blanks and counts as no
// alternative.
void TestKaitoucheck::verdict_data() {
  QTest::addColumn<QString>("kaitou");
  QTest::addColumn<QString>("betukaitou");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("cutAnswer");
  QTest::addColumn<QString>("cutAlternative");
  QTest::addColumn<bool>("hasAlternative");
  QTest::addColumn<bool>("right");
  QTest::addColumn<bool>("lengthMessage");

  // An all-blank 50-character field.
  const QString none = answer(QString());
  const QString ab = answer(QStringLiteral("ab"));
  // Fifty characters with no blank, so no blank ends the cut and the cut is the whole field.
  const QString full = QString(49, QLatin1Char('x')) + QStringLiteral("y");
  QTest::newRow("right") << ab << none << "ab" << "ab" << none << false << true << false;
  QTest::newRow("too long") << ab << none << "abc" << "ab" << none << false << false << true;
  // The typed text is not trimmed: "ab " is 3 characters against 2, so the length message is
  // raised.
  QTest::newRow("trailing blank counts") << ab << none << "ab " << "ab" << none << false << false << true;
  // Nothing typed has length 0, which differs from 2, so this also gets the length message.
  QTest::newRow("empty typed") << ab << none << "" << "ab" << none << false << false << true;
  QTest::newRow("case counts") << answer(QStringLiteral("AB")) << none << "ab" << "AB" << none << false << false
                               << false;
  QTest::newRow("two words") << answer(QStringLiteral("ab cd")) << none << "ab cd" << "ab cd" << none << false << true
                             << false;
  QTest::newRow("three words") << answer(QStringLiteral("ab cd ef")) << none << "ab cd ef" << "ab cd ef" << none
                               << false << true << false;
  // The typed text runs to 11 characters while the cut answer has 8, so the fourth word makes it
  // both wrong and the wrong length.
  QTest::newRow("four words typed") << answer(QStringLiteral("ab cd ef gh")) << none << "ab cd ef gh" << "ab cd ef"
                                    << none << false << false << true;
  QTest::newRow("double blank") << answer(QStringLiteral("ab  cd")) << none << "ab" << "ab" << none << false << true
                                << false;
  // The typed text equals the whole 50-character field, so it is judged right.
  QTest::newRow("fifty characters") << full << none << full << full << none << false << true << false;
  // Fifty x against 49 x and a y: the length is the same, so it is wrong with no message.
  QTest::newRow("fifty characters, other text")
      << full << none << QString(50, QLatin1Char('x')) << full << none << false << false << false;
  QTest::newRow("japanese") << answer(QStringLiteral("東京")) << none << QStringLiteral("東京")
                            << QStringLiteral("東京") << none << false << true << false;
  // Full-width digits are not turned into ASCII digits. Both texts are 4 characters long, so there
  // is no message.
  QTest::newRow("full-width digits differ")
      << answer(QStringLiteral("3776")) << none << QStringLiteral("３７７６") << QStringLiteral("3776") << none << false
      << false << false;

  const QString xyz = answer(QStringLiteral("xyz"));
  QTest::newRow("alternative of other length") << ab << xyz << "xyz" << "ab" << "xyz" << true << true << false;
  // "xy" has the answer's length of 2 but matches neither text, so it is wrong without a message.
  QTest::newRow("answer length, not the answer") << ab << xyz << "xy" << "ab" << "xyz" << true << false << false;
  // "wxyz" is 4 characters, neither 2 nor 3, so the length message is raised.
  QTest::newRow("neither length") << ab << xyz << "wxyz" << "ab" << "xyz" << true << false << true;
  QTest::newRow("answer with alternative") << ab << xyz << "ab" << "ab" << "xyz" << true << true << false;
  const QString cd = answer(QStringLiteral("cd"));
  QTest::newRow("alternative of same length") << ab << cd << "cd" << "ab" << "cd" << true << true << false;
  // The alternative "a b c d" is cut to "a b c", 5 characters, and the typed text matches it.
  QTest::newRow("alternative cut") << ab << answer(QStringLiteral("a b c d")) << "a b c" << "ab" << "a b c" << true
                                   << true << false;
  // Fifty characters without a blank count as no alternative.
  QTest::newRow("full alternative ignored") << ab << full << full << "ab" << full << false << false << true;

  // The input method's space: a full-width blank typed counts as a
  // half-width one; lengths stay as typed.
  const QString fw(QChar(0x3000));
  // Three words with single half-width blanks; stored this way, it takes either kind of blank
  // typed in the same places.
  const QString morning = answer(QStringLiteral("あさ ひる よる"));
  QTest::newRow("full-width blanks typed") << morning << none << QStringLiteral("あさ") + fw + "ひる" + fw + "よる"
                                           << QStringLiteral("あさ ひる よる") << none << false << true << false;
  QTest::newRow("one of each blank typed") << morning << none << QStringLiteral("あさ ひる") + fw + "よる"
                                           << QStringLiteral("あさ ひる よる") << none << false << true << false;
  QTest::newRow("half-width blanks typed") << morning << none << QStringLiteral("あさ ひる よる")
                                           << QStringLiteral("あさ ひる よる") << none << false << true << false;
  // Both texts are 8 characters long, but the blank sits after the first character instead of
  // after the second, so this is wrong with no length message.
  QTest::newRow("full-width blank in the wrong place")
      << morning << none << QStringLiteral("あ") + fw + "さひる よる" << QStringLiteral("あさ ひる よる") << none
      << false << false << false;
  QTest::newRow("full-width blank between letters") << answer(QStringLiteral("a b")) << none << QStringLiteral("a") + fw + "b"
                                                 << "a b" << none << false << true << false;
  // The trailing full-width blank makes 3 characters against 2, so the length message is raised.
  QTest::newRow("full-width blank at the end is still a character")
      << ab << none << QStringLiteral("ab") + fw << "ab" << none << false << false << true;
  QTest::newRow("full-width blank in the alternative")
      << ab << answer(QStringLiteral("x y")) << QStringLiteral("x") + fw + "y" << "ab" << "x y" << true << true << false;
  // A stored full-width blank still takes the same blank typed, not a
  // half-width one.
  const QString tokyo = answer(QStringLiteral("東京　都"));
  QTest::newRow("stored full-width blank, typed full-width") << tokyo << none << QStringLiteral("東京") + fw + "都"
                                                             << QStringLiteral("東京　都") << none << false << true << false;
  QTest::newRow("stored full-width blank, typed half-width") << tokyo << none << QStringLiteral("東京 都")
                                                             << QStringLiteral("東京　都") << none << false << false << false;

  // A row no load filled (row 0 past the end of a run): empty fields.
  QTest::newRow("empty row, empty typed") << QString() << QString() << "" << "" << "" << false << true << false;
  // A filled-in answer against an empty row: length 1 against 0 raises the message.
  QTest::newRow("empty row, typed") << QString() << QString() << "a" << "" << "" << false << false << true;
}

// Every row is judged with a 300-wide explanation, a correct count of 0 and a last argument of 1.
// judged must hold for all of them, since each stored answer starts with a character that is not a
// blank.
void TestKaitoucheck::verdict() {
  QFETCH(QString, kaitou);
  QFETCH(QString, betukaitou);
  QFETCH(QString, typed);
  const Judgement j = kaitoucheck(typed, kaitou, betukaitou, pad(QStringLiteral("e"), 300), 0, 1);
  QVERIFY(j.judged);
  QTEST(j.cutAnswer, "cutAnswer");
  QTEST(j.cutAlternative, "cutAlternative");
  QTEST(j.hasAlternative, "hasAlternative");
  QTEST(j.right, "right");
  QTEST(j.lengthMessage, "lengthMessage");
  // The reported answer length is the length of the cut answer, not of the 50-wide field.
  QCOMPARE(j.answerLength, int(j.cutAnswer.size()));
  // text5 carries the verdict wording and always follows right.
  QCOMPARE(j.text5, j.right ? QStringLiteral("正解です") : QStringLiteral("誤りです"));
}

// text4 puts the cut answer between full-width blanks, then the alternative, then the explanation.
// With no alternative, its 50 blanks go in as stored. In the second case the four-word answer
// shows cut to three words, and the alternative shows cut to "xyz" without its padding.
void TestKaitoucheck::feedbackTexts() {
  const QString e = pad(QStringLiteral("首都です。"), 300);
  Judgement j = kaitoucheck(QStringLiteral("東京"), answer(QStringLiteral("東京")), answer(QString()), e, 0, 1);
  QCOMPARE(j.text4, QStringLiteral("正解は　東京　です。 [別解] : ") + QString(50, QLatin1Char(' ')) +
                        QStringLiteral("[解説]：") + e);

  j = kaitoucheck(QStringLiteral("x"), answer(QStringLiteral("ab cd ef gh")), answer(QStringLiteral("xyz")), e, 0, 1);
  QCOMPARE(j.text4, QStringLiteral("正解は　ab cd ef　です。 [別解] : xyz[解説]：") + e);
}

// The count passed in, 4, becomes 5 only on a right answer. text6 shows the resulting count, and
// text7 repeats the last argument, 7, either way.
void TestKaitoucheck::countsAndSounds() {
  const Judgement right = kaitoucheck(QStringLiteral("ab"), answer(QStringLiteral("ab")), answer(QString()), {}, 4, 7);
  QCOMPARE(right.correctCount, 5);
  QCOMPARE(right.text6, QStringLiteral("5"));
  QCOMPARE(right.text7, QStringLiteral("7"));
  QCOMPARE(right.sound, JudgeSound::Right);

  const Judgement wrong = kaitoucheck(QStringLiteral("zz"), answer(QStringLiteral("ab")), answer(QString()), {}, 4, 7);
  QCOMPARE(wrong.correctCount, 4);
  QCOMPARE(wrong.text6, QStringLiteral("4"));
  QCOMPARE(wrong.text7, QStringLiteral("7"));
  QCOMPARE(wrong.sound, JudgeSound::Wrong);
}

// A blank answer field, or one whose first character is a blank, is not judged. This holds even
// when the typed "ab" matches the alternative. The count passed in comes back unchanged, no sound
// is chosen and all four texts stay empty.
void TestKaitoucheck::blankAnswerIsNotJudged() {
  for (const QString& a : {answer(QString()), answer(QStringLiteral(" ab"))}) {
    const Judgement j = kaitoucheck(QStringLiteral("ab"), a, answer(QStringLiteral("ab")), {}, 3, 2);
    QVERIFY(!j.judged);
    QCOMPARE(j.sound, JudgeSound::None);
    QCOMPARE(j.correctCount, 3);
    QVERIFY(j.text4.isEmpty() && j.text5.isEmpty() && j.text6.isEmpty() && j.text7.isEmpty());
  }
}

QTEST_GUILESS_MAIN(TestKaitoucheck)
#include "test_kaitoucheck.moc"
