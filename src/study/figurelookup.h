#pragma once
// Where the picture of a question's figure is looked for.

#include <QString>

namespace neka {

// The figure file named by a figure field: the question folder (or, when it
// is empty, the current folder) followed by the field without its trailing
// blanks; when that file is missing, the one file of the folder whose name
// differs from it only in letter case.  Empty when the field names no file:
// blank, or a name with a folder part ("/", "\", "." or "..") that would
// lead out of the folder.
QString figurePath(const QString& questionFolder, const QString& zukeifile);

}  // namespace neka
