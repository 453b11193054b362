#pragma once
// Where the program finds its own files and where it writes its own.
//
// The program folder is the folder of the executable.  In a build tree (or
// a one-folder installation) the sounds lie beside the program; installed
// by the GNU layout the program is in <prefix>/bin and its data (sounds and
// sample set) in <prefix>/share/neka.

#include <QString>

namespace neka {

// The sound file the program cannot do without; a folder holding it is a
// sound folder.
inline constexpr const char* kSoundProbe = "seikaik.wav";

// The installed data folder relative to the program folder
// ("../share/neka" for the usual layout).
QString installedDataRelative();

// The folder of the sounds: the program folder when they lie there, else
// the installed data folder next to the program, else the first "neka"
// folder of the system's data folders that holds them.  Falls back to the
// program folder when none does (the devices then report the missing
// files as they would anyway).
QString soundFolder(const QString& programDir);

// True when a file can be created in `dir` (tried, not guessed from the
// mode bits: a network share or an ACL may say otherwise).
bool folderWritable(const QString& dir);

// True for an installed program: its sounds come from a data folder
// (<prefix>/share/neka, a system data folder) rather than from beside it.
// `soundDir` is what soundFolder() gave; empty means the program folder.
bool installedProgram(const QString& programDir, const QString& soundDir);

// The folder for the files the program writes of its own accord
// ("seisekiex.csv"): the program folder when a file can be created there
// and the program is not installed (an installed program's folder is a
// system bin folder, never written into), else `userDataDir` (created when
// missing).  Empty `userDataDir`: the program folder regardless.
QString writableAppFolder(const QString& programDir, const QString& soundDir, const QString& userDataDir);

}  // namespace neka
