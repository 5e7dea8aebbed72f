// Ending a program by naming the next.
#pragma once

#include <string_view>

namespace lettrova {

inline constexpr std::string_view MenuProgram = "QZ-MAIN.EXE";
inline constexpr std::string_view MaintenanceProgram = "QZ-MAINT.EXE";
inline constexpr std::string_view LayoutProgram = "QZ-LAYDF.EXE";
inline constexpr std::string_view RebuildProgram = "QZ-RENDX.EXE";
inline constexpr std::string_view PrePassProgram = "QZ-ZSORT.EXE";
inline constexpr std::string_view CodingProgram = "QZ-KAV.EXE";
inline constexpr std::string_view PeriodicalsProgram = "QZ-PS3541.EXE";
inline constexpr std::string_view BulkStatementProgram = "QZ-PS3602.EXE";
inline constexpr std::string_view TransferProgram = "QZ-LINK.EXE";
inline constexpr std::string_view TableEditorProgram = "QZ-TABED.EXE";
inline constexpr std::string_view LabelConverterProgram = "QZ-LBCNV.EXE";
inline constexpr std::string_view LabelDesignerProgram = "QZ-LBDEF.EXE";
inline constexpr std::string_view FormDesignerProgram = "QZ-FMDEF.EXE";
inline constexpr std::string_view LabelRunProgram = "QZ-LABRP.EXE";

// Closes the list, writes the directory header, fills the next-program slot and halts.
[[noreturn]] void ExitToProgram(std::string_view name = MenuProgram);

// Writes the header and the slot ahead of handing off to the named program. On a full disk it says
// so and gives false, and the program goes on where it was; no other program could be started.
bool CanHandOffTo(std::string_view name);

}  // namespace lettrova
