// The catalogue of the program's texts for people, in each language it speaks. A text is a whole
// sentence (or a whole line) with numbered places "{1}", "{2}", … for what changes, so that each
// language puts the words in its own order; Format fills the places. Writers, the file reader and
// the command line ask the catalogue by a message's id instead of holding their own texts.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "texts/language.h"

namespace ilp {

enum class Msg : std::uint16_t {
    // The text report and the HTML and LaTeX writers.
    ReportExactHeading,  // {1} the method's heading without its final colon
    ReportInitialTable,
    ReportOneMoreConstraint,
    ReportLeftOutOfSum,  // {1} "x3, x5"
    ReportLNormalTable,
    ReportCut,
    ReportObjectiveValue,
    ReportCancelled,
    ReportPassLimit,   // {1} the limit
    ReportPivotLimit,  // {1} the limit
    ReportOutOfRange,
    ReportNumbersTooLong,  // {1} the bits
    ReportWorkLimit,       // {1} the bits
    ReportTableTooLong,    // {1} the bits
    ReportTimeLimit,       // {1} the seconds
    Unsolvable,
    CaptionInitialTable,
    CaptionOneMoreConstraint,  // {1} the row's variable
    CaptionPivot,              // {1} the pair "(x3 , x4)", {2} leaving, {3} entering
    CaptionLNormalTable,
    CaptionCut,  // {1} the cut's number, {2} its generating variable
    CaptionAfterCutPivot,
    CaptionLastTable,
    ReportUpperBound,  // an unfinished maximisation's last value
    ReportLowerBound,  // an unfinished minimisation's last value
    ReportLastValue,   // an unfinished solve's last value that bounds nothing
    VerdictNoFeasiblePoint,
    VerdictNoIntegerPoint,
    VerdictNoValueSetPoint,
    VerdictObjectiveUnbounded,  // {1} the variable in no constraint
    VerdictSumUnbounded,
    GlanceAnswer,  // {1} "x1 = 4, x2 = 0", {2} the value
    GlanceUnfinished,
    LatexColumnsPart,  // {1} the part, {2} the parts

