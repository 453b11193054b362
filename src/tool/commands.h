#pragma once
// The commands of neka-tool.  A new command: declare its maker here, define
// it in a file of its own in src/tool/, and list it in commands() in tool.cpp.

#include "tool/tool.h"

namespace neka::tool {

Command exportCommand();  // question file -> CSV    (questioncommands.cpp)
Command importCommand();  // CSV -> question file    (questioncommands.cpp)
Command checkCommand();   // reports on question files (questioncommands.cpp)
Command sheetCommand();   // question sheets as PDF  (sheet.cpp)

}  // namespace neka::tool
