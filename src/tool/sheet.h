#pragma once
// neka-tool sheet: a question file's sheet with answers or test sheet,
// written as PDF with the same lines and font as the print screen.

namespace neka::tool {

// `neka-tool sheet FILE.nek --answers|--test -o OUT.pdf`; argv[1] is
// "sheet".  Returns the exit status: 0 written, 1 the file could not be
// printed (no output file is left), 2 wrong usage.
int runSheet(int argc, char* argv[]);

}  // namespace neka::tool
