#include "grades/gradereports.h"

#include "platform/cp932.h"
#include "platform/csv.h"
#include "platform/wholefile.h"

namespace neka::gradereports {

QString listHeading() {
  return QStringLiteral("番号         ") + QStringLiteral("氏名     ") + QStringLiteral("得点      ") +
         QStringLiteral("正解数    ") + QStringLiteral("問題数    ") + QStringLiteral("時間（秒）");
}

QString shortName(const QString& name) {
  const qsizetype blank = name.indexOf(QLatin1Char(' '));
  return blank < 0 ? name : name.left(blank + 1);
}

QStringList listLines(GradeTable& table) {
  QStringList out{listHeading()};
  for (int i = 1; i <= table.count(); ++i) {
    table.simei[i] += QLatin1Char(' ');
    out << table.bango[i] + QStringLiteral("   ") + shortName(table.simei[i]) + table.tokuten[i] +
               table.seikaisu[i] + table.mondaisu[i] + table.jikan[i];
  }
  return out;
}

QString printTitle() { return QStringLiteral("成績一覧表"); }
QString printSeparator() { return QString(86, QLatin1Char('-')); }

QStringList printLines(const GradeTable& table) {
  QStringList out{printTitle(), printSeparator()};
  const QString four(4, QLatin1Char(' '));
  const QString one(1, QLatin1Char(' '));
  for (int i = 1; i <= table.count(); ++i) {
    out << table.bango[i] + four + table.simei[i] + four + table.tokuten[i] + one + table.seikaisu[i] + one +
               table.mondaisu[i] + one + table.jikan[i];
    out << printSeparator();
  }
  return out;
}

QString csvHeading() {
  return QStringLiteral("番　　号,氏　　名,得点,正解数,問題数,時間（秒）");
}

QString csvValue(const QString& value) {
  QString v = value;
  v.replace(QChar(0), QLatin1Char(' '));
  // Blanks at a value's ends are part of its fixed width and stay unquoted.
  return csv::field(v, csv::EndBlanks::Keep);
}

QStringList csvLines(const GradeTable& table) {
  QStringList out{csvHeading()};
  for (int i = 1; i <= table.count(); ++i) {
    out << QStringList{csvValue(table.bango[i]),    csvValue(table.simei[i]),    csvValue(table.tokuten[i]),
                       csvValue(table.seikaisu[i]), csvValue(table.mondaisu[i]), csvValue(table.jikan[i])}
               .join(QLatin1Char(','));
  }
  return out;
}

QByteArray csvBytes(const GradeTable& table) {
  QByteArray out;
  for (const QString& line : csvLines(table)) out += cp932::encode(line) + "\r\n";
  return out;
}

bool writeCsv(const QString& path, const GradeTable& table, QString* error) {
  return writeFileWhole(path, csvBytes(table), error);
}

}  // namespace neka::gradereports
