#pragma once
// Files of fixed-size records addressed by record number (from 1).
//
// The rules every NEKA file relies on:
//  - opening creates a missing file and never shortens an existing one;
//  - reading a record past the last whole one is not an error: it returns
//    nothing and sets end of file -- the only way end of file gets set;
//  - writing a record writes exactly its own bytes at its own offset, so
//    records skipped over by a write past the end read back as zero bytes;
//  - record numbers below 1 are errors.
// Question and grade files live on shared classroom folders: a write never
// touches a byte outside its own record, and a write that fails part of the
// way (a full disk, a file-size limit) puts the record's previous bytes back
// -- zero bytes for a record that was not there -- so no torn record stays.
// Reads go through a block of many records: listing a file of 100,000
// records takes a few dozen system calls, not 200,000.

#include <QFile>
#include <QString>

namespace neka {

class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile() { close(); }

  // Opens for reading and writing, creating the file when missing.  A file
  // that may only be read is opened for reading (writes then fail).
  bool open(const QString& path, int recordLength);
  void close();
  bool isOpen() const { return file_.isOpen(); }

  // Reads record r into `out` (exactly recordLength bytes) and returns true;
  // past the last whole record returns false with `out` empty and sets eof().
  // Throws RecordError for r < 1 or a file that cannot be read.
  bool read(qint64 r, QByteArray& out);
  // Writes record r (rec must be recordLength bytes).  Throws RecordError on
  // r < 1, a wrong size, or a failed write; after a failed write the record
  // holds its previous bytes again.
  void write(qint64 r, const QByteArray& rec);

  // Number of records from r on that hold only zero bytes (never written),
  // up to the first that does not or the end of the whole records.  Checked
  // in the block read ahead, without copying a record.  Throws as read().
  qint64 countZeroRecords(qint64 r);

  bool eof() const { return eof_; }
  // Number of whole records in the file.
  qint64 recordCount() const;
  int recordLength() const { return length_; }
  QString errorString() const { return file_.errorString(); }

 private:
  QFile file_;
  int length_ = 0;
  bool eof_ = false;
  // Makes the block hold record r; false past the last whole record.
  bool holdInBlock(qint64 r);

  QByteArray block_;       // records read ahead
  QByteArray zeros_;       // a record of zero bytes
  qint64 blockStart_ = 0;  // file offset of block_
};

struct RecordError {
  QString message;  // the system's reason, in Japanese, when there is one
  int code = 0;     // errno of a failed system call, else 0
};

}  // namespace neka
