// How the writing of a plot file ended: complete, or why not.
#pragma once

enum class FileOutcome { Complete, NoMemory, FileError };