    // The explanations.
    ExplainIntro,
    ExplainProblem,  // {1} "max 3x1 + x2"
    ExplainSubjectTo,
    ExplainConstraintLine,        // {1} the left side, {2} the right side, {3} its number
    ExplainAllIntegerWithSlacks,  // {1} x1.., {2} the slacks
    ExplainAllInteger,            // {1} x1..
    ExplainNoneMarked,
    ExplainMarked,  // {1} the marked variables, {2} n
    ExplainValueSetsIntro,
    ExplainNoValueSets,
    ExplainOthersAnyValue,
    ExplainLegendTable,
    ExplainLegendMax,
    ExplainLegendMin,
    ExplainLegendOriginal,    // {1} x1..
    ExplainLegendSlack,       // {1} the slack, {2} the constraint, {3} b, {4} a·x
    ExplainLegendSlacks,      // {1} the slacks, {2} m
    ExplainLegendBoundSlack,  // {1} the slack, {2} the variable, {3} its largest value
    ExplainBoundingSum,       // {1} S, {2} the sum
    ExplainBoundingRow,       // {1} the row's variable, {2} the sum, {3} M
    ExplainPivot,             // {1} leaving, {2} entering, {3} the reason (a sentence)
    ExplainPivotNormalising,
    ExplainPivotDualSimplex,
    ExplainPivotAllIntegerCut,
    ExplainPivotCut,
    ExplainLNormal,
    ExplainCutAllIntegerLoop,  // {1} the cut's number, {2} the row's variable, {3} its value
    ExplainCutFractional,      // the same places
    ExplainCutObjectiveRow,    // {1} the cut, {2} the value of x0
    ExplainCutMarked,          // the same places
    ExplainCutValueSets,       // the same places
    ExplainFractionalParts,    // {1} the parts, joined by "; "
    ExplainFractionalPartAt,   // {1} the column's variable, {2} the entry, {3} its fractional part
    ExplainCutGomoryFirst,
    ExplainCutGomorySecond,
    ExplainCutDantzig,
    ExplainCutDaltonLlewellyn,
    ExplainCutAllInteger,
    ExplainCutNonBasic,      // {1} the form, {2} the right side, {3} the cut's slack
    ExplainCutOriginal,      // {1} the form, {2} the right side
    ExplainRowNote,          // {1} the row's variable
    ExplainNoFeasiblePoint,  // {1} the row note or nothing
    ExplainTrySigns,
    ExplainNoPointAfterCuts,  // {1} the row note or nothing
    ExplainSumUnbounded,
    ExplainFreeVariableUnbounded,  // {1} "x3"
    ExplainTryBounds,
    ExplainCutWithoutPivot,  // {1} the row note or nothing
    ExplainDataReason,
    ExplainTryIntegerPoints,
    ExplainPivotLimit,      // {1} the limit
    ExplainPassLimit,       // {1} the limit
    ExplainFixedPassLimit,  // {1} the method's own limit
    ExplainCancelled,
    ExplainOutOfRange,
    ExplainNumbersTooLong,  // {1} the bits
    ExplainExactWorkLimit,
    ExplainTimeLimit,  // {1} the seconds
    ExplainAnswer,     // {1} "x1 = 1, x2 = 2", {2} the value, {3} the cuts
    ExplainCheckHeading,
    ExplainCheckConstraint,  // {1} its number, {2} the sum, {3} b
    ExplainCheckValue,       // {1} the sum
    ExplainCheckSummary,     // {1}..{4} the four findings below
    ExplainFeasibleYes,
    ExplainFeasibleNo,
    ExplainIntegralYes,
    ExplainIntegralNo,
    ExplainValueYes,
    ExplainValueNo,
    ExplainOptimalYes,
    ExplainOptimalNo,
    ExplainCheckError,  // {1} the failure

    // The answer check's failures.
    CheckValueNotNumber,        // {1} the value
    CheckXNotNumber,            // {1} the variable, {2} its value
    CheckRowNotNumber,          // {1} the column, {2} the entry
    CheckCoefficientNotNumber,  // {1} the variable
    CheckConstraintNotNumber,   // {1} the constraint
    CheckBadSizes,              // {1} n, {2} m
    CheckXCount,                // {1} the values, {2} n
    CheckNoMethod,
    CheckNotInteger,       // {1} the variable's name, {2} its value
    CheckNotAdmissible,    // {1} the variable's name, {2} its value
    CheckVariable,         // {1} the variable
    CheckSlackVariable,    // {1} the variable, {2} its constraint
    CheckNegative,         // {1} the variable, {2} its value
    CheckViolated,         // {1} the constraint, {2} b - a·x
    CheckValueDiffers,     // {1} the value, {2} c·x
    CheckRowCount,         // {1} the entries, {2} n
    CheckNotOptimal,       // {1} the column, {2} the entry
    CheckExactNegative,    // {1} the variable, {2} its value
    CheckExactNotInteger,  // {1} the variable, {2} its value
    CheckExactNoMethod,
    CheckRowIncomplete,
    CheckVerdictPassed,
    CheckVerdictFailed,            // {1} the failure
    UnsolvableCheckConfirmedRows,  // {1} the sum "2·(row 1) + 1/2·(cut 3)", {2} its right-hand side
    UnsolvableCheckCutsEnumerated,  // {1} the number of admitted points tried
    UnsolvableCheckCutsDerived,
    UnsolvableCheckByExactSolve,
    UnsolvableCheckConfirmedSum,   // {1} the ray
    UnsolvableCheckFailed,         // {1} the failure
    UnsolvableCheckRoundingError,  // {1} the exact optimum
    UnsolvableCheckNoEvidence,
    UnsolvableCheckNotContradiction,
    UnsolvableCheckPointExists,  // {1} the point
    UnsolvableCheckCutInvalid,   // {1} the cut's number, {2} the point
    UnsolvableCheckCutsUnchecked,
    UnsolvableCheckAddedRowInvalid,  // {1} the row's name
    UnsolvableCheckSumBounded,       // {1} the sum's maximum
    UnsolvableCheckGaveUp,
    UnsolvableCheckExactUnfinished,
    UnsolvableCheckRowEntered,     // {1} the row's number
    UnsolvableCheckRowCut,         // {1} the cut's number
    UnsolvableCheckRowValueBound,  // {1} the variable
    UnsolvableCheckRowBounding,

