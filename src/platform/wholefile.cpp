/*
 * Replaces regular files by writing a uniquely named file in the target's own folder, which
 * commit() then syncs and renames over the target. Other kinds of target are written in place.
 * readFileLimited reads a file or standard input in growing chunks. WholeFileWriter must be driven
 * as open(), then write() any number of times, then commit(). After the first failure each of
 * these returns false, and reason() keeps that first reason. The destructor closes the descriptor
 * and deletes an uncommitted temporary file.
 */
#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace neka {
namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// A name beside the target that no other file has: ".name.XXXXXX".
int createBeside(const QString& target, QString& tempPath, int& err) {
  const QFileInfo fi(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The suffix is at most six unpadded hex digits taken from 24 random bits. O_EXCL makes a
    // taken name fail with EEXIST, which only leads to another try. Any other error ends the
    // search, and 100 collisions end it with EEXIST.
    const QString suffix = QString::number(QRandomGenerator::global()->generate() % 0x1000000, 16);
    tempPath = fi.dir().filePath(QStringLiteral(".") + fi.fileName() + QStringLiteral(".") + suffix);
    // Mode 0666 less the umask, as for any new file.
    const int fd = ::open(native(tempPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) {
      err = errno;
      return -1;
    }
  }
  err = EEXIST;
  return -1;
}

}  // namespace

QString systemReason(int err) {
  switch (err) {
    case ENOSPC: return QStringLiteral("ディスクに空きがありません");
    case EDQUOT: return QStringLiteral("ディスクの使用量の上限に達しました");
    case EFBIG: return QStringLiteral("ファイルの大きさの上限を超えます");
    case EACCES:
    case EPERM: return QStringLiteral("書き込みが許可されていません");
    case EROFS: return QStringLiteral("読み取り専用のディスクです");
    case ENOENT: return QStringLiteral("フォルダーまたはファイルがありません");
    case ENOTDIR: return QStringLiteral("途中のフォルダーがありません");
    case EISDIR: return QStringLiteral("フォルダーです");
    case EIO: return QStringLiteral("ディスクの読み書きに失敗しました");
    case ETXTBSY:
    case EBUSY: return QStringLiteral("ほかのプログラムが使用中です");
    case EMFILE:
    case ENFILE: return QStringLiteral("開いているファイルが多すぎます");
    case EPIPE: return QStringLiteral("出力先が閉じられました");
    case 0: return QStringLiteral("書き込みが途中で止まりました");
    default: break;
  }
  return QString::fromLocal8Bit(std::strerror(err));
}

bool writeAllTo(int fd, const QByteArray& bytes, QString* reason) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    // A write may take fewer bytes than asked, so the loop resumes at `done`. EINTR retries the
    // same piece, and a zero-byte write is reported as a full disk.
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0) {
      if (errno == EINTR) continue;
      if (reason) *reason = systemReason(errno);
      return false;
    }
    if (n == 0) {
      if (reason) *reason = systemReason(ENOSPC);
      return false;
    }
    done += n;
  }
  return true;
}

WholeFileWriter::WholeFileWriter(const QString& path) : path_(path), target_(path) {}

WholeFileWriter::~WholeFileWriter() {
  if (fd_ >= 0) ::close(fd_);
  // commit() clears temp_ after a successful rename, so only an unfinished temporary file is
  // removed here. A direct target is never unlinked.
  if (!direct_ && !temp_.isEmpty()) ::unlink(native(temp_).constData());
}

bool WholeFileWriter::fail(int err) {
  if (!failed_) reason_ = systemReason(err);
  failed_ = true;
  return false;
}

