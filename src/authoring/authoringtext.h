/*
 * Japanese messages, titles and the file filter for the authoring screens, as inline QString
 * constants that each including file shares. Callers fill the %1 and %2 placeholders with
 * QString::arg.
 */
#pragma once
// The texts the authoring screens show.

#include <QString>

namespace neka::authoringtext {

// mondaisavedialog sets this as the save dialog's filter.
inline const QString OpenFilter = QStringLiteral("nekﾌｧｲﾙ(*.nek)|*.nek");
inline const QString RecordPrompt = QStringLiteral("問題番号（レコード番号）の入力");
inline const QString RecordTitle = QStringLiteral("レコードNo入力");
inline const QString BadRecordNumber =
    QStringLiteral("「%1」はレコード番号として使えません。\n1から200までの数字を入力してください。");
inline const QString NothingOpened = QStringLiteral(
    "修正するレコードがまだ開かれていません。\n「修正画面表示」で問題ファイルとレコード番号を選んでください。");
inline const QString ModifyTitle = QStringLiteral("問題修正");
inline const QString CannotOpen = QStringLiteral(
    "問題ファイル「%1」を開けませんでした。\nファイルやフォルダーがなくなっていないか確かめてください。");
// %1 is the record number and %2 the file, so the arg calls go in that order.
inline const QString WriteFailed = QStringLiteral(
    "レコード%1を問題ファイル「%2」に書き込めませんでした。\n"
    "ファイルが読み取り専用か、ディスクがいっぱいか、フォルダーがなくなっています。\n"
    "入力した内容は画面に残っています。");
// Unlike WriteFailed, %1 here is the file and %2 the record.
inline const QString ReadFailed = QStringLiteral("問題ファイル「%1」のレコード%2を読めませんでした。");
inline const QString WriteErrorTitle = QStringLiteral("書き込みエラー");
inline const QString LastRecord = QStringLiteral(
    "レコード200を書き込みました。\n問題ファイルに入る問題は200問までのため、この先へは進めません。");

// confirmLeave asks this with "0" as the default answer. Only isYesAnswer's forms save, and an
// empty answer keeps the screen open.
inline const QString SaveQuestion = QStringLiteral("問題を保存しますか（保存ｙ，保存しないｎを入力する）");
inline const QString SaveQuestionTitle = QStringLiteral("ファイルの保存(y/n)入力");
inline const QString EntryFull = QStringLiteral(
    "問題は200問まで入力できます。この問題は登録されていません。\n"
    "「問題保存終了」で保存してください。");
inline const QString EntryTitle = QStringLiteral("新規問題作成");
inline const QString SaveFailed = QStringLiteral(
    "問題ファイル「%1」に保存できませんでした。\n"
    "ファイルが読み取り専用か、ディスクがいっぱいか、フォルダーがなくなっています。\n"
    "入力した問題は消えていません。別の名前で保存し直してください。");
inline const QString SaveErrorTitle = QStringLiteral("保存エラー");

// mondaientry stores this name when the figure box is empty.
inline const QString DefaultFigure = QStringLiteral("clrt.jpg");

}  // namespace neka::authoringtext