    // The size check of a problem before its table is built.
    SizeNoVariables,
    SizeNegativeConstraints,
    SizeTooManyCounts,
    SizeTooManyCells,
    ThirdAlgorithmFractionalRow,        // {1} the row, {2} the number
    ThirdAlgorithmFractionalObjective,  // {1} the variable, {2} the number

    // The entered rows with their senses: checks before solving, and their conversion explained.
    RowGreaterNoPoint,             // {1} the row, {2} b
    RowEqualNoPoint,               // {1} the row, {2} b
    RowEqualNoIntegerPoint,        // {1} the row, {2} the gcd, {3} b
    RowEmptyFails,                 // {1} the row, {2} "0 ≥ 3"
    RowEmptyHolds,                 // {1} the row
    RowRepeated,                   // {1} the row, {2} the earlier row
    RowsSolvedWithIntegralSlacks,  // {1} the rows, "1, 3"
    RowNotScalable,                // {1} the row
    ExplainEnteredLine,            // {1} a·x, {2} the sign, {3} b, {4} the row
    ExplainConvertNegated,         // {1} the row, {2} the factor, {3} the new row, {4} its number
    ExplainConvertEqual,      // {1} the row, {2} first row, {3} its number, {4} second, {5} number
    ExplainConvertScaled,     // {1} the row, {2} the factor, {3} the new row, {4} its number
    ExplainConvertScaledWhy,  // {1} the factor, {2} the row
    ExplainMethodForm,

    // Reading and writing problem files.
    FileLine,                 // {1} the line, {2} the text
    FileNotInteger,           // {1} what, {2} the token
    FileNotNumber,            // {1} what, {2} the token
    FileNumberTooLarge,       // {1} what, {2} the token
    FileCountOutOfRange,      // {1} what, {2} the value, {3} the least, {4} the most
    FileBadMark,              // {1} what, {2} the value
    FileValueSetsUnended,     // {1} what, {2} the end text
    FileValueSetWordTooLong,  // {1} what, {2} the word, {3} the length
    FileEndedMissing,         // {1} the end text, {2} what
    FileEnded,
    FileEndedByCtrlZ,
    FileWhatMethodCode,
    FileWhatVariables,
    FileWhatConstraints,
    FileWhatObjective,      // {1} j
    FileWhatRightHandSide,  // {1} the row
    FileWhatCoefficient,    // {1} the row, {2} j
    FileWhatMark,           // {1} k
    FileWhatValueSets,
    FileWhatSense,    // {1} the row
    FileBadSense,     // {1} what, {2} the token
    FileNamed,        // {1} the path, {2} the text
    FileNamedAtLine,  // {1} the path, {2} the line, {3} the text
    FileCannotRead,   // {1} the path, {2} the reason
    FileTooLarge,
    ExactNumberTooLong,  // {1} which number (FileWhat…), {2} the most bits
    StdinNamed,          // {1} the text
    StdinNamedAtLine,    // {1} the line, {2} the text
    StdinCannotRead,     // {1} the reason
    FileNotRegular,
    FileNoSuchFile,
    FileNoPermission,
    FileLinkLoop,
    FileIsFolder,
    FileNotFolder,
    FileDiskFull,
    FileQuota,
    FileReadOnly,
    FileNameTooLong,
    FileTooManyOpen,
    FileBusy,
    FileIoError,
    FileFileTooLarge,
    FileNotOpen,
    FileWriteStopped,
    FileNotSaved,  // {1} the reason
    FileSaveNoMethod,
    FileSaveVariables,      // {1} n
    FileSaveConstraints,    // {1} m
    FileSaveObjective,      // {1} j
    FileSaveRightHandSide,  // {1} the row
    FileSaveCoefficient,    // {1} the row, {2} j
    FileSaveCtrlZ,
    FileSaveWordTooLong,  // {1} the word, {2} the length
    FileCannotSave,       // {1} the path, {2} the reason
    FileOldContentKept,
    FileNoTemporaryName,

