// neka-make-assets: draws the title picture and the sample figures and
// synthesizes the five sounds, so that every picture and sound NEKA ships is
// made here from source.
//
//   neka-make-assets [ROOT]
//
// writes ROOT/assets/{title.png,seikaik.wav,matigai.wav,taihenk.wav,yokuk.wav,
// mousukosik.wav} and ROOT/sample/{clrt.jpg,kawa.bmp,chizu.jpg,tokei.bmp}.
// ROOT defaults to the source tree.  Fonts: IPA Mincho and IPA Gothic
// (Debian package fonts-ipafont).  The sample question file itself is built
// from sample/questions.csv by tools/make_sample.sh.

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Family names looked up in the font database; main stops before drawing if any is missing.
const QString kMincho = QStringLiteral("IPAMincho");
const QString kGothic = QStringLiteral("IPAGothic");
const QString kPMincho = QStringLiteral("IPAPMincho");

// Prints the message to standard error and returns false, so bool functions can end with return
// fail(...), while main pairs it with 1 through the comma operator.
bool fail(const QString& what) {
  std::fprintf(stderr, "neka-make-assets: %s\n", qPrintable(what));
  return false;
}

// quality -1 leaves the format's default; the JPEG callers pass 95 and 92. The path is printed
// only after a successful save.
bool save(const QImage& img, const QString& path, const char* format, int quality = -1) {
  if (!img.save(path, format, quality)) return fail(QStringLiteral("cannot write %1").arg(path));
  std::printf("wrote %s\n", qPrintable(QDir::toNativeSeparators(path)));
  return true;
}

