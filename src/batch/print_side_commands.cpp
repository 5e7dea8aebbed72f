/*
 * Turns DO lines of the print-side dialect into queued choices and settings in Batch. Most Run
 * functions choose by the line's command, while those for coding and import treat every DO line
 * alike. The helpers they share first queue the keys and menu lines, then store the values that
 * later prompts and jobs read. Output names depend on the base name in Batch, so it has to be set
 * before MakeBatchOutputName is called.
 */
#include <algorithm>

#include "batch/do_line.h"
#include "batch/output_name.h"
#include "console/keys.h"
#include "console/text.h"
#include "console/words.h"
#include "datastore/list_directory.h"
#include "dialogue/help.h"

namespace lettrova {

namespace {

// An omitted key resets its setting, so a selection made by an earlier line does not carry over to
// this one.
void TakeSelection(const DoLine& line) {
    Batch.select = line.Value("SELECT", "0");
    Batch.range = line.Value("RANGE", "ALL");
}

void TakeOutputName(const DoLine& line, std::string_view baseName) {
    Batch.outputBaseName = baseName;
    MakeBatchOutputName(line.text);
}

// The code is a single character. The fallback becomes its digit, 2 giving '2', so it has to lie
// between 0 and 9.
void TakeOutputCode(const DoLine& line, int fallback) {
    Batch.outputCode = line.Letter("OUTPUT", static_cast<char>('0' + fallback));
}

// The reports are lines of the label program's options menu.
enum class Report { Sacks = 4, Documentation = 5, Totals = 6, Periodicals = 7, Summary = 9 };

// The sacks report alone takes no output code from the line; the others fall back to the current
// list's own.
void QueueReport(const DoLine& line, Report report, std::string_view baseName) {
    Queue(ChoiceCode::F8, report);
    TakeOutputName(line, baseName);
    if (report != Report::Sacks)
        TakeOutputCode(line, CurrentList.scriptOutput);
}

void QueueDocumentation(const DoLine& line) {
    QueueReport(line, Report::Documentation, "BTDOC");
    PrintJobSettings& job = Batch.printJob;
    job.category = line.Value("CATEGORY");
    job.cost = line.Letter("COST", 'N');
    job.weight = line.Value("WEIGHT", "1.00");
    job.breaks = line.Letter("BREAKS", 'Y');
    job.postageForm = line.Letter("PSFORM", 'N');
}

void QueueStatement(const DoLine& line) {
    Batch.statement = line.Value("STATEMENT", "R");
    // The place of the code is the choice: with the codes "R N", STATEMENT=N queues 2.
    const int type = WordHolding(Batch.statement, line.setup.statementCodes);
    Queue(type);

    // These go on to ask which rate the postage was affixed at. Their numbers depend on the class.
    if (const std::string code = TakeWord(line.setup.statementCodes, type);
        code == "METER" || code == "PRECANCEL") {
        // The rate takes the place of the statement code in Batch, which is no longer needed once
        // `code` is known. RATE=LOWEST queues 2.
        Batch.statement = line.Value("RATE", "CORRECT");
        Queue(WordHolding(Batch.statement, "CORRECT LOWEST NEITHER"));
    }
}

void QueuePostalData(const DoLine& line) {
    constexpr int LoadFile = 1;
    // The set of codes in the setup tells the two statement classes apart; there is no separate
    // flag for it.
    const bool periodicals = line.setup.statementCodes == "R N";
    Queue(KeyCode(Key::F3), LoadFile);
    Batch.outputBaseName = periodicals ? "BT2PS" : "BTPSF";
    // Without a file name on the line, the prompt is answered with the current list's data path
    // and the ending for the class.
    BatchPromptAnswer = line.Value("GETPOSTAL", ListDataPath() + (periodicals ? ".2C0" : ".P00"));
}

// PRESORT decides the path: empty prints without presort, a first character of 1 to 3 picks a mail
// class, and anything else leaves only F4 queued.
void QueueLabels(const DoLine& line) {
    constexpr int WithoutPresort = 1;  // the lines of the three mail classes follow
    const std::string& presort = Batch.printJob.presort = line.Value("PRESORT");
    Queue(ChoiceCode::F4);

    if (presort.empty()) {
        Queue(WithoutPresort);
        Batch.itemValue = line.Value("LABELS", "0");
        // Once set, the flag stays set for later LABELS lines, even when they give another number.
        Batch.printJob.labelsFromZero |= Batch.itemValue == "0";
        // Outside the main menu the choices queued above do not apply, so F3 replaces the whole
        // queue.
        if (HelpContext != "MAIN")
            ChoiceQueue = {static_cast<std::uint8_t>(ChoiceCode::F3)};
    } else if (Contains("123", presort.front())) {
        // PRESORT=2-TRAY queues 1 + 2 = 3 for the class, then 3 for TRAY, the third word. With no
        // dash the second choice is 1, and an unknown name after the dash queues nothing more.
        Queue(WithoutPresort + presort.front() - '0');
        const int dash = FindTextFrom("-", presort);
        QueueIfFound(dash == 0 ? 1
                               : WordHolding(SliceText(presort, dash + 1),
                                             "NON ZIP4 TRAY 2TIER 3TIER FLAT"));
    }
}

// Reads the options by position: mode, index, then two letters used by Merge alone. M2CN queues 3,
// 2, 1 and 'N', while a bare M queues 3, 1, 2 and 'Y'.
void QueueImportMode(std::string_view given) {
    enum class Mode { Append = 1, Overwrite, Merge, Hide };
    // Padding lets all four positions be read when the options are short or empty; a blank mode
    // queues nothing.
    const std::string options = PadRight(given, 4);
    // A missing index, or 0, counts as 1.
    const int index = std::max(1, IsDigit(options[1]) ? options[1] - '0' : 0);
    switch (options[0]) {
        case 'A': Queue(Mode::Append); break;
        case 'O': Queue(Mode::Overwrite); break;
        case 'H': Queue(Mode::Hide, index); break;
        case 'M':
            Queue(Mode::Merge, index, options[2] == 'C' ? 1 : 2, options[3] == 'N' ? 'N' : 'Y');
            break;
        default: break;
    }
}

}  // namespace

void RunMainCommand(const DoLine& line) {
    if (line.command == "LOAD") {
        // This replaces the script while one of its lines is being carried out. If the file cannot
        // be read, the run is over when the call returns.
        CopyBatchScript(line.Value("LOAD"), "[MAIN]");
    } else if (line.command == "MAINT") {
        Queue(ChoiceCode::F3);
    } else if (line.command == "LABELS") {
        QueueLabels(line);
    } else if (line.command == "TOOLS") {
        Queue(ChoiceCode::F8);
        // Each X holds the place of a menu line, so that the word's number is the line's number:
        // JOIN gives 3 and RESTORE 13.
        QueueIfFound(line.Tool("X SUBLIST JOIN X X X IMPORT EXPORT X X X BACKUP RESTORE KAV"));
    } else if (line.command == "CHANGE") {
        Queue(ChoiceCode::F2);
        Batch.itemValue = line.Value("CHANGE", "0");
        BatchPromptAnswer = line.Value("PASSWORD");
    } else if (line.command == "EXIT") {
        Queue(ChoiceCode::F10);
    }
}

void RunPresortCommand(const DoLine& line) {
    if (line.command == "CONTINUE")
        Queue(ChoiceCode::F2);
    else if (line.command == "SELECT")
        TakeSelection(line);
}

void RunPrintPresortCommand(const DoLine& line) {
    if (line.command == "FORMAT") {
        Queue(ChoiceCode::F3);
        Batch.itemValue = line.Value("FORMAT", "0");
    } else if (line.command == "EJECT") {
        Queue(ChoiceCode::Home);
    } else if (line.command == "PRINT") {
        Queue(ChoiceCode::F2);
        TakeOutputName(line, "BTLAB");
    } else if (line.command == "PRESEL") {
        Queue(ChoiceCode::F6);
        BatchPromptAnswer = line.Value("PRESEL");
    } else if (line.command == "DOCUMENT") {
        QueueDocumentation(line);
    } else if (line.command == "SACKS") {
        QueueReport(line, Report::Sacks, "BTSAC");
    } else if (line.command == "SUMMARY") {
        QueueReport(line, Report::Summary, "BTSUM");
        Batch.printJob.show = line.Letter("SHOW", 'N');
    } else if (line.command == "TOTALS") {
        QueueReport(line, Report::Totals, "BTTOT");
    } else if (line.command == "3541") {
        // Only the base name is set here. No output name is made from the line, unlike for the
        // other reports.
        Queue(ChoiceCode::F8, Report::Periodicals);
        Batch.outputBaseName = "BTPS2";
    } else if (line.command == "EXIT") {
        Queue(ChoiceCode::F10);
        Batch.printJob.save = line.Letter("SAVE", 'Y');
    }
}

// The shared commands run first. PRINT then adds a selection and sort order, which the presort
// section does not read from its own PRINT line.
void RunPrintLabelsCommand(const DoLine& line) {
    RunPrintPresortCommand(line);
    if (line.command == "PRINT") {
        TakeSelection(line);
        Batch.printJob.sort = line.Value("SORT", "0");
    }
}

// The statement programs have a form in place of a key bar, so their choices are key codes.
void RunPostageCommand(const DoLine& line) {
    if (line.command == "STATEMENT") {
        QueueStatement(line);
    } else if (line.command == "GETPOSTAL") {
        QueuePostalData(line);
    } else if (line.command == "PRINT") {
        Queue(KeyCode(Key::F2));
        TakeOutputCode(line, Directory.defaultOutput);
        TakeOutputName(line, "BTPSF");
    } else if (line.command == "EXIT") {
        Queue(KeyCode(Key::F10));
    }
}

// The command word is not looked at: each DO line of this section queues one answer, 'Y' unless
// PRINT3553=N. The base name is whatever Batch already holds.
void RunCodingCommand(const DoLine& line) {
    Queue(line.Value("PRINT3553") == "N" ? 'N' : 'Y');
    TakeSelection(line);
    MakeBatchOutputName(line.text);
    TakeOutputCode(line, Directory.defaultOutput);
}

void RunImportCommand(const DoLine& line) {
    Batch.printJob.saveSet = line.Value("SAVESET", "0");
    TakeSelection(line);

    const std::string input = line.Value("INPUT");
    // INPUT=NAMES.TXT/M2 splits at the slash into the prompt's answer NAMES.TXT and the options
    // M2. The + 2 passes over the name and the slash, as positions count from 1.
    BatchPromptAnswer = input.substr(0, input.find('/'));
    const std::string options = SliceText(input, Length(BatchPromptAnswer) + 2);
    Batch.importJob = {.options = options, .overwrite = options.starts_with('O')};
    QueueImportMode(options);
}

}  // namespace lettrova