    // LP and MPS files through GLPK, and the independent optimum.
    FormatsQuotedName,  // {1} a name from the file
    FormatsEmpty,
    FormatsTooManyVariables,   // {1} n, {2} the most
    FormatsObjectiveConstant,  // {1} the constant
    FormatsFreeVariable,       // {1} the variable
    FormatsNegativeBound,      // {1} the variable, {2} the bound
    FormatsNoConstraints,
    FormatsTooManyConstraints,  // {1} m, {2} the most
    FormatsObjectiveNotFinite,
    FormatsRowOutOfRange,  // {1} the row
    FormatsCannotOpen,
    FormatsNotRegular,
    FormatsTooLarge,
    FormatsTinyNumber,  // {1} the line, {2} the number
    FormatsCannotRead,
    FormatsNoCopy,
    FormatsNotRead,            // {1} LP or MPS
    FormatsNotReadBecause,     // {1} LP or MPS, {2} the library's words
    FormatsNotWritten,         // {1} LP or MPS
    VerdictOptimalAgrees,      // {1} the optimum
    VerdictOptimalDisagrees,   // {1} the optimum
    VerdictOptimalUnfinished,  // {1} the optimum
    VerdictNoIntegerAgrees,
    VerdictNoIntegerDisagrees,
    VerdictNoIntegerUnfinished,
    VerdictUnbounded,
    VerdictTimeLimit,  // {1} the seconds
    VerdictCancelled,
    VerdictNotRun,
    VerdictOptimalStronger,  // {1} the optimum, {2} the rows ("1, 3")
    VerdictFailed,           // {1} why
    VerdictOptimalInfinite,
    VerdictPointViolatesRow,       // {1} the row
    VerdictPointViolatesVariable,  // {1} j
    FormatsLibraryError,
    FormatsNotWrittenBecause,   // {1} LP or MPS, {2} why
    FormatsPlaceObjective,      // {1} j
    FormatsPlaceRightHandSide,  // {1} the row
    FormatsPlaceCoefficient,    // {1} the row, {2} j
    FormatsNumberNotTaken,      // {1} the number, {2} its place
    FormatsTooManyNames,        // {1} the most
    FormatsTooManyRows,         // {1} the most
    FormatsAtLine,              // {1} the line, {2} what is wrong there
    FormatsRecordWrong,

    // The command line.
    CliHelp,     // {1} the lines of the methods, {2} the methods with a fixed
                 // pass limit ("3 и 4"), {3} that limit
    CliSeeHelp,  // {1} the program
    CliFormatNeeded,
    CliMethodNeeded,
    CliMethodBad,  // {1} the text
    CliSeparatorNeeded,
    CliSeparatorBad,  // {1} the text
    CliPassesNeeded,
    CliPassesBad,  // {1} the text
    CliTimeLimitNeeded,
    CliTimeLimitBad,  // {1} the text
    CliLanguageNeeded,
    CliLanguageBad,    // {1} the text
    CliUnknownOption,  // {1} the option
    CliTwoFiles,       // {1} the first, {2} the second
    CliNoFile,
    CliFormatWithJson,  // {1} the format
    CliFileNotRead,
    CliBadMethodCode,  // {1} the file, {2} the code
    CliVariables,      // {1} "x1 (apples), x2 (pears)"
    CliCannotWrite,
    CliCheckFailed,    // {1} the failure
    CliVerdictFailed,  // {1} the failure
    CliNotSolved,
    CliNotSolvedBecause,  // {1} why
    CliConvertUsage,
    CliConvertNotRead,
    CliOptionBeforeCommand,  // {1} the option, {2} the command, {3} the program
    CliNoWindow,             // {1} the program
    WindowNoDisplay,         // {1} the program
    CliCannotStartWindow,    // {1} the window's program, {2} the system's reason