// The size is rounded to whole pixels, so 104 stays 104 and 22.6 would become 23.
QFont font(const QString& family, double pixels, int weight = QFont::Normal) {
  QFont f(family);
  f.setPixelSize(qRound(pixels));
  f.setWeight(QFont::Weight(weight));
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// ---------------------------------------------------------------------------
// Title picture

// Seigaiha, the overlapping wave pattern, over the bottom band.
void drawWaves(QPainter& p, const QRectF& band, double r, const QColor& ink) {
  // Centres are 2r apart in a row and rows only r/2 apart, with every other row shifted by r; for
  // r = 26 that is 52 px across and 13 px down, so each row overlaps the one above it.
  const double dx = 2 * r, dy = r / 2;
  int row = 0;
  // Rows run r past the band's bottom, so the last row's lower half fills the edge.
  for (double y = band.top(); y <= band.bottom() + r; y += dy, ++row) {
    const double offset = (row % 2) ? r : 0;
    // Starting 2r to the left and ending 2r to the right covers both sides of the band for either
    // row offset.
    for (double x = band.left() - 2 * r + offset; x <= band.right() + 2 * r; x += dx) {
      // Fade the rows in from the top of the band.
      const double t = std::clamp((y - band.top()) / band.height(), 0.0, 1.0);
      QColor c = ink;
      c.setAlphaF(ink.alphaF() * (0.25 + 0.75 * t));
      // Four concentric rings of radius r, 0.78r, 0.56r and 0.34r, which is 26, 20.28, 14.56 and
      // 8.84 px for r = 26.
      for (int k = 0; k < 4; ++k) {
        const double rr = r * (1.0 - 0.22 * k);
        QPainterPath fillPath;
        fillPath.addEllipse(QPointF(x, y), rr, rr);
        // The outer disc is first filled with a paper colour that hides the rings of earlier rows
        // beneath it; this painting order makes each later row lie over the earlier ones.
        p.fillPath(fillPath, k == 0 ? QColor(246, 243, 236) : QColor(0, 0, 0, 0));
        p.setPen(QPen(c, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(x, y), rr, rr);
      }
    }
  }
}

QImage titlePicture() {
  const int w = 600, h = 360;
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  QLinearGradient bg(0, 0, 0, h);
  bg.setColorAt(0.0, QColor(250, 247, 240));
  bg.setColorAt(1.0, QColor(222, 233, 238));
  p.fillRect(img.rect(), bg);

  // Waves along the bottom, clipped to a gentle band.
  p.save();
  // A 92-px band along the bottom of the 600×360 picture.
  const QRectF band(0, h - 92, w, 92);
  p.setClipRect(band);
  // The waves go into their own transparent image, so their alpha can be faded before they touch
  // the background.
  QImage waves(w, 92, QImage::Format_ARGB32_Premultiplied);
  waves.fill(Qt::transparent);
  {
    QPainter wp(&waves);
    wp.setRenderHint(QPainter::Antialiasing);
    drawWaves(wp, QRectF(0, 0, w, 92), 26, QColor(70, 110, 150, 120));
  }
  // Let the band fade in from the sky colour.
  {
    QPainter mp(&waves);
    QLinearGradient fade(0, 0, 0, 92);
    fade.setColorAt(0.0, QColor(0, 0, 0, 0));
    fade.setColorAt(0.45, QColor(0, 0, 0, 255));
    // DestinationIn keeps the wave pixels but multiplies their alpha by the gradient's: clear at
    // the top of the band, full from 0.45 × 92 ≈ 41 px down.
    mp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    mp.fillRect(waves.rect(), fade);
  }
  p.drawImage(band.topLeft(), waves);
  // restore drops the clip, so the sun and the text can be drawn anywhere.
  p.restore();

  // The rising sun behind the title, soft vermilion.
  const QPointF sun(488, 112);
  const double sunR = 76;
  // The gradient stays nearly opaque out to 94 % of the radius and turns clear at the rim, which
  // gives a disc with a soft edge.
  QRadialGradient glow(sun, sunR);
  glow.setColorAt(0.0, QColor(226, 92, 66, 235));
  glow.setColorAt(0.94, QColor(212, 72, 52, 230));
  glow.setColorAt(1.0, QColor(212, 72, 52, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(sun, sunR, sunR);

  // A brush-like stroke under the words.
  QPainterPath stroke;
  // Two cubics run right along the top and back along the bottom, 6 px apart at x = 52 and meeting
  // near x = 420, so the filled shape tapers like a brush mark.
  stroke.moveTo(52, 230);
  stroke.cubicTo(180, 218, 330, 226, 420, 232);
  stroke.cubicTo(330, 234, 180, 230, 52, 236);
  stroke.closeSubpath();
  p.fillPath(stroke, QColor(44, 62, 102, 200));

  // NEKA
  QFont big = font(kPMincho, 104);
  big.setLetterSpacing(QFont::AbsoluteSpacing, 10);
  p.setFont(big);
  // A translucent white copy 3 px to the right and down is drawn first, then the dark text over
  // it.
  p.setPen(QColor(255, 255, 255, 140));
  p.drawText(QPointF(55, 166), QStringLiteral("NEKA"));
  p.setPen(QColor(36, 52, 92));
  p.drawText(QPointF(52, 163), QStringLiteral("NEKA"));

  // 日本語ドリル
  QFont sub = font(kMincho, 40);
  sub.setLetterSpacing(QFont::AbsoluteSpacing, 6);
  p.setFont(sub);
  p.setPen(QColor(52, 52, 60));
  p.drawText(QPointF(58, 288), QStringLiteral("日本語ドリル"));

  // A small seal in the corner.
  const QRectF seal(502, 244, 48, 48);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 64, 48));
  p.drawRoundedRect(seal, 6, 6);
  p.setPen(QColor(252, 246, 238));
  p.setFont(font(kMincho, 32));
  p.drawText(seal, Qt::AlignCenter, QStringLiteral("学"));
  p.end();
  return img;
}

// ---------------------------------------------------------------------------
// Sample figures

QImage blankPicture() {
  // A plain white 320×240 image.
  QImage img(320, 240, QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

// The kanji 川 in a practice square, its three strokes labelled Ａ, Ｂ, Ｃ from
// left to right.
QImage strokeDiagram() {
  const int w = 400, h = 360;
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  const QRectF box(70, 40, 260, 260);
  // Guide lines of the practice square.
  p.setPen(QPen(QColor(214, 120, 110), 1.5, Qt::DashLine));
  p.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
  p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
  p.setPen(QPen(QColor(200, 70, 60), 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(box);

  // The character, drawn on its own first to find where the strokes are.
  const QFont kanji = font(kMincho, 230);
  // The glyph is drawn alone on a transparent layer, so its alpha marks exactly where the ink is,
  // with nothing of the guides or the box mixed in.
  QImage glyph(w, h, QImage::Format_ARGB32_Premultiplied);
  glyph.fill(Qt::transparent);
  {
    QPainter gp(&glyph);
    gp.setRenderHint(QPainter::Antialiasing);
    gp.setRenderHint(QPainter::TextAntialiasing);
    gp.setFont(kanji);
    gp.setPen(QColor(30, 30, 30));
    gp.drawText(box, Qt::AlignCenter, QStringLiteral("川"));
  }
  p.drawImage(0, 0, glyph);

  // Columns holding ink form three runs: the three strokes.
  std::vector<int> ink(w, 0);
  // For each column, counts the pixels whose alpha is over 128.
  for (int y = 0; y < h; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(glyph.constScanLine(y));
    for (int x = 0; x < w; ++x)
      if (qAlpha(line[x]) > 128) ++ink[x];
  }
  std::vector<double> centres;
  // A stroke is a run of columns with at least 6 inked pixels, and runs narrower than 4 columns
  // are dropped; a run from 120 to 139 ends with x = 140 and has its centre at (120 + 139) / 2 =
  // 129.5.
  for (int x = 0; x < w;) {
    if (ink[x] < 6) {
      ++x;
      continue;
    }
    const int start = x;
    while (x < w && ink[x] >= 6) ++x;
    if (x - start >= 4) centres.push_back((start + x - 1) / 2.0);
  }
  // The left stroke sweeps to the left at its foot: label it at its top.
  const QStringList labels{QStringLiteral("Ａ"), QStringLiteral("Ｂ"), QStringLiteral("Ｃ")};
  p.setFont(font(kGothic, 26, QFont::Bold));
  // At most three labels, and fewer if fewer strokes were found.
  for (int i = 0; i < 3 && i < int(centres.size()); ++i) {
    // Each label sits 22 px above the box over its stroke's centre, and the first is moved 8 px to
    // the right.
    const QPointF c(centres[size_t(i)] + (i == 0 ? 8 : 0), box.top() - 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 160));
    p.drawEllipse(c, 17, 17);
    p.setPen(Qt::white);
    p.drawText(QRectF(c.x() - 17, c.y() - 17, 34, 34), Qt::AlignCenter, labels[i]);
  }
  // A count other than three is reported on standard error, and the picture is still returned.
  if (centres.size() != 3) fail(QStringLiteral("found %1 strokes in the kanji, expected 3").arg(centres.size()));

  p.setPen(QColor(60, 60, 60));
  p.setFont(font(kGothic, 20));
  p.drawText(QRectF(0, box.bottom() + 14, w, 40), Qt::AlignCenter, QStringLiteral("かわ"));
  p.end();
  return img;
}

void drawTorii(QPainter& p, const QPointF& c, double s) {
  // Every measure is a fraction of s; with s = 50 the pen is 5.5 px wide and the top beam spans 55
  // px.
  QPen pen(QColor(30, 30, 30), s * 0.11, Qt::SolidLine, Qt::RoundCap);
  p.setPen(pen);
  // Top beam, slightly raised at its ends.
  QPainterPath top;
  top.moveTo(c.x() - s * 0.55, c.y() - s * 0.42);
  // The control point lies lower than the ends (larger y), so the beam dips in the middle and its
  // ends stand higher.
  top.quadTo(c.x(), c.y() - s * 0.32, c.x() + s * 0.55, c.y() - s * 0.42);
  p.drawPath(top);
  p.drawLine(QPointF(c.x() - s * 0.40, c.y() - s * 0.16), QPointF(c.x() + s * 0.40, c.y() - s * 0.16));
  // The pillars lean outward, from 0.28s beside the centre at the top to 0.32s at the foot.
  p.drawLine(QPointF(c.x() - s * 0.28, c.y() - s * 0.36), QPointF(c.x() - s * 0.32, c.y() + s * 0.45));
  p.drawLine(QPointF(c.x() + s * 0.28, c.y() - s * 0.36), QPointF(c.x() + s * 0.32, c.y() + s * 0.45));
}

void drawTag(QPainter& p, const QPointF& at, const QString& text) {
  // A fixed 44×30 box with its top-left corner at at, and the text centred in it.
  const QRectF r(at.x(), at.y(), 44, 30);
  p.setPen(QPen(QColor(90, 90, 90), 1.2));
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawRoundedRect(r, 6, 6);
  p.setPen(QColor(20, 20, 20));
  p.setFont(font(kGothic, 18));
  p.drawText(r, Qt::AlignCenter, text);
}

// A small town map with four map symbols tagged （ア）to（エ）.
QImage townMap() {
  const int w = 480, h = 360;
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(img.rect(), QColor(238, 242, 226));

  // Fields and a wood.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(214, 230, 196));
  p.drawRoundedRect(QRectF(300, 210, 160, 130), 18, 18);
  p.setBrush(QColor(224, 236, 206));
  p.drawRoundedRect(QRectF(24, 24, 150, 110), 16, 16);

  // The river.
  QPainterPath river;
  // The path starts and ends past both edges, so the river runs off the picture.
  river.moveTo(-10, 250);
  river.cubicTo(90, 215, 150, 300, 250, 270);
  river.cubicTo(330, 245, 380, 170, 490, 150);
  p.setBrush(Qt::NoBrush);
  // A wide darker pass and then a narrower lighter one over the same path give the river dark
  // banks.
  p.setPen(QPen(QColor(120, 170, 215), 18, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(river);
  p.setPen(QPen(QColor(160, 198, 232), 8, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(river);

  // Roads: a grey band with a white centre line.
  auto road = [&](QPointF a, QPointF b) {
    // Flat caps keep the road ends square at the picture's edge.
    p.setPen(QPen(QColor(150, 144, 134), 14, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
    p.setPen(QPen(QColor(250, 250, 250), 2, Qt::DashLine, Qt::FlatCap));
    p.drawLine(a, b);
  };
  road(QPointF(0, 170), QPointF(480, 190));
  road(QPointF(200, 0), QPointF(215, 360));
  // A bridge where the road crosses the river.
  p.setPen(QPen(QColor(90, 80, 70), 3));
  // Two rails on either side of the north–south road where it crosses the river, between y 262 and
  // 296.
  p.drawLine(QPointF(198, 262), QPointF(198, 296));
  p.drawLine(QPointF(230, 262), QPointF(230, 296));

  // Symbols.
  p.setPen(QColor(25, 25, 25));
  p.setFont(font(kGothic, 38, QFont::Bold));
  p.drawText(QRectF(70, 60, 50, 50), Qt::AlignCenter, QStringLiteral("文"));  // school
  drawTag(p, QPointF(122, 66), QStringLiteral("ア"));

  // Post office: 〒 in a circle.
  p.setPen(QPen(QColor(25, 25, 25), 3));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(300, 110), 22, 22);
  p.setFont(font(kGothic, 30, QFont::Bold));
  p.drawText(QRectF(278, 88, 44, 44), Qt::AlignCenter, QStringLiteral("〒"));
  drawTag(p, QPointF(328, 95), QStringLiteral("イ"));

  p.setPen(QColor(25, 25, 25));
  p.setFont(font(kGothic, 38, QFont::Bold));
  p.drawText(QRectF(60, 280, 50, 50), Qt::AlignCenter, QStringLiteral("卍"));  // temple
  drawTag(p, QPointF(112, 290), QStringLiteral("ウ"));

  drawTorii(p, QPointF(370, 272), 50);  // shrine
  drawTag(p, QPointF(402, 262), QStringLiteral("エ"));

  // North arrow.
  QPainterPath arrow;
  arrow.moveTo(448, 22);
  arrow.lineTo(458, 52);
  arrow.lineTo(448, 46);
  arrow.lineTo(438, 52);
  arrow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 40));
  p.drawPath(arrow);
  p.setPen(QColor(40, 40, 40));
  p.setFont(font(kGothic, 16));
  p.drawText(QRectF(428, 54, 40, 22), Qt::AlignCenter, QStringLiteral("北"));

  p.setPen(QPen(QColor(120, 120, 120), 2));
  p.setBrush(Qt::NoBrush);
  // The 2-px frame is inset by 1 px so its whole width falls inside the image.
  p.drawRect(QRectF(1, 1, w - 2, h - 2));
  p.end();
  return img;
}

// A clock face showing four o'clock.
QImage clockFace() {
  const int s = 360;
  QImage img(s, s, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Centre (180, 180), dial radius 160.
  const QPointF c(s / 2.0, s / 2.0);
  const double r = 160;

  QRadialGradient face(c, r);
  face.setColorAt(0.0, QColor(255, 255, 252));
  face.setColorAt(1.0, QColor(240, 238, 228));
  p.setBrush(face);
  p.setPen(QPen(QColor(70, 90, 130), 10));
  p.drawEllipse(c, r, r);

  // 60 ticks 6° apart; every fifth is an hour tick, 22 px long and 4 px wide against 14 px and 1.5
  // px.
  for (int i = 0; i < 60; ++i) {
    const double a = qDegreesToRadians(i * 6.0);
    const bool hour = i % 5 == 0;
    const double r1 = r - (hour ? 22 : 14), r2 = r - 8;
    p.setPen(QPen(QColor(50, 50, 50), hour ? 4 : 1.5, Qt::SolidLine, Qt::RoundCap));
    // Angles run clockwise from 12: x grows with sin and y shrinks with cos, because image y
    // points down.
    p.drawLine(QPointF(c.x() + r1 * std::sin(a), c.y() - r1 * std::cos(a)),
               QPointF(c.x() + r2 * std::sin(a), c.y() - r2 * std::cos(a)));
  }
  p.setFont(font(kGothic, 30));
  p.setPen(QColor(30, 30, 30));
  for (int n = 1; n <= 12; ++n) {
    const double a = qDegreesToRadians(n * 30.0);
    // The numbers sit 112 px from the centre at n × 30°, so 3 lands at (292, 180).
    const double rn = r - 48;
    const QPointF at(c.x() + rn * std::sin(a), c.y() - rn * std::cos(a));
    p.drawText(QRectF(at.x() - 24, at.y() - 20, 48, 40), Qt::AlignCenter, QString::number(n));
  }
  auto hand = [&](double degrees, double length, double width, const QColor& color) {
    const double a = qDegreesToRadians(degrees);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    // Each hand also reaches 18 px back past the centre as a tail.
    p.drawLine(QPointF(c.x() - 18 * std::sin(a), c.y() + 18 * std::cos(a)),
               QPointF(c.x() + length * std::sin(a), c.y() - length * std::cos(a)));
  };
  // 4 × 30° = 120°.
  hand(120, 82, 11, QColor(35, 45, 70));   // hour hand at 4
  hand(0, 96, 6, QColor(35, 45, 70));      // minute hand at 12
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 64, 48));
  // A red cap covers the point where the hands meet.
  p.drawEllipse(c, 9, 9);
  p.end();
  return img;
}

// ---------------------------------------------------------------------------
// Sounds: 16-bit PCM, mono, 22050 Hz.

constexpr int kRate = 22050;

// ratio multiplies the note's frequency, and amp weights the partial before the note's own
// amplitude is applied.
struct Partial {
  double ratio, amp, decay;  // decay: 1/seconds
};

// Adds one note: partials with their own exponential decay, a raised-cosine
// attack and a fade to silence at its end, so nothing clicks.
void addNote(std::vector<double>& buf, double start, double freq, double length, double amp,
             const std::vector<Partial>& partials, double attack = 0.006) {
  // Times in seconds become sample indices, so a start of 0.16 is sample 3528.
  const int first = int(start * kRate);
  const int n = int(length * kRate);
  // The buffer grows to fit, so notes can be added in any order and overlapping notes sum.
  if (first + n > int(buf.size())) buf.resize(size_t(first + n), 0.0);
  // The fade takes 80 ms, or a third of a shorter note: 0.45 s gives 0.08 and 0.2 s gives about
  // 0.067.
  const double release = std::min(0.08, length / 3);
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    double env = 1.0;
    // A raised-cosine rise from 0 to 1 over the attack.
    if (t < attack) env = 0.5 - 0.5 * std::cos(M_PI * t / attack);
    const double left = length - t;
    // Falls to 0 at the note's last sample, so the buffer meets silence where the note ends.
    if (left < release) env *= 0.5 - 0.5 * std::cos(M_PI * left / release);
    double v = 0;
    // Each partial decays on its own; with decay 3.2 the fundamental is down to e^-0.32 ≈ 0.73
    // after 0.1 s.
    for (const Partial& pt : partials) v += pt.amp * std::exp(-pt.decay * t) * std::sin(2 * M_PI * freq * pt.ratio * t);
    buf[size_t(first + i)] += amp * env * v;
  }
}

// The bell decays slowest and has a partial at 4.16, the marimba dies quickly and has a strong
// partial at 3.93, and the soft voice keeps its overtones weak.
const std::vector<Partial> kBell{{1.0, 1.0, 3.2}, {2.0, 0.45, 5.0}, {3.0, 0.18, 8.0}, {4.16, 0.08, 12.0}};
const std::vector<Partial> kMarimba{{1.0, 1.0, 5.5}, {3.93, 0.22, 16.0}, {2.0, 0.10, 9.0}};
const std::vector<Partial> kSoft{{1.0, 1.0, 2.2}, {2.0, 0.22, 3.5}, {3.0, 0.06, 5.0}};

bool writeWav(const QString& path, std::vector<double> buf, double level = 0.70) {
  double peak = 0;
  for (double v : buf) peak = std::max(peak, std::abs(v));
  // Scales so the loudest sample reaches level of full scale; an all-silent buffer gets gain 0 and
  // is written as zeros.
  const double gain = peak > 0 ? level / peak : 0;
  QByteArray data;
  data.reserve(qsizetype(buf.size() * 2));
  for (double v : buf) {
    // Each sample is rounded and clamped into the 16-bit range, then stored low byte first.
    const int s = std::clamp(int(std::lround(v * gain * 32767.0)), -32768, 32767);
    data.append(char(s & 0xFF)).append(char((s >> 8) & 0xFF));
  }
  auto le32 = [](quint32 v) {
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i) b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
  };
  auto le16 = [](quint16 v) {
    QByteArray b(2, 0);
    b[0] = char(v & 0xFF);
    b[1] = char(v >> 8);
    return b;
  };
  // A 44-byte PCM WAV header whose RIFF size is the file size minus 8, that is 36 + data size; the
  // right-answer chime ends at 0.16 + 0.70 = 0.86 s, 3528 + 15435 = 18963 samples, so 37926 data
  // bytes and a RIFF size of 37962.
  QByteArray wav = "RIFF" + le32(quint32(36 + data.size())) + "WAVE";
  // fmt chunk: length 16, PCM format 1, one channel, the sample rate, a byte rate of rate × 2,
  // block align 2 and 16 bits per sample.
  wav += "fmt " + le32(16) + le16(1) + le16(1) + le32(kRate) + le32(kRate * 2) + le16(2) + le16(16);
  wav += "data" + le32(quint32(data.size())) + data;
  QFile f(path);
  // A short write counts as a failure too.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(wav) != wav.size())
    return fail(QStringLiteral("cannot write %1").arg(path));
  std::printf("wrote %s (%.2f s)\n", qPrintable(QDir::toNativeSeparators(path)), double(buf.size()) / kRate);
  return true;
}

// Note frequencies.
constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.26, G5 = 783.99, A5 = 880.00, C6 = 1046.50, E6 = 1318.51,
                 G6 = 1567.98;

// Two bell notes, the second starting 0.16 s in while the first still rings.
std::vector<double> rightAnswer() {  // a bright two-note chime
  std::vector<double> b;
  addNote(b, 0.00, E6, 0.45, 0.8, kBell);
  addNote(b, 0.16, C6, 0.70, 1.0, kBell);
  return b;
}

std::vector<double> wrongAnswer() {  // a low, soft falling tone
  // A fixed 0.62 s buffer, filled sample by sample here instead of through addNote.
  std::vector<double> b(size_t(0.62 * kRate), 0.0);
  const int n = int(b.size());
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    // The pitch glides linearly from 233.08 Hz to 193.08 Hz over the tone.
    const double f = 233.08 - 40.0 * (t / 0.62);  // B flat 3 gliding down
    // Phase is added up sample by sample so the pitch follows f smoothly; sin(2πft) with a
    // changing f would not sound at f.
    phase += 2 * M_PI * f / kRate;
    // A 40 ms raised-cosine rise, and below it a cosine fade over the last 0.25 s.
    double env = std::min(1.0, t / 0.04);
    env = 0.5 - 0.5 * std::cos(M_PI * env);
    const double left = 0.62 - t;
    if (left < 0.25) env *= 0.5 - 0.5 * std::cos(M_PI * left / 0.25);
    // A slow exponential decay over the fundamental, with weak second and third harmonics.
    b[size_t(i)] = env * std::exp(-1.2 * t) * (std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase));
  }
  return b;
}

std::vector<double> bestResult() {  // a rising arpeggio that rings out
  std::vector<double> b;
  const double notes[] = {C5, E5, G5, C6};
  // Four arpeggio notes at 0, 0.1, 0.2 and 0.3 s.
  for (int i = 0; i < 4; ++i) addNote(b, 0.10 * i, notes[i], 0.55, 0.7, kBell);
  // A three-note chord joins at 0.42 s and rings until 1.37 s.
  addNote(b, 0.42, E6, 0.95, 0.45, kBell);
  addNote(b, 0.42, G6, 0.95, 0.25, kBell);
  addNote(b, 0.42, C6, 0.95, 0.55, kBell);
  return b;
}

std::vector<double> middleResult() {  // a friendly three-note phrase
  std::vector<double> b;
  addNote(b, 0.00, G5, 0.40, 0.8, kMarimba);
  addNote(b, 0.17, A5, 0.40, 0.8, kMarimba);
  addNote(b, 0.34, C6, 0.75, 1.0, kMarimba);
  return b;
}

std::vector<double> lowestResult() {  // gentle, a little unresolved: try again
  std::vector<double> b;
  // A 20 ms attack, softer than the default 6 ms.
  addNote(b, 0.00, E5, 0.45, 0.8, kSoft, 0.02);
  addNote(b, 0.26, D5, 0.45, 0.8, kSoft, 0.02);
  addNote(b, 0.52, G5, 0.80, 0.9, kSoft, 0.02);
  return b;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Unless a platform is already chosen, the offscreen one lets fonts and painting work without a
  // display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // ROOT comes from the first argument in the local encoding, otherwise from the source tree.
  const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(NEKA_SOURCE_DIR);
  const QDir assets(root + QStringLiteral("/assets"));
  const QDir sample(root + QStringLiteral("/sample"));
  if (!QDir().mkpath(assets.path()) || !QDir().mkpath(sample.path())) return fail(QStringLiteral("cannot make folders")), 1;
  // The fonts are checked before anything is drawn, so a missing font leaves no file written at
  // all.
  for (const QString& family : {kMincho, kGothic, kPMincho})
    if (!QFontDatabase::families().contains(family))
      return fail(QStringLiteral("font %1 is missing (install fonts-ipafont)").arg(family)), 1;

  // &= keeps going after a failure, so every file is attempted and the exit status is 1 if any of
  // them failed.
  bool ok = true;
  ok &= save(titlePicture(), assets.filePath(QStringLiteral("title.png")), "PNG");
  ok &= save(blankPicture(), sample.filePath(QStringLiteral("clrt.jpg")), "JPEG", 95);
  ok &= save(strokeDiagram().convertToFormat(QImage::Format_RGB888), sample.filePath(QStringLiteral("kawa.bmp")), "BMP");
  ok &= save(townMap(), sample.filePath(QStringLiteral("chizu.jpg")), "JPEG", 92);
  ok &= save(clockFace().convertToFormat(QImage::Format_RGB888), sample.filePath(QStringLiteral("tokei.bmp")), "BMP");
  ok &= writeWav(assets.filePath(QStringLiteral("seikaik.wav")), rightAnswer());
  ok &= writeWav(assets.filePath(QStringLiteral("matigai.wav")), wrongAnswer(), 0.45);  // held tone: keep it soft
  ok &= writeWav(assets.filePath(QStringLiteral("taihenk.wav")), bestResult());
  ok &= writeWav(assets.filePath(QStringLiteral("yokuk.wav")), middleResult());
  ok &= writeWav(assets.filePath(QStringLiteral("mousukosik.wav")), lowestResult());
  return ok ? 0 : 1;
}