bool WholeFileWriter::open() {
  struct stat st {};
  const bool exists = ::stat(native(path_).constData(), &st) == 0;
  // stat follows symbolic links, so these tests see the file that a link names.
  if (exists && S_ISDIR(st.st_mode)) return fail(EISDIR);
  if (exists && !S_ISREG(st.st_mode)) {
    // A device, FIFO or terminal: write into it, never replace it.
    direct_ = true;
    fd_ = ::open(native(path_).constData(), O_WRONLY | O_CLOEXEC);
    return fd_ >= 0 || fail(errno);
  }
  // A link is followed: the file it names gets the new contents.
  if (exists && QFileInfo(path_).isSymLink()) target_ = QFileInfo(path_).canonicalFilePath();
  keepMode_ = exists;
  mode_ = st.st_mode & 07777;
  int err = 0;
  // The temporary file goes beside the target so that the rename in commit() stays within one file
  // system.
  fd_ = createBeside(target_, temp_, err);
  if (fd_ < 0) {
    temp_.clear();
    return fail(err);
  }
  return true;
}

bool WholeFileWriter::write(const QByteArray& bytes) {
  if (failed_ || fd_ < 0) return false;
  QString why;
  if (writeAllTo(fd_, bytes, &why)) return true;
  reason_ = why;
  failed_ = true;
  return false;
}

bool WholeFileWriter::commit() {
  if (failed_ || fd_ < 0) return false;
  if (!direct_) {
    // An existing target's permission bits carry over to the new file. A new file keeps the mode
    // it was created with.
    if (keepMode_) ::fchmod(fd_, mode_);
    // EINVAL means the descriptor cannot be synced, and that is not counted as a failure.
    if (::fsync(fd_) != 0 && errno != EINVAL) return fail(errno);
  }
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0 && errno != EINTR) return fail(errno);
  if (direct_) return true;
  if (::rename(native(temp_).constData(), native(target_).constData()) != 0) return fail(errno);
  temp_.clear();
  return true;
}

bool writeFileWhole(const QString& path, const QByteArray& bytes, QString* reason) {
  WholeFileWriter w(path);
  const bool ok = w.open() && w.write(bytes) && w.commit();
  if (!ok && reason) *reason = w.reason();
  return ok;
}

ReadProblem readFileLimited(const QString& path, qint64 limit, QByteArray& out, QString* reason) {
  out.clear();
  int fd = 0;
  // For "-", fd stays 0 (standard input): nothing is stat'ed or opened, and it is not closed at
  // the end.
  const bool stdinput = path == QLatin1String("-");
  if (!stdinput) {
    struct stat st {};
    if (::stat(native(path).constData(), &st) != 0) {
      if (errno == ENOENT) return ReadProblem::Missing;
      if (reason) *reason = systemReason(errno);
      return ReadProblem::CannotOpen;
    }
    if (S_ISDIR(st.st_mode)) return ReadProblem::Folder;
    // A regular file larger than the limit is refused before reading it.
    if (S_ISREG(st.st_mode) && st.st_size > limit) return ReadProblem::TooLarge;
    fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      if (reason) *reason = systemReason(errno);
      return ReadProblem::CannotOpen;
    }
  }
  ReadProblem problem = ReadProblem::None;
  constexpr qsizetype kChunk = 64 * 1024;
  for (;;) {
    const qsizetype have = out.size();
    // The buffer grows by 64 KiB before each read and is cut back to what actually came. The limit
    // is checked only after a read. With a 100000-byte limit on an endless pipe that gives full
    // chunks, reading stops at 131072 bytes on the second read.
    out.resize(have + kChunk);
    const ssize_t n = ::read(fd, out.data() + have, size_t(kChunk));
    if (n < 0) {
      out.resize(have);
      if (errno == EINTR) continue;
      if (reason) *reason = systemReason(errno);
      problem = ReadProblem::CannotRead;
      break;
    }
    out.resize(have + n);
    if (n == 0) break;
    if (out.size() > limit) {
      problem = ReadProblem::TooLarge;
      break;
    }
  }
  if (!stdinput) ::close(fd);
  // A failure never hands back part of the data.
  if (problem != ReadProblem::None) out.clear();
  return problem;
}

}  // namespace neka
