#pragma once
// A file-size limit for the running process, with SIGXFSZ ignored so that a
// write past the limit fails with EFBIG instead of ending the process.  It
// binds root as well, so a write can be made to fail in any test run.

#include <csignal>
#include <sys/resource.h>

namespace neka::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = old_;
    limited.rlim_cur = bytes;
    ok_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool ok() const { return ok_; }

 private:
  struct rlimit old_ {};
  void (*handler_)(int) = nullptr;
  bool ok_ = false;
};

}  // namespace neka::test