    // Problems typed as formulas (problem_file/formula.h).
    FormulaExpectedAfter,  // {1} the token
    FormulaExpectedTerm,
    FormulaExpectedSign,  // {1} the token
    FormulaNumberAfter,   // {1} the token
    FormulaNameAfter,     // {1} the token
    FormulaUnexpected,    // {1} the character or token
    FormulaNoRelation,
    FormulaSecondRelation,  // {1} the comparison
    FormulaStrict,          // {1} the comparison, {2} its non-strict form
    FormulaNoVariables,
    FormulaVariablesBothSides,
    FormulaConstantWithVariables,  // {1} the number
    FormulaSingleNumber,
    FormulaRepeatedVariable,   // {1} the variable
    FormulaZeroDenominator,    // {1} the fraction
    FormulaNumberTooLarge,     // {1} the number
    FormulaObjectiveConstant,  // {1} the number
    FormulaNoDirection,
    FormulaSecondObjective,  // {1} the line
    FormulaNoObjective,
    FormulaNoRows,
    FormulaTooManyVariables,  // {1} the most
    FormulaIndexTooLarge,     // {1} the variable, {2} the most
    FormulaTooManyRows,       // {1} the most
    FormulaTooLong,           // {1} the most bytes
    FormulaLineTooLong,       // {1} the most tokens
    FaultsMore,               // {1} how many more faults
    FormulaUnknownVariable,   // {1} the name
    FormulaListNotRow,
    FormulaBadCharacter,
    CliNoFormulaOutput,  // {1} the file
    CliUnknownCommand,   // {1} the word, {2} the program
    // Tools for teachers: compare, generate, sheet, --integer.
    CliTeachValueNeeded,      // {1} the option
    CliTeachValueBad,         // {1} the option, {2} the value
    CliTeachOptionNeeded,     // {1} the command, {2} the option
    CliTeachNoFile,           // {1} the command
    CliIntegerBad,            // {1} the word
    CliIntegerNotRead,        // {1} the method's code
    IntegralityMissingMarks,  // {1} the method's code
    IntegralityMissingSets,   // {1} the method's code
    CompareColumns,           // the table's columns, separated by |
    CompareNeedsMarks,
    CompareNotApplicable,
    CompareStatusOptimal,
    CompareStatusUnsolvable,
    CompareStatusPassLimit,
    CompareStatusCancelled,
    CompareStatusOutOfRange,
    CompareStatusTimeLimit,
    CompareStatusNoInteger,
    CompareStatusUnbounded,
    CompareStatusOther,        // {1} the status's code
    CompareReference,          // {1} the integrality it solves for (CompareIntegerVariables, …)
    CompareNoteNeedsMarks,     // {1} the method's code, {2} every variable "x1,x2,x3"
    CompareNoteNotApplicable,  // {1} the method's code, {2} why
    CompareIntegerVariables,   // {1} "x1, x2"
    CompareValueSetVariables,  // {1} "x1, x3"
    CompareNoIntegrality,
    CompareIntegralSlacksTag,   // {1} the slacks "x3, x4"
    CompareNoteNeedsValueSets,  // {1} the method's code
    CompareNoteIntegralSlacks,  // {1} the method's code, {2} the slacks "x3, x4", {3} the rows "1,
                                // 2"
    CompareTitle,               // {1} the file
    GenerateProgress,           // {1} tries, {2} kept, {3} wanted
    GenerateNotMet,             // {1} kept, {2} wanted, {3} tries, {4} seconds
    GenerateDone,               // {1} variants, {2} tries, {3} seconds, {4} folder
    GenerateCannotWrite,        // {1} the path, {2} why
    GenerateFolderBusy,         // {1} the folder
    GenerateSummaryHeading,     // {1} the seed
    GenerateSummaryLine,        // {1} the variant, {2} the optimum, {3} x, {4} cuts
    SheetDefaultTitle,
    SheetKeyTitle,  // {1} the sheet's title
    SheetProblem,   // {1} the number
    SheetTask,      // {1} the method's name
    SheetSolution,
    SheetOptimum,   // {1} the value, {2} x
    SheetCutCount,  // {1} the count
    SheetCut,       // {1} the number, {2} the cut
    SheetNoAnswer,  // {1} the status
    SheetOutBad,    // {1} the name

