// Code page 932 conversion and the fixed-width fields built on it.

#include <QTest>

#include "platform/cp932.h"

using namespace neka;

namespace {

// Turns hex text into raw bytes, so each expected byte sequence is written as hex digits.
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

}  // namespace

// Checks cp932::encode and cp932::decode, and the field helpers built on them. fieldBytes writes
// text into a fixed number of bytes; fieldText reads a fixed number of bytes back as text.
class TestCp932 : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Characters where Microsoft's table differs from JIS-style tables, the
  // extensions, half-width katakana and the control bytes ICU rotates.
  void knownPairs_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("fullwidth tilde") << QString(QChar(0xFF5E)) << hex("8160");
    QTest::newRow("fullwidth hyphen-minus") << QString(QChar(0xFF0D)) << hex("817C");
    QTest::newRow("circled one (NEC row 13)") << QString(QChar(0x2460)) << hex("8740");
    QTest::newRow("taka (IBM extension)") << QStringLiteral("髙") << hex("FBFC");
    QTest::newRow("small roman one (IBM extension)") << QString(QChar(0x2170)) << hex("FA40");
    QTest::newRow("because (JIS X 0208 first)") << QString(QChar(0x2235)) << hex("81E6");
    QTest::newRow("backslash stays a backslash") << QStringLiteral("\\") << hex("5C");
    QTest::newRow("tilde stays a tilde") << QStringLiteral("~") << hex("7E");
    QTest::newRow("half-width a") << QString(QChar(0xFF71)) << hex("B1");
    QTest::newRow("NUL") << QString(QChar(0)) << hex("00");
    QTest::newRow("control 1A") << QString(QChar(0x1A)) << hex("1A");
    QTest::newRow("control 1C") << QString(QChar(0x1C)) << hex("1C");
    QTest::newRow("control 7F") << QString(QChar(0x7F)) << hex("7F");
    QTest::newRow("CR LF") << QStringLiteral("\r\n") << hex("0D0A");
    QTest::newRow("hiragana and kanji") << QStringLiteral("あ漢") << hex("82A08ABF");
    QTest::newRow("ideographic space") << QString(QChar(0x3000)) << hex("8140");
    // Controls mixed with single-byte and double-byte characters check that each control keeps its
    // place inside a longer string.
    QTest::newRow("mixed with controls")
        << (QStringLiteral("a") + QChar(0x1A) + QStringLiteral("あ") + QChar(0x7F) + QChar(0x1C))
        << hex("611A82A07F1C");
  }
  void knownPairs() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // Both directions are compared, so a row passes only when the mapping is an exact round trip.
    QCOMPARE(cp932::encode(text), bytes);
    QCOMPARE(cp932::decode(bytes), text);
  }

  void unmappableBecomesQuestionMark_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("e acute") << QStringLiteral("caf\u00e9") << QByteArray("caf?");
    QTest::newRow("wave dash (not Microsoft's)") << QString(QChar(0x301C)) << QByteArray("?");
    QTest::newRow("euro sign") << QStringLiteral("1\u20ac") << QByteArray("1?");
    QTest::newRow("replacement char") << QString(QChar(0xFFFD)) << QByteArray("?");
    // A surrogate pair is one character and yields one "?", not one per UTF-16 unit.
    QTest::newRow("emoji (surrogate pair) is one character")
        << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
    // An unpaired surrogate also yields exactly one "?", and the letters on either side survive.
    QTest::newRow("lone high surrogate") << (QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"))
                                         << QByteArray("a?b");
    // The "?" sits between the two encoded kanji, and the bytes of both kanji are unchanged.
    QTest::newRow("between kanji") << QStringLiteral("漢\u00e9字") << (hex("8ABF") + "?" + hex("8E9A"));
  }
  void unmappableBecomesQuestionMark() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // Only encoding is checked, because decoding "?" gives "?" back and not the original
    // character.
    QCOMPARE(cp932::encode(text), bytes);
  }

  // A bad byte or pair becomes one U+FFFD and decoding goes on after it.
  void undecodableBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QChar bad(0xFFFD);
    // The lead byte 81 is followed by a byte that cannot end a pair. The lead alone becomes
    // U+FFFD, and the space after it is decoded on its own rather than swallowed: 81 20 41 gives
    // U+FFFD, space, A.
    QTest::newRow("lead byte before a space keeps the space") << hex("812041") << (QString(bad) + QStringLiteral(" A"));
    QTest::newRow("lead byte before a control") << hex("820A41") << (QString(bad) + QStringLiteral("\nA"));
    // Both bytes of this pair are in range but unassigned, and the pair yields one U+FFFD for two
    // bytes.
    QTest::newRow("unassigned pair is one replacement") << hex("854041") << (QString(bad) + QStringLiteral("A"));
    QTest::newRow("lone lead byte at the end") << hex("4182") << (QStringLiteral("A") + bad);
    QTest::newRow("only a lead byte") << hex("E0") << QString(bad);
    QTest::newRow("text after a bad pair") << hex("854082A0") << (QString(bad) + QStringLiteral("あ"));
    QTest::newRow("two bad pairs") << hex("85408540") << (QString(bad) + bad);
    QTest::newRow("bad pair between good pairs") << hex("82A0854082A2") << (QStringLiteral("あ") + bad + QStringLiteral("い"));
    // FD cannot end a pair, so the lead alone becomes U+FFFD. FD then decodes by itself as in
    // microsoftSingleBytes.
    QTest::newRow("lead byte before FD") << hex("81FD") << (QString(bad) + QChar(0xF8F1));
  }
  void undecodableBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // Only decoding is checked, because U+FFFD encodes to "?" and would not give the bytes back.
    QCOMPARE(cp932::decode(bytes), text);
  }

  // Five single bytes of Microsoft's table that ICU's converter lacks.  The
  // pairs are those of Python's cp932 codec (Microsoft's table), written out.
  void microsoftSingleBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("80") << hex("80") << QString(QChar(0x0080));
    QTest::newRow("A0") << hex("A0") << QString(QChar(0xF8F0));
    QTest::newRow("FD") << hex("FD") << QString(QChar(0xF8F1));
    QTest::newRow("FE") << hex("FE") << QString(QChar(0xF8F2));
    QTest::newRow("FF") << hex("FF") << QString(QChar(0xF8F3));
    QTest::newRow("all five with text")
        << hex("4180A0FDFEFF82A0")
        << (QStringLiteral("A") + QChar(0x0080) + QChar(0xF8F0) + QChar(0xF8F1) + QChar(0xF8F2) + QChar(0xF8F3) +
            QStringLiteral("あ"));
    QTest::newRow("between kana") << hex("82A0FD82A2") << (QStringLiteral("あ") + QChar(0xF8F1) + QStringLiteral("い"));
    QTest::newRow("FD before ascii keeps it") << hex("FD41") << (QString(QChar(0xF8F1)) + QStringLiteral("A"));
    QTest::newRow("A0 before a kanji") << hex("A08ABF") << (QString(QChar(0xF8F0)) + QStringLiteral("漢"));
  }
  void microsoftSingleBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(cp932::decode(bytes), text);
    QCOMPARE(cp932::encode(text), bytes);
    // Read back from a field they keep their place and the fill.
    QCOMPARE(cp932::fieldText(bytes + "  ", int(bytes.size()) + 2).left(text.size()), text);
    // The width is two more than the byte count, so two spaces of fill are expected. Take the "all
    // five with text" row: 7 characters encode to 8 bytes, and width 10 adds two spaces. Reading
    // those 10 bytes gives 9 characters, filled to 10, and the first 7 are the text.
    QCOMPARE(cp932::fieldBytes(text, int(bytes.size()) + 2), bytes + "  ");
  }

  // Invisible characters the code page lacks are left out, so that the
  // file holds what the box showed; visible ones become "?".
  void invisibleCharactersAreLeftOut_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("zero-width space") << QStringLiteral("a\u200Bb") << QByteArray("ab");
    QTest::newRow("soft hyphen") << QStringLiteral("ab\u00ADcd") << QByteArray("abcd");
    QTest::newRow("byte order mark first") << QStringLiteral("\uFEFFあ") << hex("82A0");
    QTest::newRow("variation selector after a kanji") << QStringLiteral("葛\uFE0F") << hex("8A8B");
    QTest::newRow("ideographic variation selector") << QStringLiteral("葛\U000E0100") << hex("8A8B");
    QTest::newRow("joiners and direction marks")
        << QStringLiteral("\u200C\u200D\u200E\u200Fx\u2060\u202A") << QByteArray("x");
    // Beside an invisible character, only the visible unmappable one becomes "?"; the invisible
    // one is dropped.
    QTest::newRow("visible unmappable beside them") << QStringLiteral("\u200B\u00E9") << QByteArray("?");
  }
  void invisibleCharactersAreLeftOut() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(cp932::encode(text), bytes);
  }

  void invisibleCharacterInAField() {
    // The field is cut to its characters first, then encoded and filled.
    QCOMPARE(cp932::fieldBytes(QStringLiteral("a\u200Bb"), 4), QByteArray("ab  "));
    // The soft hyphen is dropped, the hiragana takes two bytes, and two spaces make four.
    QCOMPARE(cp932::fieldBytes(QStringLiteral("\u00ADあ"), 4), hex("82A0") + "  ");
  }

  void decodeIsStatelessBetweenCalls() {
    // A lead byte left at the end of one call must not eat the next call's first byte.
    QCOMPARE(cp932::decode(hex("82")), QString(QChar(0xFFFD)));
    QCOMPARE(cp932::decode(QByteArray("A")), QStringLiteral("A"));
    // Empty input gives empty output in both directions.
    QCOMPARE(cp932::decode(QByteArray()), QString());
    QCOMPARE(cp932::encode(QString()), QByteArray());
  }

  void everyDoubleByteCodeRoundTrips() {
    // Whatever decodes to a real character encodes back to bytes that decode
    // to the same character (duplicates may choose the other code).
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      // Lead values that isLeadByte rejects are skipped, so only real pairs are built.
      if (!cp932::isLeadByte(static_cast<unsigned char>(lead))) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        if (trail == 0x7F) continue;
        QByteArray b;
        b.append(char(lead)).append(char(trail));
        const QString s = cp932::decode(b);
        // Every pair from a real lead byte must decode to exactly one UTF-16 unit, never to two
        // characters or to none.
        QCOMPARE(s.size(), 1);
        // Unassigned pairs decode to U+FFFD and are skipped, because U+FFFD encodes to "?".
        if (s.at(0) == QChar(0xFFFD)) continue;
        // Decoded text is compared, not bytes. A character with two codes may encode to the other
        // code and still passes.
        QCOMPARE(cp932::decode(cp932::encode(s)), s);
      }
    }
  }

  // Writing a field: N characters, encoded, N bytes, no half character left at the end.
  void fieldBytes_data() {
    // Text is first cut to width characters and then encoded. If the bytes still exceed the width,
    // whole characters are dropped from the end and spaces fill the gap. For example, three
    // hiragana at width 5 survive the cut but encode to 6 bytes, so the third is dropped: 4 bytes
    // plus one space.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("short ascii is filled") << QStringLiteral("ab") << 5 << QByteArray("ab   ");
    QTest::newRow("empty is all spaces") << QString() << 4 << QByteArray("    ");
    QTest::newRow("exact") << QStringLiteral("abcd") << 4 << QByteArray("abcd");
    QTest::newRow("long ascii is cut") << QStringLiteral("abcdef") << 3 << QByteArray("abc");
    QTest::newRow("full-width fits exactly") << QStringLiteral("あい") << 4 << hex("82A082A2");
    QTest::newRow("full-width filled") << QStringLiteral("あ") << 4 << (hex("82A0") + "  ");
    QTest::newRow("cut would split a character") << QStringLiteral("あいう") << 5 << (hex("82A082A2") + " ");
    QTest::newRow("cut after ascii then split") << QStringLiteral("aあい") << 4 << (QByteArray("a") + hex("82A0") + " ");
    QTest::newRow("half-width katakana is one byte") << QStringLiteral("ｱあ") << 2 << (hex("B1") + " ");
    QTest::newRow("half-width katakana fills") << QStringLiteral("ｱｲ") << 3 << (hex("B1B2") + " ");
    QTest::newRow("characters cut before encoding") << QStringLiteral("abcあ") << 3 << QByteArray("abc");
    // Cutting 95 5C 95 5C to 3 bytes would end on the lead byte 95 of the second character. That
    // character is dropped and one space fills the field.
    QTest::newRow("trail byte looking like a lead byte")
        << QStringLiteral("表表") << 3 << (hex("955C") + " ");  // 表 = 95 5C
    // Here a, 83, 81 fits exactly. The last byte 81 lies in the lead range but ends the katakana,
    // so the field is kept whole. This result comes out only if boundaries are followed from the
    // field's start.
    QTest::newRow("trail byte in the lead range ends the field")
        << QStringLiteral("aメ") << 3 << (QByteArray("a") + hex("8381"));  // メ = 83 81
    QTest::newRow("unmappable is ?") << QStringLiteral("\u00e9") << 2 << QByteArray("? ");
    QTest::newRow("CR LF kept") << QStringLiteral("a\r\nb") << 6 << QByteArray("a\r\nb  ");
    // NUL characters become zero bytes; they are neither dropped nor replaced by fill.
    QTest::newRow("NUL characters stay NUL") << QString(3, QChar(0)) << 3 << QByteArray(3, '\0');
  }
  void fieldBytes() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, bytes);
    QCOMPARE(cp932::fieldBytes(text, width), bytes);
  }

  // Reading a field: decode and fill to N characters, never trim.
  void fieldText_data() {
    // Bytes are decoded and then filled with spaces to width characters. A double-byte character
    // gives fewer characters than bytes: 82A0 plus two spaces decodes to 3 characters, and one
    // more space makes 4.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii with fill") << QByteArray("ab   ") << 5 << QStringLiteral("ab   ");
    QTest::newRow("full-width gets spaces to N characters") << (hex("82A0") + "  ") << 4 << QStringLiteral("あ   ");
    QTest::newRow("all full-width") << hex("82A082A2") << 4 << QStringLiteral("あい  ");
    QTest::newRow("leading spaces kept") << QByteArray("  a ") << 4 << QStringLiteral("  a ");
    // Zero bytes are kept as NUL characters and not trimmed as an end of text.
    QTest::newRow("zero bytes read as NUL characters") << QByteArray(4, '\0') << 4 << QString(4, QChar(0));
    QTest::newRow("lone lead byte at the field end") << (QByteArray("ab") + hex("82")) << 3
                                                     << (QStringLiteral("ab") + QChar(0xFFFD));
  }
  void fieldText() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, width);
    QFETCH(QString, text);
    // Both overloads must agree: the pointer form reads exactly width bytes, and the QByteArray
    // form is given the same bytes.
    QCOMPARE(cp932::fieldText(bytes.constData(), width), text);
    QCOMPARE(cp932::fieldText(bytes, width), text);
  }

  void fieldTextReadsOnlyItsWidth() {
    // The field is read out of a longer record: the next field's bytes stay out.
    const QByteArray rec = QByteArray("ab") + hex("82A0") + "XYZ";
    // Only the first 4 bytes are read: a, b and one hiragana make 3 characters, filled to 4. The
    // XYZ bytes are left out.
    QCOMPARE(cp932::fieldText(rec.constData(), 4), QStringLiteral("abあ "));
    // A short byte array is filled with spaces first.
    QCOMPARE(cp932::fieldText(QByteArray("a"), 3), QStringLiteral("a  "));
  }

  void fieldRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    // Each width exceeds the encoded text, so nothing is cut. For "japanese", 6 characters take 12
    // bytes, and 38 spaces fill the field to 50 bytes. Reading back gives 6 + 38 = 44 characters,
    // filled to 50.
    QTest::newRow("ascii") << QStringLiteral("clrt.jpg") << 40;
    QTest::newRow("japanese") << QStringLiteral("東京の読み方") << 50;
    QTest::newRow("mixed with CR LF") << QStringLiteral("一行目\r\n２行目 two") << 300;
  }
  void fieldRoundTrip() {
    QFETCH(QString, text);
    QFETCH(int, width);
    const QByteArray b = cp932::fieldBytes(text, width);
    QCOMPARE(b.size(), width);
    const QString back = cp932::fieldText(b, width);
    QCOMPARE(back.size(), width);
    QVERIFY(back.startsWith(text));
    // Whatever follows the original text must be spaces only, exactly width minus the text length
    // of them.
    QCOMPARE(back.mid(text.size()), QString(width - text.size(), QLatin1Char(' ')));
  }
};

QTEST_MAIN(TestCp932)
#include "test_cp932.moc"
