#pragma once
// Files that are written or read whole: CSV exports, the grade list's
// "seisekiex.csv", and the outputs and inputs of neka-tool.
//
// A regular file is replaced only once its new contents are complete: they
// go into a new file beside it, which is then moved over it.  A full disk or
// a file-size limit therefore leaves the previous file as it was.  Anything
// else given as the target (a device, a FIFO, a terminal) is written into
// directly and never replaced.

#include <QByteArray>
#include <QString>

namespace neka {

// The system's reason for error number `err`, in Japanese ("ディスクに空き
// がありません" for ENOSPC, ...), never "Unknown error".
QString systemReason(int err);

// Writes a whole file piece by piece (see above): open(), write() as often
// as needed, commit().  Nothing replaces the target before commit(); a
// writer destroyed without commit() leaves the target as it was.
class WholeFileWriter {
 public:
  explicit WholeFileWriter(const QString& path);
  ~WholeFileWriter();
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  bool open();
  bool write(const QByteArray& bytes);
  bool commit();
  // The system's reason of the first failure.
  QString reason() const { return reason_; }

 private:
  bool fail(int err);
  QString path_, target_, temp_, reason_;
  int fd_ = -1;
  bool direct_ = false;  // a device or FIFO: written into
  bool failed_ = false;
  unsigned mode_ = 0;
  bool keepMode_ = false;
};

// Writes `bytes` as the whole of `path` (see above).  Returns false with the
// reason in *reason when it could not; the target then holds what it held.
bool writeFileWhole(const QString& path, const QByteArray& bytes, QString* reason = nullptr);
// The same into an open file descriptor (standard output, say).
bool writeAllTo(int fd, const QByteArray& bytes, QString* reason = nullptr);

enum class ReadProblem { None, Missing, Folder, CannotOpen, CannotRead, TooLarge };

// Reads the whole of `path` ("-" is standard input) into `out`, but stops
// once more than `limit` bytes came: devices such as /dev/zero and endless
// pipes never end.  *reason holds the system's reason for CannotOpen and
// CannotRead.  Reading never creates a file.
ReadProblem readFileLimited(const QString& path, qint64 limit, QByteArray& out, QString* reason = nullptr);

}  // namespace neka