    // Practice: the learner makes the method's decisions.
    PracticeNoSuchRow,       // {1} the text
    PracticeNoSuchColumn,    // {1} the text
    PracticeRowNotNegative,  // {1} the row, {2} its value
    PracticeRowNotSmallest,  // {1} the row, {2} its value, {3} the chosen row's
    PracticeElementZero,
    PracticeElementPositive,  // {1} the element, {2} the row, {3} its new value
    PracticeRatioSmaller,  // {1} the column, {2} its ratio, {3} the chosen one's, {4} row 0's new
                           // entry
    PracticeRatioTie,  // {1} the column, {2} the equal ratio, {3} the deciding row, {4} and {5} its
                       // quotients
    PracticeGenRowElementNotNegative,  // {1} the generating row, {2} the element
    PracticeTopSmaller,                // {1} the column, {2} its row-0 entry, {3} the chosen one's
    PracticeAfterPivotNegative,        // {1} the row, {2} the column, {3} the value
    PracticeRowIntegral,               // {1} the row, {2} its value
    PracticeRowNotMarked,              // {1} the row
    PracticeRowAdmissible,             // {1} the row, {2} its value
    PracticeRowNotNegativeValue,       // {1} the row, {2} its value
    PracticeRowObjective,
    PracticeNotRulesRow,        // {1} the rule's row
    PracticeCutLength,          // {1} the numbers needed, {2} the numbers given
    PracticeCutFractionalTrap,  // {1} the column, {2} the entry, {3} its floor, {4} its fractional
                                // part, {5} the wrong one
    PracticeCutSign,            // {1} the column
    PracticeCutCoefficient,  // {1} the column, {2} the number given, {3} the generating row's entry
    PracticeCellWrong,       // {1} the row, {2} the column, {3} the number given
    PracticeCellFormula,     // {1} the row, {2} the column, {3} the formula, {4} the value
    PracticeFinalWrong,      // {1} the value given
    PracticeFinalMinimise,
    PracticeFinalSolved,
    PracticeFinalUnsolvable,  // {1} the row, {2} its value
    PracticeFinalUnsolvableBefore,
    PracticeWrongStep,    // {1} the step expected, {2} the step given
    PracticeMissingStep,  // {1} the step expected
    PracticeExtraStep,
    PracticeOffPath,
    PracticeStepPivotRow,
    PracticeStepPivotColumn,
    PracticeStepTable,
    PracticeStepGeneratingRow,
    PracticeStepCut,
    PracticeStepFinal,
    PracticeStepPivot,
    PracticeHintLookPivotRow,
    PracticeHintRulePivotRow,
    PracticeHintLookPivotColumn,       // {1} the pivot row
    PracticeHintRulePivotColumn,       // {1} the pivot row
    PracticeHintRuleAllIntegerColumn,  // {1} the generating row
    PracticeHintLookGeneratingRow,
    PracticeHintRuleGomoryFirstRow,
    PracticeHintRuleMarkedRow,
    PracticeHintRuleValueSetRow,
    PracticeHintRuleAllIntegerRow,
    PracticeHintLookCut,  // {1} the generating row
    PracticeHintRuleGomoryFirstCut,
    PracticeHintRuleGomorySecondCut,
    PracticeHintRuleDantzigCut,
    PracticeHintRuleDaltonCut,
    PracticeHintRuleAllIntegerCut,
    PracticeHintLookTable,
    PracticeHintRuleTable,
    PracticeHintLookFinal,
    PracticeHintRuleFinal,
    PracticeAnswerRow,     // {1} the row
    PracticeAnswerColumn,  // {1} the column
    PracticeAnswerCut,     // {1} the numbers
    PracticeAnswerTable,
    PracticeAnswerValue,  // {1} the value
    PracticeAnswerUnsolvable,
    PracticeGomoryThreeFractional,
    PracticeSummary,          // {1} steps, {2} right first time, {3} hints
    PracticeSummaryMistakes,  // {1} the list
    PracticeFieldMissing,
    PracticeFieldNotVariable,  // {1} the text
    PracticeFieldNotNumber,    // {1} the text
    PracticeFieldNotList,
    PracticeFieldUnknownStep,  // {1} the text
    PracticeFieldNoSteps,
    PracticeTooManySteps,    // {1} the most
    PracticeTooManyNumbers,  // {1} the most
    PracticePromptPivotRow,
    PracticePromptPivotColumn,  // {1} the pivot row
    PracticePromptGeneratingRow,
    PracticePromptCut,       // {1} the columns
    PracticePromptTableRow,  // {1} the row
    PracticePromptFinal,
    PracticeRight,
    PracticeTryAgain,
    PracticeNotUnderstood,
    PracticeCutRowIs,  // {1} the cut's variable, {2} the numbers
    PracticePassLimit,
    PracticeTimeLimit,     // {1} the seconds
    CliPracticeJsonError,  // {1} the file, {2} the byte, {3} the parser's words
    CliPracticeStepError,  // {1} the file, {2} the step index, {3} the field, {4} what is wrong
    CliPracticeFileError,  // {1} the file, {2} what is wrong
    CliPracticeUsage,
    CliPracticeValueNeeded,  // {1} the option
    CliPracticeValueBad,     // {1} the option, {2} the value
    CliPracticeCannotOpen,   // {1} the file
    JsonTooLarge,            // {1} the most bytes
    JsonTooDeep,             // {1} the most levels
    JsonFaultAt,             // {1} the line, {2} the column, {3} what is wrong
    CliPracticeHelp,
    PracticeHtmlTitle,  // {1} the method
    PracticeHtmlProblem,
    PracticeHtmlDecision,        // {1} the number, {2} what was asked
    PracticeHtmlPivotColumnFor,  // {1} the pivot row
    PracticeHtmlCutFrom,         // {1} the generating row
    PracticeHtmlAnswer,          // {1} the answer
    PracticeHtmlRight,
    PracticeHtmlWrong,
    PracticeHtmlHint,   // {1} the level
    PracticeHtmlShown,  // {1} the method's answer
    PracticeHtmlOwn,
    PracticeHtmlUnsolvableAnswer,
    PracticeHtmlOpen,
    PracticeHtmlSummary,
    PracticeHtmlCut,  // {1} the cut in x1..xn
    PracticeHtmlNoAnswer,

    // The steps of a solve: the HTML and LaTeX contents and the window's map of the solve.
    StepPass,  // {1} the pass
    StepClosing,
    StepContents,
    MapOpening,
    MapBoundingRow,   // {1} the row's variable, {2} S
    MapPivot,         // {1} leaving, {2} entering
    MapCut,           // {1} the cut's number, {2} its generating variable, {3} the cut, {4} z
    MapCutDone,       // as MapCut, {5} z after the pass
    MapClosingValue,  // {1} z
    MapClosingUnsolvable,
    MapClosingUnfinished,

    Count
};

/// The text of `id` in `language`, with its places unfilled.
const char* Text(Msg id, Language language);

/// `pattern` with every "{k}" (k = 1..9) replaced by the k-th argument. Any other brace, and a
/// place without its argument, stays as it is.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);

/// Format(Text(id, language), args).
std::string Message(Msg id, Language language, std::initializer_list<std::string_view> args = {});

}  // namespace ilp
