// The 80-byte grade record against byte fixtures.

#include <QTest>

#include "grades/seisekirecord.h"
#include "platform/cp932.h"

using namespace neka;

class TestSeisekiRecord : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void layout();
  void names_data();
  void names();
  void neverWrittenRecord();
};

// The six fields are 10, 30, 10, 10, 10 and 10 bytes wide, left-aligned and padded with blanks to
// 80 in all; fromBytes keeps the padding.
void TestSeisekiRecord::layout() {
  SeisekiRecord r{QStringLiteral("12"), QStringLiteral("Taro"), QStringLiteral("85"), QStringLiteral("17"),
                  QStringLiteral("20"), QStringLiteral("125")};
  const QByteArray expected = QByteArray("12        ") + QByteArray("Taro") + QByteArray(26, ' ') +
                              QByteArray("85        ") + QByteArray("17        ") + QByteArray("20        ") +
                              QByteArray("125       ");
  QCOMPARE(r.toBytes(), expected);
  QCOMPARE(r.toBytes().size(), 80);

  const SeisekiRecord back = SeisekiRecord::fromBytes(expected);
  QCOMPARE(back.bango, QStringLiteral("12        "));
  QCOMPARE(back.simei, QStringLiteral("Taro") + QString(26, QLatin1Char(' ')));
  QCOMPARE(back.jikan, QStringLiteral("125       "));
}

// The field is limited in bytes but read back in characters: 4 full-width characters use 8 of the
// 30 bytes and read back as 4 characters plus 26 blanks.
void TestSeisekiRecord::names_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("bytes");  // the 30 bytes of the name field
  QTest::addColumn<QString>("readBack");

  // 4 full-width characters: 8 bytes and 22 blanks; read back 4 characters and 26 blanks.
  QTest::newRow("4 full-width") << QStringLiteral("山田花子") << QByteArray("\x8E\x52\x93\x63\x89\xD4\x8E\x71") + QByteArray(22, ' ')
                                << QStringLiteral("山田花子") + QString(26, QLatin1Char(' '));
  // 20 full-width characters (40 bytes): the first 15 (30 bytes) stay.
  const QString twenty = QStringLiteral("あいうえおかきくけこさしすせそたちつてと");
  // Twenty full-width characters need 40 bytes, so only the first 15 (30 bytes) are kept.
  QTest::newRow("20 full-width") << twenty << cp932::encode(twenty.left(15)) << twenty.left(15) + QString(15, QLatin1Char(' '));
  // A cut between the two bytes of a character leaves a blank in the last byte.
  const QString odd = QStringLiteral("a") + twenty;
  // After the single-byte a, 14 full-width characters take 28 bytes and the next needs 2 of the 1
  // left, so byte 30 becomes a blank.
  QTest::newRow("cut inside a character") << odd << QByteArray("a") + cp932::encode(twenty.left(14)) + QByteArray(" ")
                                          << QStringLiteral("a") + twenty.left(14) + QString(15, QLatin1Char(' '));
  // A full-width blank is a character like any other.
  QTest::newRow("full-width blank") << QStringLiteral("山田　太郎")
                                    << cp932::encode(QStringLiteral("山田　太郎")) + QByteArray(20, ' ')
                                    << QStringLiteral("山田　太郎") + QString(25, QLatin1Char(' '));
}

// Each case checks the 30 bytes at offset 10 and that the name always reads back as exactly 30
// characters.
void TestSeisekiRecord::names() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, readBack);
  SeisekiRecord r;
  r.simei = name;
  const QByteArray all = r.toBytes();
  QCOMPARE(all.size(), 80);
  QCOMPARE(all.mid(10, 30), bytes);
  QCOMPARE(SeisekiRecord::fromBytes(all).simei, readBack);
  QCOMPARE(SeisekiRecord::fromBytes(all).simei.size(), 30);
}

// Zero bytes read back as character 0 in every field, not as blanks.
void TestSeisekiRecord::neverWrittenRecord() {
  const SeisekiRecord r = SeisekiRecord::fromBytes(QByteArray(80, '\0'));
  QCOMPARE(r.bango, QString(10, QChar(0)));
  QCOMPARE(r.simei, QString(30, QChar(0)));
  QCOMPARE(r.jikan, QString(10, QChar(0)));
}

QTEST_APPLESS_MAIN(TestSeisekiRecord)
#include "test_seisekirecord.moc"
