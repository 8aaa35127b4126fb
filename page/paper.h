#pragma once

// The papers the programs know, as one table: everything that names a paper (the paper dialog's
// options, the code sent to the printer, the page of a PDF, the command line's --paper word)
// reads its row here, so a new paper is one new row. The orientation is one enum, turned into
// the printer's code, Qt's orientation or the dialog's option only where it meets them.

#include <optional>
#include <vector>

#include <QByteArray>
#include <QFlags>
#include <QPageLayout>
#include <QPageSize>

namespace picturecraft::page {

// The programs that offer a paper.
enum class Program : unsigned {
    Whirlfold = 1u << 0,
    Cubefold = 1u << 1,
    Twinlens = 1u << 2,
};
Q_DECLARE_FLAGS(Programs, Program)
Q_DECLARE_OPERATORS_FOR_FLAGS(Programs)

inline constexpr Programs kEveryProgram =
    Program::Whirlfold | Program::Cubefold | Program::Twinlens;

struct Paper {
    QPageSize::PageSizeId pageSize;  // the sheet's size, portrait
    int code;                        // the Windows paper-size code sent to the printer
    const char* word;                // on the command line: --paper WORD
    const char* caption;             // the paper dialog's option (UTF-8)
    Programs offeredBy;              // whose paper dialog and command line offer it

    friend bool operator==(const Paper& a, const Paper& b) { return a.pageSize == b.pageSize; }
};

// Every paper, in the order the paper dialogs list them.
inline constexpr Paper kPapers[] = {
    {QPageSize::A4, 9, "a4", "Ａ４", kEveryProgram},
    {QPageSize::JisB5, 13, "b5", "Ｂ５", kEveryProgram},
    {QPageSize::JisB4, 12, "b4", "Ｂ４", Program::Whirlfold},
    {QPageSize::A3, 8, "a3", "Ａ３", Program::Whirlfold},
    {QPageSize::Letter, 1, "letter", "レター", kEveryProgram},
};

// The papers `program` offers, in the table's order.
std::vector<Paper> papersOfferedBy(Program program);

// The row of a page size or a paper code; nullopt for one the table does not hold.
std::optional<Paper> paperOfSize(QPageSize::PageSizeId pageSize);
std::optional<Paper> paperOfCode(int code);

// The row among `papers` whose command-line word is `word`.
std::optional<Paper> paperNamed(const QByteArray& word, const std::vector<Paper>& papers);

// The papers' words joined: "a4|b5" with "|", "a4, b5" with ", ".
QByteArray paperWords(const std::vector<Paper>& papers, const char* separator);

enum class PaperOrientation { Landscape, Portrait };

// The Windows orientation code: 1 portrait, 2 landscape; and back (nullopt for other codes).
int orientationCode(PaperOrientation orientation);
std::optional<PaperOrientation> orientationOfCode(int code);

QPageLayout::Orientation pageLayoutOrientation(PaperOrientation orientation);

}  // namespace picturecraft::page
