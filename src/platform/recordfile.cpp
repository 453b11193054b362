#include "platform/recordfile.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/wholefile.h"

namespace neka {
namespace {

// Bytes read ahead at a time.
constexpr qint64 kBlockBytes = 512 * 1024;

// Reads up to `size` bytes at `offset`; returns the count, or -1 with errno.
qint64 readAt(int fd, char* data, qint64 size, qint64 offset) {
  qint64 done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, data + done, size_t(size - done), off_t(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    done += n;
  }
  return done;
}

// Writes `size` bytes at `offset`; returns the bytes written before an error
// (errno set then), or size.
qint64 writeAt(int fd, const char* data, qint64 size, qint64 offset) {
  qint64 done = 0;
  while (done < size) {
    const ssize_t n = ::pwrite(fd, data + done, size_t(size - done), off_t(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return done;
    }
    if (n == 0) {
      errno = ENOSPC;
      return done;
    }
    done += n;
  }
  return done;
}

RecordError systemError(int err) { return RecordError{systemReason(err), err}; }

}  // namespace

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
  block_ = QByteArray();
  blockStart_ = 0;
}

qint64 RecordFile::recordCount() const { return length_ > 0 ? file_.size() / length_ : 0; }

bool RecordFile::holdInBlock(qint64 r) {
  if (r < 1) throw RecordError{QStringLiteral("bad record number %1").arg(r)};
  if (!file_.isOpen()) throw RecordError{QStringLiteral("file is not open")};
  const qint64 offset = (r - 1) * length_;
  if (offset >= blockStart_ && offset + length_ <= blockStart_ + block_.size()) return true;
  // Read a block of whole records starting at this one.  Reading past the
  // end does not lengthen the file; a short read is the end of the whole
  // records.
  const qint64 want = std::max<qint64>(length_, kBlockBytes / length_ * length_);
  block_.resize(want);
  const qint64 got = readAt(file_.handle(), block_.data(), want, offset);
  if (got < 0) {
    const int err = errno;
    block_.clear();
    throw systemError(err);
  }
  block_.resize(got);
  blockStart_ = offset;
  if (got >= length_) return true;
  eof_ = true;
  return false;
}

bool RecordFile::read(qint64 r, QByteArray& out) {
  bool held = false;
  try {
    held = holdInBlock(r);
  } catch (...) {
    out.clear();
    throw;
  }
  if (!held) {
    out.clear();
    return false;
  }
  // Into the caller's buffer, kept between calls: no allocation per record.
  const qint64 offset = (r - 1) * length_;
  out.resize(length_);
  memcpy(out.data(), block_.constData() + (offset - blockStart_), size_t(length_));
  return true;
}

qint64 RecordFile::countZeroRecords(qint64 r) {
  if (zeros_.size() != length_) zeros_ = QByteArray(length_, '\0');
  qint64 n = 0;
  while (holdInBlock(r + n)) {
    // Checked in place, record by record, to the end of the block.
    const char* p = block_.constData() + ((r + n - 1) * length_ - blockStart_);
    const char* end = block_.constData() + block_.size() / length_ * length_;
    for (; p + length_ <= end; p += length_, ++n)
      if (memcmp(p, zeros_.constData(), size_t(length_)) != 0) return n;
  }
  return n;
}

void RecordFile::write(qint64 r, const QByteArray& rec) {
  if (r < 1) throw RecordError{QStringLiteral("bad record number %1").arg(r)};
  if (rec.size() != length_) throw RecordError{QStringLiteral("record of %1 bytes, expected %2").arg(rec.size()).arg(length_)};
  if (!file_.isOpen() || !file_.isWritable()) throw RecordError{QStringLiteral("file is not open for writing")};
  block_.clear();
  blockStart_ = 0;
  const int fd = file_.handle();
  const qint64 offset = (r - 1) * length_;
  // The record as it stands: zero bytes where the file has none, which is
  // how a record that was never written reads.
  QByteArray previous(length_, '\0');
  const qint64 had = readAt(fd, previous.data(), length_, offset);
  if (had < 0) throw systemError(errno);
  // Writing past the end leaves a hole that reads as zero bytes; nothing but
  // the record's own bytes is written.
  const qint64 written = writeAt(fd, rec.constData(), length_, offset);
  if (written == length_) return;
  const int err = errno;
  // Put back what was there.  The blocks are already allocated, so this
  // needs no new space.
  if (written > 0) writeAt(fd, previous.constData(), written, offset);
  throw systemError(err);
}

}  // namespace neka
