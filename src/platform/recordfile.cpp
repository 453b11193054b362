#include "platform/recordfile.h"

namespace neka {

bool RecordFile::open(const QString& path, int recordLength) {
  close();
  length_ = recordLength;
  eof_ = false;
  file_.setFileName(path);
  if (file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return true;
  // A read-only question file on a shared folder can still be studied.
  if (QFile::exists(path) && file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return true;
  return false;
}

void RecordFile::close() {
  if (file_.isOpen()) file_.close();
}

qint64 RecordFile::recordCount() const { return length_ > 0 ? file_.size() / length_ : 0; }

bool RecordFile::read(qint64 r, QByteArray& out) {
  if (r < 1) {
    out.clear();
    throw RecordError{QStringLiteral("bad record number %1").arg(r)};
  }
  if (!file_.isOpen()) {
    out.clear();
    throw RecordError{QStringLiteral("file is not open")};
  }
  // Read straight into the caller's buffer (kept between calls).  Seeking
  // past the end does not lengthen the file; the read then comes back short,
  // and a short read is the end of the whole records.
  out.resize(length_);
  if (!file_.seek((r - 1) * length_)) {
    out.clear();
    throw RecordError{file_.errorString()};
  }
  if (file_.read(out.data(), length_) != length_) {
    out.clear();
    eof_ = true;
    return false;
  }
  return true;
}

void RecordFile::write(qint64 r, const QByteArray& rec) {
  if (r < 1) throw RecordError{QStringLiteral("bad record number %1").arg(r)};
  if (rec.size() != length_) throw RecordError{QStringLiteral("record of %1 bytes, expected %2").arg(rec.size()).arg(length_)};
  if (!file_.isOpen() || !file_.isWritable()) throw RecordError{QStringLiteral("file is not open for writing")};
  // Seeking past the end and writing leaves a hole that reads as zero bytes;
  // nothing but the record's own bytes is written.
  if (!file_.seek((r - 1) * length_)) throw RecordError{file_.errorString()};
  if (file_.write(rec) != rec.size()) throw RecordError{file_.errorString()};
}

}  // namespace neka
