// Full-width number characters typed with the Japanese input switched on.

#include <QTest>

#include "questionbank/halfwidth.h"

class TestHalfWidth : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void numbers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("half");
    QTest::newRow("digits") << QStringLiteral("０１２３４５６７８９") << QStringLiteral("0123456789");
    QTest::newRow("signs and point") << QStringLiteral("＋１．５－２−３") << QStringLiteral("+1.5-2-3");
    QTest::newRow("full-width blank") << QStringLiteral("　１２　") << QStringLiteral(" 12 ");
    QTest::newRow("half-width kept") << QStringLiteral(" -7.25 ") << QStringLiteral(" -7.25 ");
    // Not a number's characters: kept, so the caller refuses them.
    QTest::newRow("others kept") << QStringLiteral("ー１ａ，") << QStringLiteral("ー1ａ，");
    QTest::newRow("empty") << QString() << QString();
  }
  void numbers() {
    QFETCH(QString, typed);
    QFETCH(QString, half);
    QCOMPARE(neka::halfWidthNumber(typed), half);
  }
};

QTEST_GUILESS_MAIN(TestHalfWidth)
#include "test_halfwidth.moc"
