// A whole drill through the real screens: the menu's study button, 開く, a
// right answer, a wrong one of another length, a refused second submission
// and 次へ to the end of the run.

#include <QAction>
#include <QDir>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "questionbank/mondairecord.h"
#include "screens/form11.h"
#include "screens/form14.h"
#include "screens/picturebox.h"
#include "support/harness.h"

using namespace neka;
using neka::test::Harness;

namespace {

QString pad(const QString& s, int width) { return s + QString(width - s.size(), QLatin1Char(' ')); }

void type(QWidget* w, const QString& text) {
  QInputMethodEvent e(QString(), {});
  e.setCommitString(text);
  QCoreApplication::sendEvent(w, &e);
}

}  // namespace

class TestForm14Drill : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void typicalDrill();
};

void TestForm14Drill::typicalDrill() {
  Harness h;
  // A question set with a figure in a folder of its own.
  QVERIFY(QDir(h.tmp.path()).mkdir(QStringLiteral("sets")));
  const QString folder = h.path(QStringLiteral("sets"));
  QImage map(64, 48, QImage::Format_RGB32);
  map.fill(QColor(40, 120, 200));
  QVERIFY(map.save(QDir(folder).filePath(QStringLiteral("map.bmp")), "BMP"));

  struct Q {
    QString bango, bun, kaitou, betukaitou, kaisetu, zukei;
  };
  const QList<Q> set{
      {QStringLiteral("1"), QStringLiteral("日本の首都はどこですか。"), QStringLiteral("東京"), QString(),
       QStringLiteral("東京都に首都機能があります。"), QStringLiteral("map.bmp")},
      {QStringLiteral("2"), QStringLiteral("富士山の高さは何メートルですか。"), QStringLiteral("3776 m"),
       QStringLiteral("３７７６ｍ"), QStringLiteral("日本で一番高い山です。"), QStringLiteral("map.bmp")},
  };
  QByteArray bytes;
  for (const Q& q : set) bytes += MondaiRecord{q.bango, q.bun, q.kaitou, q.betukaitou, q.kaisetu, q.zukei}.toBytes();
  const QString file = QDir(folder).filePath(QStringLiteral("drill.nek"));
  neka::test::writeFile(file, bytes);

  // The menu's ＮＥＫＡ学習（実行）.
  h.screens->showMenu();
  QTest::mouseClick(h.screens->form11()->Command8, Qt::LeftButton);
  Form14* f = h.screens->form14();
  QVERIFY(f);
  QCOMPARE(h.m.studyMode, short(1));
  QTRY_VERIFY(!h.screens->form11());
  QVERIFY(f->isVisible());

  // 開く.
  h.dialogs.fileAnswers << file;
  f->mnuopene->trigger();
  QCOMPARE(h.m.questionCount, 2);
  QCOMPARE(QDir::current().absolutePath(), QDir(folder).absolutePath());
  const int first = h.m.StudyOrder[1];
  const int second = h.m.StudyOrder[2];
  QCOMPARE(first + second, 3);
  const Q& q1 = set[first - 1];
  QCOMPARE(f->Label14->text(), pad(q1.bango, 10));
  QCOMPARE(f->Text2->toPlainText(), pad(q1.bun, 800));
  QCOMPARE(f->Text10->text(), pad(q1.zukei, 40));
  QCOMPARE(f->Image1->fileName(), QDir(folder).filePath(QStringLiteral("map.bmp")));
  QCOMPARE(f->Image1->image().size(), QSize(64, 48));
  QCOMPARE(f->focusWidget(), f->Text3);

  // A right answer, typed through the input method and sent with Enter.
  f->Text3->setFocus();
  const QString right = first == 1 ? QStringLiteral("東京") : QStringLiteral("３７７６ｍ");
  type(f->Text3, right);
  QTest::keyClick(f->Text3, Qt::Key_Return);
  QCOMPARE(f->Text5->text(), QStringLiteral("正解です"));
  QCOMPARE(f->Text6->text(), QStringLiteral("1"));
  QCOMPARE(f->Text7->text(), QStringLiteral("1"));
  const QString a1 = first == 1 ? QStringLiteral("東京") : QStringLiteral("3776 m");
  const QString b1 = first == 1 ? pad(QString(), 50) : QStringLiteral("３７７６ｍ");
  QCOMPARE(f->Text4->toPlainText(), QStringLiteral("正解は　") + a1 + QStringLiteral("　です。 [別解] : ") + b1 +
                                        QStringLiteral("[解説]：") + pad(q1.kaisetu, 300));
  QCOMPARE(h.m.correctCount, 1);
  QCOMPARE(h.sounds.played(), QStringList{QStringLiteral("seikaik.wav")});

  // Enter again on the same question: refused, nothing counted.
  QTest::keyClick(f->Text3, Qt::Key_Return);
  QCOMPARE(h.dialogs.messages(),
           QStringList{QStringLiteral("続けて[Enter]キーを押しています。メニューバーの[次へ]をクリックしてください。点はノーカウントします。")});
  QCOMPARE(h.dialogs.asked.last().title, QString());
  QCOMPARE(h.m.correctCount, 1);
  QCOMPARE(h.sounds.played().size(), 1);

  // 次へ: the second question, shown by its record number.
  f->next->trigger();
  QCOMPARE(h.m.studyPos, 2);
  QCOMPARE(f->Label14->text(), QString::number(second));
  QCOMPARE(f->Text2->toPlainText(), pad(set[second - 1].bun, 800));
  QVERIFY(f->Text3->text().isEmpty() && f->Text4->toPlainText().isEmpty() && f->Text5->text().isEmpty());
  QCOMPARE(f->Text6->text(), QStringLiteral("1"));
  QCOMPARE(f->Text7->text(), QStringLiteral("1"));

  // A wrong answer of another length: the length message, then the verdict.
  f->Text3->setFocus();
  type(f->Text3, QStringLiteral("わからない問題"));
  f->Command1->click();
  QCOMPARE(h.dialogs.asked.last().text, QStringLiteral("入力した文字数が違います"));
  QCOMPARE(h.dialogs.asked.last().title, QStringLiteral("誤り警告"));
  QCOMPARE(f->Text5->text(), QStringLiteral("誤りです"));
  QCOMPARE(f->Text6->text(), QStringLiteral("1"));
  QCOMPARE(f->Text7->text(), QStringLiteral("2"));
  QCOMPARE(h.sounds.played(), QStringList({"seikaik.wav", "matigai.wav"}));

  // 次へ after the last question: the end message with an empty title.
  f->next->trigger();
  QCOMPARE(h.dialogs.asked.last().text,
           QStringLiteral("問題は終了しました。番号，氏名の入力がされていることを確認して「結果表示」をクリックしてください。"));
  QCOMPARE(h.dialogs.asked.last().title, QString());
  QCOMPARE(h.m.studyPos, 3);
  QCOMPARE(f->Label14->text(), QString());
  QCOMPARE(f->Text10->text(), QStringLiteral("clrt.jpg"));
  QCOMPARE(h.m.correctCount, 1);
  QCOMPARE(h.sounds.log.filter(QStringLiteral("open ")).size(), 5);
}

QTEST_MAIN(TestForm14Drill)
#include "test_form14_drill.moc"
